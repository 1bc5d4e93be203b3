#include "paddock/PaddockHorses.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hn::paddock {
namespace {

const SceneState kPhone{QStringLiteral("5"), true, true};

TEST(PaddockHorses, IdleRunsTwentySecondsOnAPhoneOnlyAndTheWalkersFollowIt) {
    ProfileHorse tabletHorse;
    tabletHorse.activate({QStringLiteral("IPAD"), true, true});
    PadHorse still(PadHorse::first(), {0, 0, 0}, {0, 0, 0}, {1, 0, 0});
    still.frame(1, kPhone, tabletHorse);
    EXPECT_FALSE(tabletHorse.bPadAnim);
    EXPECT_EQ(still.position, QVector3D(0, 0, 0));

    ProfileHorse horse;
    horse.activate(kPhone);
    PadHorse walker(PadHorse::first(), {0, 0, 0}, {0, 0, 0}, {1, 0, 0});
    horse.frame(10, kPhone, 0.0f, 0.0f);
    horse.activate(kPhone); // a new activation restarts the 20 s, and the clip from its start
    EXPECT_EQ(horse.clipTime, 0);
    horse.frame(19, kPhone, 0.0f, 0.0f);
    walker.frame(2, kPhone, horse);
    EXPECT_FLOAT_EQ(walker.position.x(), 3000);
    walker.frame(1, {QStringLiteral("5"), true, false}, horse); // no paddock up: no step
    EXPECT_FLOAT_EQ(walker.position.x(), 3000);
    horse.frame(1, kPhone, 0.0f, 0.0f);
    EXPECT_FALSE(horse.bPadAnim);
    // It stops after whole look-rounds, in the pose it stands in when still.
    EXPECT_DOUBLE_EQ(std::fmod(horse.clipTime / ProfileHorse::kIdleCycle, 1.0), 0);
    walker.frame(1, kPhone, horse);
    EXPECT_FLOAT_EQ(walker.position.x(), 3000);
}

TEST(PaddockHorses, LayersFollowTheHorseOfTheOrientationInView) {
    const struct {
        std::optional<bool> landscape;
        float x;
        int landscapeLayer, portraitLayer;
    } cases[] = {{true, 1000, 10, 0}, {true, -1000, 10, 0}, {true, 1000.5f, 0, 0},
                 {false, 400, 0, 12}, {false, -401, 0, 0},  {std::nullopt, 0, 0, 0}};
    for (const auto& c : cases) {
        ProfileHorse horse;
        horse.frame(0.1, {QStringLiteral("5"), c.landscape, true}, c.x, c.x);
        EXPECT_EQ(horse.landscapeLayer, c.landscapeLayer) << c.x;
        EXPECT_EQ(horse.portraitLayer, c.portraitLayer) << c.x;
    }
}

TEST(PaddockHorses, EndNodePutsAWalkerBackAndSpeedsItUp) {
    PadHorse first(PadHorse::first(), {10000, 0, 20000}, {}, {1, 0, 0});
    first.collide(QStringLiteral("node1"));
    EXPECT_EQ(first.position, QVector3D(10000 - 9766, -378, 20000 - 13945));
    EXPECT_FLOAT_EQ(first.spd, 4500);
    first.collide(QStringLiteral("node1"));
    EXPECT_FLOAT_EQ(first.spd, 13500);
    first.collide(QStringLiteral("rail"));
    EXPECT_FLOAT_EQ(first.spd, 1500);

    PadHorse second(PadHorse::second(), {5000, 0, 6000}, {}, {1, 0, 0});
    second.collide(QStringLiteral("node1")); // another walker's node is any other object
    EXPECT_FLOAT_EQ(second.spd, 2500);
    second.collide(QStringLiteral("node2"));
    EXPECT_EQ(second.position, QVector3D(5000 - 4072, -532, 6000 - 5815));
}

TEST(PaddockHorses, LookAtTurnsTowardsTheCamera) {
    EXPECT_FLOAT_EQ(lookAtYaw({0, 0, 0}, {0, 5, 10}), 0);
    EXPECT_FLOAT_EQ(lookAtYaw({0, 0, 0}, {10, 0, 0}), 90);
}

} // namespace
} // namespace hn::paddock
