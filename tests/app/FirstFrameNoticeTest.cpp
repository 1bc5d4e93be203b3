// The window's first frame: answers that came in while it held the main thread, and the handling
// they queue in turn, all go before the screens it lets be made; later frames change nothing.
#include "app/FirstFrameNotice.h"
#include "app/AppShell.h"
#include "platform/Services.h"
#include "support/ViewHarness.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FirstFrameNotice, ScreensWaitForTheAnswersQueuedWhileTheFrameWasPutUp) {
    QQuickWindow window;
    hn::DeviceService device;
    hn::AppShell shell(&device, false);
    new hn::FirstFrameNotice(&window, &shell);
    std::vector<std::string> order;
    QObject::connect(&shell, &hn::AppShell::firstFrameDrawnChanged, [&] { order.push_back("screens"); });

    // An answer read while the frame was put up; its handling is queued from its reading, as the
    // network layer's is.
    QObject answers;
    QMetaObject::invokeMethod(
        &answers,
        [&] {
            order.push_back("answer");
            QMetaObject::invokeMethod(
                &answers, [&] { order.push_back("handled"); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    emit window.frameSwapped();
    emit window.frameSwapped();
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(shell.firstFrameDrawn());
    EXPECT_EQ(order, (std::vector<std::string>{"answer", "handled", "screens"}));

    emit window.frameSwapped();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(order.size(), 3U);
}

} // namespace

int main(int argc, char** argv) {
    return hn::testing::runWindowTests(argc, argv);
}
