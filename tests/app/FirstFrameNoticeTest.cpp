// The window's first frame: answers that came in while it held the main thread, their handling and
// the requests it starts all go before the screens it lets be made; later frames change nothing.
#include "app/FirstFrameNotice.h"
#include "app/AppShell.h"
#include "platform/Services.h"
#include "support/ViewHarness.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <functional>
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

    // An answer read while the frame was put up. As with the network layer, its handling is queued
    // from its reading, and the request that the handling sends is started from a call queued in turn.
    QObject answers;
    auto queue = [&](std::function<void()> call) {
        QMetaObject::invokeMethod(&answers, std::move(call), Qt::QueuedConnection);
    };
    queue([&] {
        order.push_back("answer");
        queue([&] {
            order.push_back("handled");
            queue([&] { order.push_back("request started"); });
        });
    });
    emit window.frameSwapped();
    emit window.frameSwapped();
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(shell.firstFrameDrawn());
    EXPECT_EQ(order, (std::vector<std::string>{"answer", "handled", "request started", "screens"}));

    emit window.frameSwapped();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(order.size(), 4U);
}

} // namespace

int main(int argc, char** argv) {
    return hn::testing::runWindowTests(argc, argv);
}
