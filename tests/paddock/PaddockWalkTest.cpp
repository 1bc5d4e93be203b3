#include "../simulation/HoofTrace.h"
#include "simulation/horse/RunnerFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace hn::sim {
namespace {

// The walk the paddock horses use: four beats, hooves planted while they bear weight.
TEST(PaddockWalk, FourBeatsInTurnWithTwoOrThreeHoovesDownAndNoneSliding) {
    constexpr float kLifted = 0.04f;
    const test::HoofTrace t = test::traceHooves(Motion::Walk, RunnerFigure::kWalkStride, 0.004f);
    EXPECT_GE(t.fewestDown, 2);
    EXPECT_LE(t.mostDown, 3);
    // Left hind, left fore, right hind, right fore, a quarter of a cycle apart.
    const int order[4] = {2, 0, 3, 1};
    for (int k = 0; k < 4; ++k) {
        const float late = t.landed[order[k]] - 0.25f * k; // on the cycle's circle
        EXPECT_NEAR(late - std::round(late), 0, 0.03) << "leg " << order[k];
        EXPECT_GT(t.highest[order[k]], kLifted) << "leg " << order[k] << " never leaves the ground";
        EXPECT_LT(t.slide[order[k]], 0.02f) << "leg " << order[k] << " slides";
    }
}

float largestMove(const std::vector<FigureVertex>& a, const std::vector<FigureVertex>& b) {
    float most = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        most = std::max(most, QVector3D(a[i].px - b[i].px, a[i].py - b[i].py, a[i].pz - b[i].pz).length());
    return most;
}

// The profile horse's idle: it visibly moves through its cycle on the hooves it stands on, and
// starts and ends in the standing pose, so the loop and its stop show no jump.
TEST(PaddockWalk, IdleMovesOnPlantedHoovesAndLoopsFromTheStandingPose) {
    RunnerFigure figure;
    figure.pose(Motion::Stand, 0);
    const std::vector<FigureVertex> standing = figure.vertices();
    QVector3D planted[3];
    for (int leg = 0; leg < 3; ++leg)
        planted[leg] = figure.hoofTip(leg);

    float most = 0;
    for (int i = 0; i <= 40; ++i) {
        figure.pose(Motion::Idle, 3 + i / 40.0f);
        most = std::max(most, largestMove(figure.vertices(), standing));
        for (int leg = 0; leg < 3; ++leg)
            EXPECT_LT((figure.hoofTip(leg) - planted[leg]).length(), 1e-4f) << "leg " << leg << " at " << i;
        EXPECT_GT(figure.hoofTip(3).y(), planted[2].y() - 1e-3f) << "the resting hoof sinks at " << i;
    }
    EXPECT_GT(most, 0.1f); // the head, about a tenth of the figure's height
    figure.pose(Motion::Idle, 4);
    EXPECT_LT(largestMove(figure.vertices(), standing), 1e-4f);
}

} // namespace
} // namespace hn::sim
