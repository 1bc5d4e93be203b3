#include "HoofTrace.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hn::sim {
namespace {

// The racing gallop: the hooves land left hind, right hind, left fore, right fore, each bears
// weight without sliding over the ground, and one moment in each stride has no hoof down at all.
TEST(Gallop, FourBeatsOnTheRightLeadWithOneMomentOfSuspension) {
    const test::HoofTrace t = test::traceHooves(Motion::Gallop, RunnerFigure::kGallopStride, 0);
    EXPECT_LE(t.mostDown, 2);
    EXPECT_EQ(t.suspensions, 1);
    const int order[4] = {2, 3, 0, 1};
    for (int k = 1; k < 4; ++k) {
        const float gap = t.landed[order[k]] - t.landed[order[k - 1]];
        EXPECT_GT(gap - std::floor(gap), 0.05f) << "leg " << order[k];
        EXPECT_LT(gap - std::floor(gap), 0.3f) << "leg " << order[k];
    }
    for (int leg = 0; leg < 4; ++leg) {
        EXPECT_GE(t.landed[leg], 0) << "leg " << leg << " never lands";
        EXPECT_LT(t.slide[leg], 0.02f) << "leg " << leg << " slides";
        EXPECT_GT(t.highest[leg], 0.12f) << "leg " << leg << " is never gathered up";
    }
}

} // namespace
} // namespace hn::sim
