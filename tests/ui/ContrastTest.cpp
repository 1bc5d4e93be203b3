// The contrast rule that keeps text legible over feed colours.

#include "ui/Contrast.h"

#include <gtest/gtest.h>

namespace {

using hoofnote::ui::Alike;
using hoofnote::ui::ContrastRatio;
using hoofnote::ui::kShapeContrast;
using hoofnote::ui::kTextContrast;
using hoofnote::ui::OutlineFor;
using hoofnote::ui::PartingFor;
using hoofnote::ui::ReadableTint;
using hoofnote::ui::TextOn;

const QColor kPanel("#262626");

TEST(Contrast, RatioMatchesPublishedValues) {
    struct Case {
        const char* a;
        const char* b;
        double ratio;
    };
    // Reference figures of the accessibility guidelines' formula.
    const Case cases[] = {
        {"#000000", "#ffffff", 21.0}, {"#ffffff", "#000000", 21.0},  {"#777777", "#777777", 1.0},
        {"#767676", "#ffffff", 4.54}, {"#777777", "#ffffff", 4.48},  {"#ff0000", "#ffffff", 4.00},
        {"#0000ff", "#ffffff", 8.59}, {"#333333", "#ffffff", 12.63},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ContrastRatio(QColor(c.a), QColor(c.b)), c.ratio, 0.01) << c.a << " on " << c.b;
}

TEST(Contrast, TextChoiceReadsOnEveryGround) {
    struct Case {
        const char* ground;
        const char* text;
    };
    const Case cases[] = {
        {"#262626", "#ffffff"}, // the dark panel
        {"#ffffff", "#333333"}, // a card
        {"#ffd700", "#333333"}, // a yellow silk
        {"#800000", "#ffffff"}, // maroon
        {"#808080", "#000000"}, // mid grey: neither white nor the dark text reach 4.5
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextOn(QColor(c.ground)), QColor(c.text)) << c.ground;
    // Whatever the feed sends, the text chosen for it reads.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const QColor ground(r, g, b);
                ASSERT_GE(ContrastRatio(TextOn(ground), ground), kTextContrast)
                    << ground.name().toStdString();
            }
}

TEST(Contrast, TintKeepsAReadableColourAndMendsTheRest) {
    // A colour that already reads stays as it is.
    EXPECT_EQ(ReadableTint(QColor("#66a518"), kPanel), QColor("#66a518"));
    EXPECT_EQ(ReadableTint(QColor("#47750f"), QColor(Qt::white)), QColor("#47750f"));
    // Dark silks on the dark panel, pale ones on a card: moved until they read, keeping their hue.
    const struct {
        const char* colour;
        const char* ground;
    } mended[] = {{"#000000", "#262626"},
                  {"#5b2c06", "#262626"},
                  {"#4b0082", "#262626"},
                  {"#ffff00", "#ffffff"},
                  {"#7fb8be", "#ffffff"}};
    for (const auto& c : mended) {
        const QColor tint = ReadableTint(QColor(c.colour), QColor(c.ground));
        EXPECT_GE(ContrastRatio(tint, QColor(c.ground)), kTextContrast) << c.colour;
        EXPECT_NE(tint, TextOn(QColor(c.ground))) << c.colour << " lost its hue";
    }
}

TEST(Contrast, OutlineOnlyWhereTheShapeMergesWithItsGround) {
    struct Case {
        const char* fill;
        const char* ground;
        bool outlined;
    };
    const Case cases[] = {
        {"#000000", "#262626", true},  {"#262626", "#262626", true},  {"#5b2c06", "#262626", true},
        {"#66a518", "#262626", false}, {"#ffffff", "#262626", false}, {"#ffffff", "#ffffff", true},
        {"#f5f5dc", "#ffffff", true},  {"#47750f", "#ffffff", false},
    };
    for (const auto& c : cases) {
        const QColor outline = OutlineFor(QColor(c.fill), QColor(c.ground));
        EXPECT_EQ(outline.alpha() > 0, c.outlined) << c.fill << " on " << c.ground;
        if (c.outlined) {
            EXPECT_GE(ContrastRatio(outline, QColor(c.ground)), kShapeContrast);
        }
    }
}

// Two slices in one runner's colours (or near it) are parted where they meet: by a gap of the ground
// where they stand out from it, by the outline where they merge with it too; others are left be.
TEST(Contrast, AlikeNeighboursArePartedAndOthersLeftBe) {
    struct Case {
        const char* fill;
        const char* neighbour;
        const char* parting; // "" for none
    };
    const Case cases[] = {
        {"#ffd700", "#ffd700", "#262626"}, // the same yellow silk twice: a gap of the panel
        {"#66a518", "#62a017", "#262626"}, // a shade apart, no edge shows either
        {"#c8102e", "#c8102e", "#ffffff"}, // red, which merges with the panel: the outline
        {"#000000", "#000000", "#ffffff"}, // black on the dark panel: the outline
        {"#7b5a3c", "#7b5a3c", "#ffffff"}, // brown, dark as well
        {"#c8102e", "#ffd700", ""},        // red beside yellow
        {"#c8102e", "#1e3a8a", ""},        // red beside navy: a hue apart though near in lightness
        {"#000000", "#262626", ""},        // black beside a panel-grey slice: each outlined by itself
        {"#c8102e", "#00000000", ""},      // alone on the disc
    };
    for (const auto& c : cases) {
        const QColor parting =
            PartingFor(QColor(c.fill), QColor::fromString(QString::fromLatin1(c.neighbour)), kPanel);
        if (*c.parting)
            EXPECT_EQ(parting, QColor(c.parting)) << c.fill << " beside " << c.neighbour;
        else
            EXPECT_EQ(parting.alpha(), 0) << c.fill << " beside " << c.neighbour;
    }
    EXPECT_TRUE(Alike(QColor("#ffffff"), QColor("#fdfdfd")));
    EXPECT_FALSE(Alike(QColor("#ffffff"), QColor("#f5f5dc"))); // white and cream silks
}

} // namespace
