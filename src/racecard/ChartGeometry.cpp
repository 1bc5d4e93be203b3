/*
 * Turns tip counts into pie wedges, and probability texts and their whole percentages into a scale
 * with grid lines, as pure functions without shared state.
 */
#include "racecard/ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace hn {

std::vector<Wedge> PieWedges(const std::vector<PieEntry>& entries) {
    int total = 0;
    for (const auto& e : entries)
        total += e.tips;
    std::vector<Wedge> wedges;
    if (total <= 0) return wedges;
    // Tips of 3 and 1 give shares 0.75 and 0.25, at rotations 0 and -270.
    double angle = 0;
    for (const auto& e : entries) {
        const double share = double(e.tips) / total;
        wedges.push_back({angle, share, e.colour});
        angle += share * -360.0;
    }
    return wedges;
}

std::optional<int> WholePercent(const QString& probability) {
    if (probability.trimmed().isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = probability.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    // The small addend offsets binary rounding: 0.29 * 100 comes out just under 29 and would
    // otherwise floor to 28.
    return int(std::floor(v * 100 + 1e-9));
}

GraphScale GraphScaleFor(const std::vector<GraphRunner>& runners) {
    int lo = 100, hi = 0;
    for (const auto& r : runners)
        for (const auto& v : r.values)
            if (v) {
                lo = std::min(lo, *v);
                hi = std::max(hi, *v);
            }
    GraphScale s;
    s.maxValue = std::min(hi + 5, 100);
    s.minValue = std::max(lo - 5, 0);
    // Without values lo and hi keep their start values, giving 95 to 5, and the full scale
    // replaces that.
    if (s.maxValue <= s.minValue) {
        s.minValue = 0;
        s.maxValue = 100;
    }
    for (int a = 10 - (s.minValue % 10); a < s.maxValue - s.minValue; a += 10)
        s.gridLines.push_back(s.minValue + a);
    return s;
}

} // namespace hn
