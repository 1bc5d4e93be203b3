#include "simulation/CourseLayout.h"
#include "simulation/SimDocumentFixture.h"

#include <gtest/gtest.h>

using namespace hn::sim;
using namespace hn::sim::test;

// A marker stands at every whole furlong out from the winning line, back to the start and no
// further, on courses run either way.
TEST(CourseLayout, MarksEveryFurlongFromTheLineBackToTheStart) {
    const std::vector<FixtureRunner> one{{"a", "A", 8}};
    const struct {
        float yards;
        int furlongs; // markers beyond the first two
    } cases[] = {{1000, 2}, {1320, 4}, {400, 0}};
    for (const auto& c : cases) {
        const SimulationLoad load = readSimulation({7, simulation(one, c.yards)}, 7, 1);
        ASSERT_TRUE(load.document) << load.error.toStdString();
        for (const char direction : {'L', 'R'}) {
            const CourseLayout course = CourseLayout::dress(*load.document, direction, 'T');
            const float s = direction == 'L' ? 1.0f : -1.0f;
            const float post = yardsConversion(c.yards);
            ASSERT_EQ(course.furlongMarks.size(), static_cast<std::size_t>(c.furlongs)) << c.yards;
            EXPECT_FLOAT_EQ(course.furlong2.z(), s * (post - yardsConversion(440)));
            for (std::size_t i = 0; i < course.furlongMarks.size(); ++i) {
                const float out = 220.0f * static_cast<float>(i + 3);
                EXPECT_NEAR(course.furlongMarks[i].z(), s * (post - yardsConversion(out)), 1e-3) << out;
                EXPECT_GE(s * course.furlongMarks[i].z(), -1e-3) << "a marker behind the start";
            }
        }
    }
}
