#pragma once
// Geometry of the betting panels' two charts: the tips pie's wedges and the trading report's lines
// on their percentage scale.
#include <QColor>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace hn {

struct PieEntry {
    int tips = 0;
    QColor colour;
};
struct Wedge {
    double rotation = 0; // degrees; decreasing, so wedges run clockwise in list order
    double fill = 0;     // share of the disc, 0 to 1
    QColor colour;
};
// One wedge per entry; a list whose tips add up to 0 has no wedges.
std::vector<Wedge> PieWedges(const std::vector<PieEntry>& entries);

struct GraphRunner {
    QString name;
    QColor colour;
    std::array<std::optional<int>, 7> values; // whole percentages, left to right (probability_6 .. _0)
};
struct GraphScale {
    int minValue = 0;
    int maxValue = 100;
    std::vector<int> gridLines; // multiples of 10 strictly inside the scale
    // Height of a value as a fraction of the scale, 0 at the bottom.
    double fraction(double v) const {
        return maxValue > minValue ? (v - minValue) / (maxValue - minValue) : 0;
    }
};
GraphScale GraphScaleFor(const std::vector<GraphRunner>& runners);

// A probability text to whole percent; nullopt when empty or no number.
std::optional<int> WholePercent(const QString& probability);

} // namespace hn
