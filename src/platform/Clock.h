#pragma once
// The one clock of the app: scaled time for timers, tasks and per-frame work, a wall clock and a
// seedable random source. Nothing here reads the system clock by itself: a driver (the app's
// ClockDriver, or a test) advances it, so tests step time exactly.
#include <QDateTime>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <vector>

namespace hn {

class Clock {
  public:
    using Callback = std::function<void()>;
    using TimerId = std::uint64_t;
    static constexpr double kFixedStep = 1.0 / 60.0;

    Clock();

    // Scaled seconds since the clock started; stands still while the scale is 0.
    double time() const { return m_scaled; }
    double timeScale() const { return m_scale; }
    void setTimeScale(double scale);

    // The wall clock in UTC. It follows real time from the moment it was last set.
    QDateTime wallNow() const;
    void setWallNow(const QDateTime& utc);

    // One-shot and repeating calls. Scaled ones freeze with the time scale; real ones do not.
    TimerId after(double seconds, Callback callback, bool scaled = true);
    TimerId every(double interval, Callback callback, double firstDelay = -1, bool scaled = true);
    void cancel(TimerId id);

    // Calls for the next frame and for the end of it (after the frame's own calls).
    TimerId onNextFrame(Callback callback);
    TimerId onEndOfFrame(Callback callback);
    bool wantsFrame() const { return !m_frame.empty() || !m_endOfFrame.empty(); }

    // Driving. `advance` moves real time (and scaled time by the scale), firing due timers in order.
    void advance(double realSeconds);
    // Runs one frame: every call asked for it, then every end-of-frame call.
    void runFrame();
    // Real seconds from now until the next timer is due; negative when none is pending.
    double nextDueIn() const;
    // The same for one-shot calls only: the waits of tasks, not the app's repeating refreshes.
    double nextOneShotDueIn() const;
    std::uint64_t framesRun() const { return m_framesRun; }

    // Asked whenever the schedule changes, so a driver can re-arm itself.
    std::function<void()> onScheduleChanged;

    // Awaitables for tasks: `co_await clock.wait(2)`, `co_await clock.nextFrame()`.
    struct Wait;
    Wait wait(double seconds, bool scaled = true);
    Wait nextFrame();
    Wait endOfFrame();

  private:
    struct Timer {
        double due;
        double interval; // <= 0 for one-shot
        bool scaled;
        Callback callback;
    };
    TimerId add(Timer timer);
    double dueIn(bool oneShotOnly) const;
    void changed();
    bool fireNextDue(double realLimit);

    double m_real = 0;
    double m_scaled = 0;
    double m_scale = 1;
    QDateTime m_wallBase;
    double m_wallBaseReal = 0;
    TimerId m_nextId = 1;
    std::map<TimerId, Timer> m_timers;
    std::vector<std::pair<TimerId, Callback>> m_frame;
    std::vector<std::pair<TimerId, Callback>> m_endOfFrame;
    std::vector<std::pair<TimerId, Callback>> m_running; // the batch being run; cancel() blanks entries
    void runBatch(std::vector<std::pair<TimerId, Callback>>& source);
    std::uint64_t m_framesRun = 0;
};

// An awaiter that resumes its task from a clock callback, and cancels that callback when the task is
// destroyed first.
struct Clock::Wait {
    enum class Kind { Seconds, Frame, EndOfFrame };
    Clock* clock;
    Kind kind;
    double seconds;
    bool scaled;
    TimerId id = 0;

    Wait(Clock* c, Kind k, double s, bool sc) : clock(c), kind(k), seconds(s), scaled(sc) {}
    Wait(const Wait&) = delete;
    Wait(Wait&& other) noexcept
        : clock(other.clock), kind(other.kind), seconds(other.seconds), scaled(other.scaled), id(other.id) {
        other.id = 0;
    }
    ~Wait() {
        if (id) clock->cancel(id);
    }
    bool await_ready() const noexcept { return kind == Kind::Seconds && seconds <= 0; }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() noexcept {}
};

// A seedable random source; the forecast, the sandbox-free tests and journeys seed it.
class Random {
  public:
    explicit Random(std::uint32_t seed = std::random_device{}()) : m_engine(seed) {}
    void seed(std::uint32_t value) { m_engine.seed(value); }
    // An integer in [low, high).
    int range(int low, int high);
    // A float in [low, high).
    float range(float low, float high);
    float value() { return range(0.0f, 1.0f); }

  private:
    std::mt19937 m_engine;
};

} // namespace hn
