// The window's fitting: the screens stand where the extents measured for the window put them, a
// turn keeps the measurement, and another size is measured again.
#include "app/AppShell.h"
#include "core/shared/ScreenExtents.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

namespace hn::test {
namespace {

bool same(const ScreenExtents& a, const ScreenExtents& b) {
    return a.I5CamPortNewMinX == b.I5CamPortNewMinX && a.I5CamPortNewMaxX == b.I5CamPortNewMaxX &&
           a.I5CamPortNewMaxY == b.I5CamPortNewMaxY && a.I5CamLandNewMinX == b.I5CamLandNewMinX &&
           a.I5CamLandNewMaxX == b.I5CamLandNewMaxX;
}

// A shell over its own device and extents; `underStatusBar` as a phone's window, or a desktop's.
struct Fitted {
    explicit Fitted(bool underStatusBar) {
        device.setWindowUnderStatusBar(underStatusBar);
        shell.setExtents(&extents);
    }
    DeviceService device;
    AppShell shell{&device, false};
    ScreenExtents extents;
};

TEST(AppShell, FitsTheWindowToItsMeasurementAndKeepsItThroughATurn) {
    Fitted f(true);
    AppShell& shell = f.shell;
    ScreenExtents& extents = f.extents;

    shell.windowResized(390, 844);
    EXPECT_FALSE(shell.landscape());
    EXPECT_EQ(shell.layoutWidth(), 390);
    EXPECT_NEAR(shell.fitScale(), 1, 1e-3);
    // A notched phone upright: the screens start below its top band and reach the bottom.
    EXPECT_GT(shell.frameTop(), 40);
    EXPECT_NEAR(shell.frameTop() + shell.layoutHeight() * shell.fitScale(), 844, 0.5);
    EXPECT_NEAR(shell.barEnd(), 58, 1e-3);
    // The bar publishes where it ends: its 58 points below the top, at the width's scale.
    const float k = (extents.I5CamPortNewMaxX - extents.I5CamPortNewMinX) / 1781.109f;
    EXPECT_NEAR(extents.TopMenuEndPositionY[0], extents.I5CamPortNewMaxY - 58 * 1781.109f / 390 * k, 0.01);
    const ScreenExtents measured = extents;

    shell.windowResized(844, 390);
    EXPECT_TRUE(shell.landscape());
    EXPECT_TRUE(same(extents, measured));
    EXPECT_EQ(shell.layoutWidth(), 693);
    EXPECT_NEAR(shell.frameTop(), 0, 1e-3);
    EXPECT_GT(shell.frameLeft(), 0);
    EXPECT_LE(shell.frameLeft() * 2 + 693 * shell.fitScale(), 844.5);

    // Another window is another screen: measured again, and fitted whole.
    shell.windowResized(768, 1024);
    EXPECT_FALSE(same(extents, measured));
    EXPECT_NEAR(shell.fitScale(), 768.0 / 390, 1e-3);
    EXPECT_NEAR(shell.frameTop(), 0, 1e-3);
    EXPECT_NEAR(shell.layoutHeight() * shell.fitScale(), 1024, 0.5);
}

// A desktop window of a notched phone's shape has no status bar over it: the screens start at its
// top, with no empty band above the bar.
TEST(AppShell, AWindowWithNoStatusBarOverItKeepsNoBand) {
    Fitted f(false);
    AppShell& shell = f.shell;
    for (const QSize size : {QSize(390, 844), QSize(844, 390), QSize(1080, 2340)}) {
        shell.windowResized(size.width(), size.height());
        EXPECT_NEAR(shell.frameTop(), 0, 1e-3) << size.width() << "x" << size.height();
        EXPECT_NEAR(shell.layoutHeight() * shell.fitScale(), size.height(), 0.5) << size.width();
        EXPECT_NEAR(shell.barEnd(), 58, 1e-3);
    }
}

} // namespace
} // namespace hn::test
