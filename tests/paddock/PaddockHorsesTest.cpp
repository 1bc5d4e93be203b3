/*
 * Checks the paddock's horses: a profile horse with its timed idle, layers, camera and dressing,
 * and the walkers that step while it idles. A walker's frame() is handed the profile horse and
 * moves only while that horse's bPadAnim is set, so the tests advance the profile horse first and
 * the walker after it. Dressing goes from a HorseAppearance through InitHorse() to a list of
 * material slots, which runnerOf() then turns into the runner to paint. Time is passed in as
 * seconds, so no clock or event loop is needed.
 */
#include "paddock/PaddockHorses.h"
#include "paddock/horses/PaddockHorseScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hn::paddock {
namespace {

// The second field is the orientation, true for landscape and empty when unknown; the third says
// whether a paddock is up.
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
    // These 10 s and the 19 s after the restart would together pass the 20 s limit, so the
    // walker's later step shows that activate() cleared them.
    horse.frame(10, kPhone, 0.0f, 0.0f);
    horse.activate(kPhone); // a new activation restarts the 20 s, and the clip from its start
    EXPECT_EQ(horse.clipTime, 0);
    horse.frame(19, kPhone, 0.0f, 0.0f);
    walker.frame(2, kPhone, horse);
    // 1500 units a second along x for 2 s.
    EXPECT_FLOAT_EQ(walker.position.x(), 3000);
    walker.frame(1, {QStringLiteral("5"), true, false}, horse); // no paddock up: no step
    EXPECT_FLOAT_EQ(walker.position.x(), 3000);
    // 19 s and 1 s reach the limit exactly, which already ends the idle.
    horse.frame(1, kPhone, 0.0f, 0.0f);
    EXPECT_FALSE(horse.bPadAnim);
    // It stops after whole look-rounds, in the pose it stands in when still.
    EXPECT_DOUBLE_EQ(std::fmod(horse.clipTime / ProfileHorse::kIdleCycle, 1.0), 0);
    // The paddock is up, but bPadAnim is now false, and that alone holds the walker.
    walker.frame(1, kPhone, horse);
    EXPECT_FLOAT_EQ(walker.position.x(), 3000);
}

TEST(PaddockHorses, LayersFollowTheHorseOfTheOrientationInView) {
    // The same x is given for both orientations, so only the orientation decides which limit
    // counts. The limits are inclusive and hold on both sides of zero: landscape shows at 1000 and
    // -1000 but not at 1000.5, portrait at 400 but not at -401. An unknown orientation shows
    // neither layer, even at 0.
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
    // The node takes a fixed offset off the present position: x goes from 10000 to 234 and z from
    // 20000 to 6055. These whole numbers are exact in a float, so the vectors can be compared for
    // equality.
    EXPECT_EQ(first.position, QVector3D(10000 - 9766, -378, 20000 - 13945));
    // Hitting its own end node triples the speed, 1500 to 4500 to 13500; any other object sets it
    // back to 1500.
    EXPECT_FLOAT_EQ(first.spd, 4500);
    first.collide(QStringLiteral("node1"));
    EXPECT_FLOAT_EQ(first.spd, 13500);
    first.collide(QStringLiteral("rail"));
    EXPECT_FLOAT_EQ(first.spd, 1500);

    PadHorse second(PadHorse::second(), {5000, 0, 6000}, {}, {1, 0, 0});
    second.collide(QStringLiteral("node1")); // another walker's node is any other object
    EXPECT_FLOAT_EQ(second.spd, 2500);
    second.collide(QStringLiteral("node2"));
    // The offsets are taken from the starting position, which also shows that node1 did not move
    // this walker.
    EXPECT_EQ(second.position, QVector3D(5000 - 4072, -532, 6000 - 5815));
}

TEST(PaddockHorses, LookAtTurnsTowardsTheCamera) {
    // Yaw is in degrees from +z towards +x; the camera's height of 5 has no part in it.
    EXPECT_FLOAT_EQ(lookAtYaw({0, 0, 0}, {0, 5, 10}), 0);
    EXPECT_FLOAT_EQ(lookAtYaw({0, 0, 0}, {10, 0, 0}), 90);
}

TEST(PaddockHorses, TexturesFallBackToTheirBlank) {
    // Both loaders give a bundled path back unchanged but name the fallback differently:
    // LoadTexture gives Shared/blank, LoadTex just blank.
    const struct {
        const char* path;
        const char* loaded;
        const char* loadedTex;
    } cases[] = {{"Coats/Bay", "Coats/Bay", "Coats/Bay"},
                 {"Jockey/jockeyCap", "Jockey/jockeyCap", "Jockey/jockeyCap"},
                 {"Coats/Palomino", "Shared/blank", "blank"},
                 {"", "Shared/blank", "blank"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ProfileHorse::LoadTexture(QString::fromUtf8(c.path)), QString::fromUtf8(c.loaded))
            << c.path;
        EXPECT_EQ(ProfileHorse::LoadTex(QString::fromUtf8(c.path)), QString::fromUtf8(c.loadedTex)) << c.path;
    }
}

