/*
 * Drives coroutine tasks and timers with a clock that each test moves by hand, so waits of seconds
 * pass without sleeping. The small coroutines in the anonymous namespace wait on the clock and
 * leave traces in a log or in flags, and the tests read those after runFrame or advance. A task
 * runs inside a TaskScope, which owns it. The clock is declared before the scope because locals
 * are destroyed in reverse, so tasks still waiting go before the clock they wait on.
 */
#include "platform/Clock.h"
#include "platform/Task.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace hn;

namespace {
Task<int> addLater(Clock& clock, int a, int b) {
    co_await clock.wait(1.0);
    co_return a + b;
}

// The coroutine frame keeps references, not copies, so the clock and the log must live as long as
// the task still runs.
Task<> sequence(Clock& clock, std::vector<QString>& log) {
    log.push_back(QStringLiteral("start"));
    co_await clock.nextFrame();
    log.push_back(QStringLiteral("frame"));
    co_await clock.endOfFrame();
    log.push_back(QStringLiteral("end of frame"));
    const int sum = co_await addLater(clock, 2, 3);
    log.push_back(QString::number(sum));
}

Task<> failing(Clock& clock) {
    co_await clock.wait(0.5);
    throw std::runtime_error("bad feed");
}

// Lives in a coroutine's frame and reports through the pointer when that frame is destroyed, even
// if the body never got past its wait.
struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

Task<> guarded(Clock& clock, bool* destroyed, bool* resumed) {
    Guard guard{destroyed};
    co_await clock.wait(10);
    *resumed = true;
}
} // namespace

TEST(Tasks, RunThroughFramesWaitsAndSubtasksInOrder) {
    Clock clock;
    TaskScope scope;
    std::vector<QString> log;
    const auto handle = scope.start(QStringLiteral("Sequence"), sequence(clock, log));
    // start runs the task up to its first wait before it returns, so the first entry is there
    // without a frame.
    EXPECT_EQ(log, std::vector<QString>{QStringLiteral("start")});
    EXPECT_TRUE(clock.wantsFrame());
    clock.runFrame(); // frame, then end of frame within the same frame
    EXPECT_EQ(log.size(), 3u);
    clock.advance(0.99);
    EXPECT_EQ(log.size(), 3u);
    // 0.99 + 0.02 = 1.01 seconds, just past the subtask's wait of 1.0.
    clock.advance(0.02);
    EXPECT_EQ(log.back(), QStringLiteral("5"));
    EXPECT_FALSE(scope.isRunning(handle));
}

TEST(Tasks, DestroyingTheScopeDestroysWaitingTasksAndTheirWaits) {
    Clock clock;
    bool destroyed = false, resumed = false;
    {
        TaskScope scope;
        scope.start(QStringLiteral("Guarded"), guarded(clock, &destroyed, &resumed));
        EXPECT_GE(clock.nextDueIn(), 0);
    }
    EXPECT_TRUE(destroyed);
    // A negative answer means that nothing is due.
    EXPECT_LT(clock.nextDueIn(), 0); // its wait was cancelled
    // Goes past the ten seconds of the wait, so a wait left behind would have set resumed.
    clock.advance(20);
    EXPECT_FALSE(resumed);
}

TEST(Tasks, StopByHandleAndExceptionsEndInTheErrorPath) {
    Clock clock;
    TaskScope scope;
    bool destroyed = false, resumed = false, errored = false;
    const auto handle = scope.start(QStringLiteral("Guarded"), guarded(clock, &destroyed, &resumed));
    scope.stop(handle);
    EXPECT_TRUE(destroyed);
    scope.start(QStringLiteral("GetRunnerList"), failing(clock), [&] { errored = true; });
    clock.advance(1);
    EXPECT_TRUE(errored);
    EXPECT_EQ(scope.size(), 0u);
}

TEST(Clock, TimeScaleFreezesScaledTimersButNotRealOnes) {
    Clock clock;
    int scaled = 0, real = 0, repeating = 0;
    clock.after(1, [&] { ++scaled; });
    clock.after(
        1, [&] { ++real; }, false);
    clock.every(0.5, [&] { ++repeating; });
    clock.setTimeScale(0);
    clock.advance(5);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(repeating, 0);
    clock.setTimeScale(2);
    clock.advance(0.5); // one scaled second
    EXPECT_EQ(scaled, 1);
    // At scale 2, half a real second is one scaled second, which holds the ticks at 0.5 and 1.0.
    EXPECT_EQ(repeating, 2);
}

TEST(Clock, CancellingDuringAFrameSkipsTheCancelledCall) {
    Clock clock;
    int ran = 0;
    // Declared ahead because the first callback captures it by reference; its id is known only
    // once the second call is registered.
    Clock::TimerId second = 0;
    clock.onNextFrame([&] { clock.cancel(second); });
    second = clock.onNextFrame([&] { ++ran; });
    clock.runFrame();
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(clock.wantsFrame());
}

// Where a wait's due time crosses a power of two seconds (8, 64) it lands in coarser doubles, and
// its distance from now reads a rounding error over the wait itself.
TEST(Clock, AWaitIsDueWithinItsOwnLengthAtAnyTime) {
    for (const double start : {0.0, 7.3, 62.9, 1000.1}) {
        SCOPED_TRACE(start);
        Clock clock;
        clock.advance(start);
        clock.every(0.25, [] {});
        // The repeating timer has a tick due in 0.25 s, yet it does not count as a one-shot.
        EXPECT_FALSE(clock.oneShotDueWithin(1.5));
        clock.after(1.5, [] {});
        EXPECT_TRUE(clock.oneShotDueWithin(1.5));
        EXPECT_FALSE(clock.oneShotDueWithin(1.4));
        clock.setTimeScale(0.5); // a scaled wait now takes twice as long in real time
        // 1.5 scaled seconds at scale 0.5 take 1.5 / 0.5 = 3 real seconds, so 2.9 falls short and
        // 3 is enough.
        EXPECT_FALSE(clock.oneShotDueWithin(2.9));
        EXPECT_TRUE(clock.oneShotDueWithin(3));
        clock.setTimeScale(0);
        EXPECT_FALSE(clock.oneShotDueWithin(100));
        clock.after(
            1.5, [] {}, false);
        EXPECT_TRUE(clock.oneShotDueWithin(1.5));
    }
}

TEST(Random, SeededSourcesRepeat) {
    Random a(7), b(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}
