// The back and menu keys that reach the window ask the app to quit on Android, and only there.
#include "platform/Services.h"

#include "support/ViewHarness.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(QuitKeys, BackAndMenuQuitOnAndroidOnly) {
    QQuickWindow window;
    window.resize(390, 844);
    window.show();
    hn::DeviceService device;
    device.watchKeys(&window);
    QSignalSpy quits(&device, &hn::DeviceService::quitRequested);
    QSignalSpy backs(&device, &hn::DeviceService::backPressed);
    const struct {
        bool android;
        Qt::Key key;
        int quits;
    } cases[] = {{true, Qt::Key_Back, 1}, {true, Qt::Key_Menu, 1},  {true, Qt::Key_Escape, 0},
                 {true, Qt::Key_A, 0},    {false, Qt::Key_Back, 0}, {false, Qt::Key_Menu, 0}};
    for (const auto& c : cases) {
        device.setAndroid(c.android);
        quits.clear();
        QTest::keyClick(&window, c.key); // a press and a release: one request
        EXPECT_EQ(quits.count(), c.quits) << c.android << " " << c.key;
    }
    EXPECT_EQ(backs.count(), 2); // reported everywhere; it only quits on Android
}

} // namespace

int main(int argc, char** argv) {
    return hn::testing::runWindowTests(argc, argv);
}