TEST(PaddockHorses, DressingPaintsEachSlotInItsOrderAndNumbersBothSides) {
    ProfileHorse horse;
    HorseAppearance& a = horse.appearance;
    a.bodyColor = QStringLiteral("Coats/Grey");
    a.headMark = QStringLiteral("Marks/Unknown"); // not bundled: the shared blank
    a.footMarkings[1] = QStringLiteral("Socks/long");
    a.jokyMarkings = {QStringLiteral("Silks/sash"), QString(), QStringLiteral("Silks/spots"), QString(),
                      QString()};
    a.jokyColor = QColor(Qt::red);
    a.jMarkingColors = {QColor(Qt::white), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow),
                        QColor(Qt::black)};
    a.clothnmbr = QStringLiteral("7");
    const HorseDressing d = horse.InitHorse();

    QStringList order;
    // Renderer number and slot name are joined, as in 0_Texture2, with 0 for the horse, 1 for the
    // jockey and 2 for the cap. The whole list is compared, so a missing, repeated or moved
    // assignment fails.
    for (const MaterialSlot& slot : d.assignments)
        order << QString::number(slot.renderer) + slot.slot;
    EXPECT_EQ(order,
              QStringList({"0_Texture2", "0_MainTex",  "0_Texture3", "0_Texture4", "0_Texture5", "0_Texture6",
                           "1_Color1",   "1_Color4",   "1_Texture1", "1_Texture3", "1_Texture2", "1_Texture4",
                           "1_Color3",   "1_Color2",   "1_Texture5", "1_Texture6", "1_Color5",   "1_Color6",
                           "2_Texture5", "2_Texture6", "2_Color5",   "2_Color6"}));
    using R = MaterialSlot;
    EXPECT_EQ(d.at(R::Horse, "_Texture2").toString(), "Coats/Grey");
    EXPECT_EQ(d.at(R::Horse, "_MainTex").toString(), "Shared/blank");
    EXPECT_EQ(d.at(R::Horse, "_Texture3").toString(), "Shared/blank"); // created without a value
    EXPECT_EQ(d.at(R::Horse, "_Texture4").toString(), "Socks/long");
    EXPECT_EQ(d.at(R::Jockey, "_Color4").value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(d.at(R::Jockey, "_Texture4").toString(), "Shared/blank");
    EXPECT_EQ(d.at(R::Cap, "_Texture6").toString(), "Silks/spots");
    EXPECT_EQ(d.at(R::Cap, "_Color6").value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(d.leftSaddleCloth, "7");
    EXPECT_EQ(d.rightSaddleCloth, "7");

    // The painted runner: what the dressing names, and no marking where it is blank or unseen.
    const sim::RunnerInfo runner = PaddockHorseScene::runnerOf(d);
    // The last part of the texture path is what the runner keeps: Coats/Grey becomes Grey. Colours
    // become six hex digits without a hash.
    EXPECT_EQ(runner.colour, QStringLiteral("Grey"));
    EXPECT_FALSE(runner.headMarking);
    EXPECT_EQ(runner.legs[1], QStringLiteral("long"));
    EXPECT_EQ(runner.bodyColour, QStringLiteral("FF0000"));
    EXPECT_EQ(runner.bodyPattern, QStringLiteral("sash"));
    EXPECT_EQ(runner.bodyPatternColour, QStringLiteral("FFFFFF"));
    EXPECT_EQ(runner.sleevesColour, QStringLiteral("0000FF"));
    // A blank marking drops the pattern alone; the sleeves keep their colour.
    EXPECT_FALSE(runner.sleevesPattern);
    EXPECT_EQ(runner.capColour, QStringLiteral("FFFF00"));
    EXPECT_EQ(runner.capPattern, QStringLiteral("spots"));
    EXPECT_EQ(runner.number, QStringLiteral("7"));
    // A marking whose colour was left transparent, as the appearance starts, is not painted.
    horse.appearance.jMarkingColors = HorseAppearance().jMarkingColors;
    // The sash is still set, so a pattern needs both a texture and a visible colour.
    EXPECT_FALSE(PaddockHorseScene::runnerOf(horse.InitHorse()).bodyPattern);
}

TEST(PaddockHorses, OnlyATabletSwitchesToTheProfileCamera) {
    ProfileHorse phone;
    // No frame is run: the call itself decides about the camera.
    phone.StartProfileHorseAnim(kPhone);
    EXPECT_FALSE(phone.renderCameraEnabled);
    ProfileHorse tablet;
    tablet.StartProfileHorseAnim({QStringLiteral("IPAD"), true, true});
    EXPECT_TRUE(tablet.renderCameraFound);
    EXPECT_TRUE(tablet.renderCameraEnabled);
}

} // namespace
} // namespace hn::paddock
