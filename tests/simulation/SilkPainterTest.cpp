/*
 * Checks how a runner's silks and markings, given as text, become colours, pattern names and
 * painted pixels. One test runs a table of texts through silkColour; the other takes a RunnerInfo
 * through lookOf and on into paintAtlas. The second needs its application object alive before it
 * paints.
 */
#include "simulation/horse/SilkPainter.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace hn::sim;

// The first six characters count and the rest are dropped, so FF800012 is the same orange as
// FF8000, its last two digits not read as alpha. A leading # spoils the text instead of being
// skipped.
TEST(SilkPainter, ColourRuleTakesSixDigitsOrGivesWhite) {
    struct Case {
        std::optional<QString> text;
        QColor expected;
    } cases[] = {
        {QStringLiteral("ff8000"), QColor(255, 128, 0)},
        {QStringLiteral("FF8000"), QColor(255, 128, 0)},
        {QStringLiteral("FF800012"), QColor(255, 128, 0)},
        {QStringLiteral("#FF8000"), Qt::white},
        {QStringLiteral("FF80"), Qt::white},
        {QStringLiteral(""), Qt::white},
        {QStringLiteral("none"), Qt::white},
        {std::nullopt, Qt::white},
    };
    for (const Case& c : cases)
        EXPECT_EQ(silkColour(c.text), c.expected) << c.text.value_or("(absent)").toStdString();
}

TEST(SilkPainter, PatternsAndMarkingsComeOnlyFromTheBundledSet) {
    // The saddle cloth's number needs fonts.
    static int argc = 1;
    // QGuiApplication keeps references to argc and argv, so they are static like the application
    // itself.
    static char name[] = "painter";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    RunnerInfo r;
    r.bodyColour = QStringLiteral("1F4E9A");
    r.bodyPattern = QStringLiteral("hoops");
    r.bodyPatternColour = QStringLiteral("none");
    r.capPattern = QStringLiteral("../../etc/passwd");
    r.sleevesPattern = QStringLiteral("none");
    r.colour = QStringLiteral("Chestnut");
    r.headMarking = QStringLiteral("Blaze");
    r.legs[0] = QStringLiteral("long");
    // Leg names match by exact case: "Short" gives 0 where "short" gives 1 and "long" 2. With
    // legs[3] left absent, the socks come out as 2, 0, 1, 0.
    r.legs[1] = QStringLiteral("Short");
    r.legs[2] = QStringLiteral("short");
    r.number = QStringLiteral("7");
    const RunnerLook look = lookOf(r);
    EXPECT_EQ(look.body, QColor(0x1F4E9A));
    EXPECT_EQ(look.bodyPatternName, QStringLiteral("hoops"));
    EXPECT_EQ(look.bodyPattern, QColor(Qt::white)); // a pattern with no colour is tinted white
    EXPECT_TRUE(look.capPatternName.isEmpty());     // unknown names paint nothing
    EXPECT_TRUE(look.sleevesPatternName.isEmpty());
    EXPECT_EQ(look.headMark, QStringLiteral("Blaze"));
    EXPECT_EQ(look.socks, (std::array<int, 4>{2, 0, 1, 0}));

    // Two runners keep their own silks: the atlas shows each one's body colour.
    RunnerInfo other = r;
    other.bodyColour = QStringLiteral("C8102E");
    const QRectF body = atlasRect(Region::SilkBody);
    // The region is in fractions of the atlas, scaled by 256 to pixels; one pixel in from the
    // corner shows body colour, clear of the white hoops.
    const QPoint corner(static_cast<int>(body.left() * 256) + 1, static_cast<int>(body.top() * 256) + 1);
    EXPECT_EQ(paintAtlas(look).pixelColor(corner), QColor(0x1F4E9A));
    EXPECT_EQ(paintAtlas(lookOf(other)).pixelColor(corner), QColor(0xC8102E));
}
