// The start's queued steps: every step of a chain runs, however long the chain, and the last pass runs
// what the last step queued without starting work of its own; a chain that never ends is cut short.
#include "app/QueuedSteps.h"
#include "platform/Activity.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A step begins work (a scene load, a request), ends the oldest work (an answer comes in), or only
// queues something, as the network layer does when it is given a request.
enum class Step { Work, End, Quiet };

struct Chain {
    hn::Activity activity;
    QObject context;
    std::vector<hn::Activity::Token> work;
    int ran = 0;

    // Queues the steps, each from the one before.
    void queue(const std::vector<Step>& steps, std::size_t at = 0) {
        if (at == steps.size()) return;
        QMetaObject::invokeMethod(
            &context,
            [this, steps, at] {
                ++ran;
                if (steps[at] == Step::Work) work.push_back(activity.begin(QStringLiteral("step")));
                if (steps[at] == Step::End) work.erase(work.begin());
                queue(steps, at + 1);
            },
            Qt::QueuedConnection);
    }
};

TEST(QueuedSteps, RunTheChainToItsEnd) {
    using enum Step;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int ran;
    } cases[] = {
        {"nothing queued: the start waits outside", {}, 0},
        {"the start as it stands: two scenes, the request, the answer's handling, the request's start",
         {Work, Work, Work, Quiet},
         4},
        {"two more steps in the chain", {Work, Work, Work, Work, Work, Quiet}, 6},
        {"answers that come in on the way", {Work, End, Work, End, Quiet}, 5},
        // What a quiet step queues in turn is no longer the start's.
        {"a step queued behind a quiet one", {Work, Quiet, Work}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Chain chain;
        chain.queue(c.steps);
        hn::runQueuedSteps(chain.activity, 16);
        EXPECT_EQ(chain.ran, c.ran);
        QCoreApplication::sendPostedEvents();
    }
}

TEST(QueuedSteps, AChainThatNeverEndsStopsAtTheLimit) {
    hn::Activity activity;
    QObject context;
    int ran = 0;
    std::vector<hn::Activity::Token> work;
    std::function<void()> step = [&] {
        ++ran;
        work.push_back(activity.begin(QStringLiteral("step")));
        QMetaObject::invokeMethod(&context, step, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&context, step, Qt::QueuedConnection);
    EXPECT_EQ(hn::runQueuedSteps(activity, 10), 10);
    EXPECT_EQ(ran, 10);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
