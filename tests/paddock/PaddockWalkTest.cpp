#include "simulation/horse/RunnerFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace hn::sim {
namespace {

// The walk the paddock horses use: four beats, hooves planted while they bear weight.
TEST(PaddockWalk, FourBeatsInTurnWithTwoOrThreeHoovesDownAndNoneSliding) {
    RunnerFigure figure;
    constexpr int kSamples = 400;
    constexpr float kDown = 0.0f, kLifted = 0.04f;
    bool wasDown[4] = {};
    float landed[4] = {-1, -1, -1, -1};
    float plantedAt[4] = {};
    float highest[4] = {};
    for (int i = 0; i <= 2 * kSamples; ++i) {
        const float cycles = float(i) / kSamples; // two cycles: the first lands every hoof once
        figure.pose(Motion::Walk, cycles);
        int down = 0;
        for (int leg = 0; leg < 4; ++leg) {
            const QVector3D tip = figure.hoofTip(leg);
            const bool isDown = tip.y() < kDown;
            // Where the hoof stands on the ground as the figure walks on at its stride.
            const float groundX = tip.x() + cycles * RunnerFigure::kWalkStride;
            if (isDown && !wasDown[leg]) {
                plantedAt[leg] = groundX;
                if (i > kSamples) landed[leg] = cycles - 1;
            } else if (tip.y() < kDown - 0.004f && i > 0) { // bearing weight, not just touching
                EXPECT_NEAR(groundX, plantedAt[leg], 0.02) << "leg " << leg << " slides at " << cycles;
            }
            if (i > kSamples) highest[leg] = std::max(highest[leg], tip.y());
            wasDown[leg] = isDown;
            down += isDown;
        }
        if (i > kSamples) {
            EXPECT_GE(down, 2) << cycles;
            EXPECT_LE(down, 3) << cycles;
        }
    }
    // Left hind, left fore, right hind, right fore, a quarter of a cycle apart.
    const int order[4] = {2, 0, 3, 1};
    for (int k = 0; k < 4; ++k) {
        const float late = landed[order[k]] - 0.25f * k; // on the cycle's circle
        EXPECT_NEAR(late - std::round(late), 0, 0.03) << "leg " << order[k];
        EXPECT_GT(highest[order[k]], kLifted) << "leg " << order[k] << " never leaves the ground";
    }
}

} // namespace
} // namespace hn::sim
