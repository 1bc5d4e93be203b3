#pragma once
// Follows the four hooves of a posed figure through two cycles of a motion: where each lands, how
// high it lifts, how far it slides over the ground while it bears weight, and how many are down.
#include "simulation/horse/RunnerFigure.h"

#include <algorithm>

namespace hn::sim::test {

struct HoofTrace {
    float landed[4] = {-1, -1, -1, -1}; // when in the second cycle each hoof comes down, 0..1
    float highest[4] = {};              // its highest point in that cycle
    float slide[4] = {};                // how far it moves over the ground while it bears weight
    int fewestDown = 4, mostDown = 0;   // hooves down at once in the second cycle
    int suspensions = 0;                // moments with no hoof down in the second cycle
};

// `stride` is how far the motion carries the figure in a cycle; a hoof bears weight once it is
// `bearing` below the ground, and counts as down below it.
inline HoofTrace traceHooves(Motion motion, float stride, float bearing) {
    RunnerFigure figure;
    constexpr int kSamples = 400;
    HoofTrace t;
    bool wasDown[4] = {};
    float plantedAt[4] = {};
    bool airborne = false;
    for (int i = 0; i <= 2 * kSamples; ++i) {
        const float cycles = float(i) / kSamples; // the first cycle lands every hoof once
        const bool counted = i > kSamples;
        figure.pose(motion, cycles);
        int down = 0;
        for (int leg = 0; leg < 4; ++leg) {
            const QVector3D tip = figure.hoofTip(leg);
            const bool isDown = tip.y() < 0;
            const float groundX = tip.x() + cycles * stride; // where the hoof stands on the ground
            if (isDown && !wasDown[leg]) {
                plantedAt[leg] = groundX;
                if (counted) t.landed[leg] = cycles - 1;
            } else if (tip.y() < -bearing && i > 0) {
                t.slide[leg] = std::max(t.slide[leg], std::abs(groundX - plantedAt[leg]));
            }
            if (counted) t.highest[leg] = std::max(t.highest[leg], tip.y());
            wasDown[leg] = isDown;
            down += isDown;
        }
        if (counted) {
            t.fewestDown = std::min(t.fewestDown, down);
            t.mostDown = std::max(t.mostDown, down);
            if (down == 0 && !airborne) ++t.suspensions;
            airborne = down == 0;
        }
    }
    return t;
}

} // namespace hn::sim::test
