// The anchoring of screen elements, the fitting of lists and rows, and the frame that the app's
// screens stand in, on phones of 16:9 and 19.5:9 and on a 4:3 tablet.
#include "core/ScreenAnchoring.h"
#include "core/ScreenFit.h"
#include "core/ScreenRows.h"
#include "core/shared/ScreenExtents.h"

#include <gtest/gtest.h>

namespace hn::test {
namespace {

// Extents whose width equals the design width (k = 1), portrait 3168 and landscape 1334 tall.
ScreenExtents designExtents() {
    ScreenExtents e;
    e.I5CamPortNewMinX = -AnchoringEzElemant::PORTRAIT_CAM_AREA_WIDTH / 2;
    e.I5CamPortNewMaxX = AnchoringEzElemant::PORTRAIT_CAM_AREA_WIDTH / 2;
    e.I5CamPortNewMinY = -1584;
    e.I5CamPortNewMaxY = 1584;
    e.I5CamLandNewMinX = -AnchoringEzElemant::LANDSCAPE_CAM_AREA_WIDTH / 2;
    e.I5CamLandNewMaxX = AnchoringEzElemant::LANDSCAPE_CAM_AREA_WIDTH / 2;
    e.I5CamLandNewMinY = -667;
    e.I5CamLandNewMaxY = 667;
    return e;
}

AnchorChild list() {
    return {0, 0, 0, {}, {}, QSizeF(500, 10)};
}

AnchorChild button(int anchor, float dY, float height) {
    return {anchor, 0, dY, {}, height, {}};
}

TEST(Anchoring, ScaleByMeasuredWidthAndTheTallScreenRule) {
    ScreenExtents e = designExtents();
    AnchoredElement same;
    same.IsPortrait = true;
    same.localScale = {1, 2, 3};
    AnchoringEzElemant().Fit(same, e, false);
    EXPECT_EQ(same.localScale, QVector3D(1, 2, 3));

    e.I5CamPortNewMinX = -1000;
    e.I5CamPortNewMaxX = 1000;
    AnchoredElement wider;
    wider.IsPortrait = true;
    AnchoringEzElemant a;
    a.Fit(wider, e, false);
    EXPECT_NEAR(a.m_XWidth, 1.123, 5e-4);
    EXPECT_FLOAT_EQ(wider.localScale.x(), a.m_XWidth);
    EXPECT_FLOAT_EQ(wider.localScale.y(), a.m_XWidth);
    EXPECT_FLOAT_EQ(wider.localScale.z(), 1);

    // On the tall screen an element drawn for it stays as laid out and publishes nothing.
    AnchoredElement kept;
    kept.IsPortrait = kept.IsTop = kept.IsTopMenu = kept.IgnoreThisInIphoneX = true;
    kept.ownButtonHeight = 100;
    kept.worldPosition = {5, 6, 7};
    AnchoringEzElemant().Fit(kept, e, true);
    EXPECT_EQ(kept.localScale, QVector3D(1, 1, 1));
    EXPECT_EQ(kept.worldPosition, QVector3D(5, 6, 7));
    EXPECT_FLOAT_EQ(e.TopMenuEndPositionY[0], 0);
    AnchoringEzElemant().Fit(kept, e, false);
    EXPECT_NE(e.TopMenuEndPositionY[0], 0);
}

TEST(Anchoring, TopBarsPinAndPublishInTheirOwnSlot) {
    ScreenExtents e = designExtents();
    // A landscape main bar 100 high at scale 1: centred 50 below the top, ending at 567.
    AnchoredElement bar;
    bar.IsTop = bar.IsTopMenu = true;
    bar.ownButtonHeight = 100;
    bar.worldPosition = {12, 0, 3};
    AnchoringEzElemant().Fit(bar, e, false);
    EXPECT_EQ(bar.worldPosition, QVector3D(12, 617, 3));
    EXPECT_FLOAT_EQ(e.TopMenuEndPositionY[1], 567);
    EXPECT_FLOAT_EQ(e.TopMenuEndPositionY[0], 0);

    AnchoredElement bookmaker;
    bookmaker.IsPortrait = bookmaker.IsTop = bookmaker.IsZelkoTopMenu = true;
    bookmaker.ownButtonHeight = 200;
    AnchoringEzElemant().Fit(bookmaker, e, false);
    EXPECT_FLOAT_EQ(e.ZelkoTopMenuEndPositionY[0], 1384);
    EXPECT_FLOAT_EQ(e.ZelkoTopMenuEndPositionY[1], 0);

    // Without a top-bar flag there is no own button: scaled, not moved.
    AnchoredElement plain;
    plain.IsTop = true;
    plain.ownButtonHeight = 100;
    AnchoringEzElemant().Fit(plain, e, false);
    EXPECT_EQ(plain.worldPosition, QVector3D());

    // Pinned to both edges, the bottom wins.
    AnchoredElement both = bar;
    both.IsBottom = true;
    AnchoringEzElemant().Fit(both, e, false);
    EXPECT_FLOAT_EQ(both.worldPosition.y(), -617);
}

TEST(Anchoring, ChildrenOnEdgesAndCorners) {
    ScreenExtents e = designExtents();
    AnchoredElement el;
    el.IsPortrait = el.HasChildren = true;
    const float minX = e.I5CamPortNewMinX, maxX = e.I5CamPortNewMaxX;
    el.children = {button(2, 10, 100),
                   {3, 20, 30, {}, {}, {}},
                   {6, 20, 30, {}, {}, {}},
                   {12, 20, 30, {}, {}, {}},
                   button(8, 5, 100)};
    for (int other : {1, 4, 9})
        el.children.push_back({other, 20, 30, {7, 8, 9}, 100, QSizeF(1, 1)});
    el.children.push_back({2, 0, 0, {7, 8, 9}, {}, {}});
    AnchoringEzElemant a;
    a.Fit(el, e, false);
    EXPECT_FLOAT_EQ(el.children[0].localPosition.y(), -1524);
    EXPECT_FLOAT_EQ(a.m_BottomSectionEndY, -1474);
    EXPECT_EQ(el.children[1].localPosition, QVector3D(minX + 20, -1554, 0));
    EXPECT_EQ(el.children[2].localPosition, QVector3D(maxX - 20, -1554, 0));
    EXPECT_EQ(el.children[3].localPosition, QVector3D(maxX - 20, 1554, 0));
    EXPECT_FLOAT_EQ(el.children[4].localPosition.y(), 1529);
    EXPECT_FLOAT_EQ(a.m_RaceTopEndWorldPosY, 1479);
    // Anchors 1, 4 and 9, and a footer without a button, leave the child where it is.
    for (std::size_t i = 5; i < el.children.size(); ++i)
        EXPECT_EQ(el.children[i].localPosition, QVector3D(7, 8, 9));
}

TEST(Anchoring, ListsFillBelowTheirBarOrHeader) {
    struct Case {
        const char* name;
        bool topMenu, zelkoMenu, bottomSection, header;
        float height, y;
    };
    // Main bar ends at 567, bookmaker bar at 467, footer top at -567, header ends at 617, bottom -667.
    const Case cases[] = {
        {"below the main bar", true, false, false, false, 1234, -50},
        {"below the bookmaker bar", false, true, false, false, 1134, -100},
        {"both bars: the bookmaker bar wins", true, true, false, false, 1134, -100},
        {"between the bookmaker bar and the footer", false, true, true, false, 1034, -50},
        {"a footer alone changes nothing", true, false, true, false, 1234, -50},
        {"below the header", false, false, false, true, 1284, -25},
        {"no header before it: from 0 down", false, false, false, false, 667, -333.5},
    };
    for (const Case& c : cases) {
        ScreenExtents e = designExtents();
        e.TopMenuEndPositionY[1] = 567;
        e.ZelkoTopMenuEndPositionY[1] = 467;
        AnchoredElement el;
        el.HasChildren = true;
        el.IsUsingTopMenu = c.topMenu;
        el.IsUsingZelkoTopMenu = c.zelkoMenu;
        el.IsUsingBottomSection = c.bottomSection;
        if (c.bottomSection) el.children.push_back(button(2, 0, 100));
        if (c.header) el.children.push_back(button(8, 0, 50));
        el.children.push_back(list());
        AnchoringEzElemant().Fit(el, e, false);
        const AnchorChild& filled = el.children.back();
        EXPECT_FLOAT_EQ(filled.scrollArea->height(), c.height) << c.name;
        EXPECT_FLOAT_EQ(filled.scrollArea->width(), 500) << c.name;
        EXPECT_FLOAT_EQ(filled.localPosition.y(), c.y) << c.name;
    }
}

TEST(ScreenRows, ShortListsAndRowsKeepTheirGaps) {
    ScreenExtents e;
    e.I5CamLandNewMinX = -1300;
    e.I5CamLandNewMaxX = 1300;
    Fit2Scr4LandShortList wide;
    wide.ShouldSetSize = true;
    wide.AdditionalDistance = 20;
    std::optional<QSizeF> area = QSizeF(10, 77);
    wide.Fit(e, area);
    EXPECT_EQ(*area, QSizeF(2620, 77));
    Fit2Scr4LandShortList left;
    area = QSizeF(10, 77);
    left.Fit(e, area);
    EXPECT_EQ(*area, QSizeF(10, 77));
    // The tablet extents are never measured: the list gets the additional distance alone.
    Fit2Scr4LandShortList tablet = wide;
    tablet.IsPhone = false;
    tablet.Fit(e, area);
    EXPECT_EQ(*area, QSizeF(20, 77));

    EXPECT_EQ(FitToScreenRes::FactorRow({100, 300}), (std::vector<float>{0, -200}));
    EXPECT_EQ(FitToScreenRes::FactorRow({100, 300, 300}), (std::vector<float>{0, -200, 100}));
    EXPECT_EQ(FitToScreenRes::Indent({50, 10, 0}, 120, 8), QVector3D(-78, 13, 0));
    EXPECT_EQ(FitToScreenRes::ResultRow({{0, 60}, {5, 30}, {9, 10}}, {0, 10, 10}),
              (std::vector<float>{0, 70, 110}));
    // An object with neither label nor button lends the width before it to the next one.
    EXPECT_EQ(FitToScreenRes::ResultRow({{0, 60}, {5, std::nullopt}, {9, 10}}, {0, 10, 10}),
              (std::vector<float>{0, 70, 140}));
    const FitToScreenRes::InsightLinks links = FitToScreenRes::Insights(0, 3, {50, 70}, {20, 30});
    EXPECT_EQ(links.textX, (std::vector<float>{3, 90}));
    EXPECT_EQ(links.buttonX, (std::vector<float>{25, 35}));
    EXPECT_EQ(links.buttonWidth, (std::vector<float>{85, 115}));
}

TEST(ScreenFit, NotchedAspect) {
    EXPECT_TRUE(ThisPlatform::IsIphoneX(2436, 1125));
    EXPECT_TRUE(ThisPlatform::IsIphoneX(1080, 2340));
    EXPECT_FALSE(ThisPlatform::IsIphoneX(2220, 1080));
    EXPECT_FALSE(ThisPlatform::IsIphoneX(1920, 1080));
    EXPECT_FALSE(ThisPlatform::IsIphoneX(2200, 1000));
    EXPECT_FALSE(ThisPlatform::IsIphoneX(2100, 1000));
}

TEST(ScreenFit, TheFrameFitsEveryScreenInBothOrientations) {
    struct Case {
        int width, height;
        bool notched;
    };
    const Case screens[] = {{390, 844, true}, {360, 640, false}, {768, 1024, false}, {1080, 2340, true}};
    for (const Case& screen : screens) {
        // Measured as held at start, then fitted in that orientation and turned.
        for (bool startWide : {false, true}) {
            ScreenExtents e;
            const int w0 = startWide ? screen.height : screen.width;
            const int h0 = startWide ? screen.width : screen.height;
            ScreenFit::Measure(e, w0, h0, startWide, screen.notched);
            for (bool wide : {false, true}) {
                const double w = wide ? screen.height : screen.width;
                const double h = wide ? screen.width : screen.height;
                const FrameFit fit = ScreenFit::Frame(e, wide, w, h, 58, screen.notched);
                const QString at = QStringLiteral("%1x%2 %3, measured %4")
                                       .arg(w)
                                       .arg(h)
                                       .arg(wide ? "landscape" : "portrait", startWide ? "wide" : "tall");
                const char* name = qPrintable(at);
                EXPECT_EQ(fit.width, wide ? 693 : 390) << name;
                EXPECT_NEAR(fit.barEnd, 58, 1e-3) << name;
                EXPECT_GE(fit.left, -0.5) << name;
                EXPECT_LE(fit.left + fit.width * fit.scale, w + 0.5) << name;
                EXPECT_GE(fit.top, -0.01) << name;
                // The list under the bar reaches the bottom of the window, and no further.
                EXPECT_NEAR(fit.top + fit.height * fit.scale, h, 0.5) << name;
                EXPECT_GT(fit.listHeight, 200) << name;
                EXPECT_NEAR(fit.shortListWidth, fit.width, 2) << name;
                // Only a notched phone held upright keeps a band free at the top.
                EXPECT_EQ(fit.top > 1, screen.notched && !wide) << name;
            }
        }
    }
    // A 16:9 phone upright: the frame is the window, one design point a pixel at 390 wide.
    ScreenExtents e;
    ScreenFit::Measure(e, 390, 693, false, false);
    const FrameFit phone = ScreenFit::Frame(e, false, 390, 693, 58, false);
    EXPECT_NEAR(phone.scale, 1, 1e-3);
    EXPECT_NEAR(phone.height, 693, 0.5);
    EXPECT_NEAR(phone.listHeight, 693 - 58, 0.5);
}

} // namespace
} // namespace hn::test
