// The window's first frame: answers that came in while it held the main thread, their handling and
// the requests it starts all go before the screens it lets be made, however many queued steps that
// handling takes; later frames change nothing, and work that never settles does not hold the screens.
#include "app/FirstFrameNotice.h"
#include "app/AppShell.h"
#include "platform/Activity.h"
#include "platform/Services.h"
#include "support/ViewHarness.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What a step queued from the answer does: begins work (sends a request, marks a list loading), or
// only queues, as the network layer does when it is given a request and starts it from a call of its own.
enum class Step { Work, Quiet };

struct Start {
    QQuickWindow window;
    hn::DeviceService device;
    hn::AppShell shell{&device, false};
    hn::Activity activity;
    QObject answers;
    std::vector<hn::Activity::Token> work;
    std::vector<std::string> order;

    Start() {
        new hn::FirstFrameNotice(&window, &shell, activity);
        QObject::connect(&shell, &hn::AppShell::firstFrameDrawnChanged,
                         [this] { order.push_back("screens"); });
    }
    // Queues the named steps, each from the one before.
    void queue(std::vector<std::pair<std::string, Step>> steps) {
        if (steps.empty()) return;
        QMetaObject::invokeMethod(
            &answers,
            [this, steps] {
                order.push_back(steps.front().first);
                if (steps.front().second == Step::Work)
                    work.push_back(activity.begin(QStringLiteral("step")));
                queue({steps.begin() + 1, steps.end()});
            },
            Qt::QueuedConnection);
    }
    void passes(int count) {
        for (int pass = 0; pass < count; ++pass)
            QCoreApplication::sendPostedEvents();
    }
};

TEST(FirstFrameNotice, ScreensWaitForTheAnswersQueuedWhileTheFrameWasPutUp) {
    using enum Step;
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, Step>> steps;
        std::vector<std::string> order;
    } cases[] = {
        {"nothing came in", {}, {"screens"}},
        {"the answer's handling sends a request",
         {{"answer", Quiet}, {"handled", Work}, {"request started", Quiet}},
         {"answer", "handled", "request started", "screens"}},
        {"the handling marks the list loading and sends the request from a step of its own",
         {{"answer", Quiet}, {"handled", Work}, {"list loading", Work}, {"request started", Quiet}},
         {"answer", "handled", "list loading", "request started", "screens"}},
        {"the handling sends nothing",
         {{"answer", Quiet}, {"handled", Quiet}},
         {"answer", "handled", "screens"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start start;
        // An answer read while the frame was put up; its handling is queued from its reading.
        start.queue(c.steps);
        emit start.window.frameSwapped();
        emit start.window.frameSwapped();
        start.passes(8);
        EXPECT_TRUE(start.shell.firstFrameDrawn());
        EXPECT_EQ(start.order, c.order);

        emit start.window.frameSwapped();
        start.passes(1);
        EXPECT_EQ(start.order.size(), c.order.size());
    }
}

TEST(FirstFrameNotice, WorkThatNeverSettlesDoesNotHoldTheScreens) {
    Start start;
    std::function<void()> poll = [&] {
        start.work.push_back(start.activity.begin(QStringLiteral("poll")));
        QMetaObject::invokeMethod(&start.answers, poll, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&start.answers, poll, Qt::QueuedConnection);
    emit start.window.frameSwapped();
    start.passes(40);
    EXPECT_TRUE(start.shell.firstFrameDrawn());
}

} // namespace

int main(int argc, char** argv) {
    return hn::testing::runWindowTests(argc, argv);
}
