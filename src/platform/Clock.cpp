/*
 * Steps time forward by hand on two lines, real and scaled. Timers hold absolute due times on one
 * of them, and advance() fires those that fall due one by one, moving both lines to each due time
 * before its callback. Frame calls wait in two lists that runFrame() drains without moving time.
 * The coroutine waits are built on these same calls.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <limits>

namespace hn {

Clock::Clock() : m_wallBase(QDateTime::currentDateTimeUtc()) {}

void Clock::setTimeScale(double scale) {
    m_scale = std::max(0.0, scale);
    changed();
}

QDateTime Clock::wallNow() const {
    // Follows real time, so a scale of 0 does not stop it. A base set at real 10 and read at real
    // 12.5 gives the base plus 2500 ms.
    return m_wallBase.addMSecs(static_cast<qint64>((m_real - m_wallBaseReal) * 1000.0));
}

void Clock::setWallNow(const QDateTime& utc) {
    m_wallBase = utc.toUTC();
    m_wallBaseReal = m_real;
}

Clock::TimerId Clock::add(Timer timer) {
    const TimerId id = m_nextId++;
    m_timers.emplace(id, std::move(timer));
    changed();
    return id;
}

Clock::TimerId Clock::after(double seconds, Callback callback, bool scaled) {
    const double base = scaled ? m_scaled : m_real;
    return add({base + std::max(0.0, seconds), 0, scaled, std::move(callback)});
}

Clock::TimerId Clock::every(double interval, Callback callback, double firstDelay, bool scaled) {
    const double base = scaled ? m_scaled : m_real;
    const double delay = firstDelay < 0 ? interval : firstDelay;
    // The 1 ms floor keeps the timer repeating, as an interval of 0 marks a one-shot.
    return add({base + delay, std::max(interval, 1e-3), scaled, std::move(callback)});
}

void Clock::cancel(TimerId id) {
    if (m_timers.erase(id)) changed();
    auto drop = [id](auto& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& e) { return e.first == id; }),
                   list.end());
    };
    drop(m_frame);
    drop(m_endOfFrame);
    // Blanked, not erased, because runBatch() is walking this list by index when a callback
    // cancels a later one.
    for (auto& entry : m_running)
        if (entry.first == id) entry.second = nullptr;
}

Clock::TimerId Clock::onNextFrame(Callback callback) {
    const TimerId id = m_nextId++;
    m_frame.emplace_back(id, std::move(callback));
    changed();
    return id;
}

Clock::TimerId Clock::onEndOfFrame(Callback callback) {
    const TimerId id = m_nextId++;
    m_endOfFrame.emplace_back(id, std::move(callback));
    changed();
    return id;
}

double Clock::nextDueIn() const {
    return dueIn(false);
}
double Clock::nextOneShotDueIn() const {
    return dueIn(true);
}

bool Clock::oneShotDueWithin(double seconds) const {
    for (const auto& [id, t] : m_timers) {
        if (t.interval > 0) continue;
        // At scale 2, 3 real seconds cover 6 scaled ones; at scale 0 a scaled timer cannot come
        // due.
        if (t.scaled ? m_scale > 0 && t.due <= m_scaled + seconds * m_scale : t.due <= m_real + seconds)
            return true;
    }
    return false;
}

double Clock::dueIn(bool oneShotOnly) const {
    double best = std::numeric_limits<double>::infinity();
    for (const auto& [id, t] : m_timers) {
        if (oneShotOnly && t.interval > 0) continue;
        if (t.scaled) {
            if (m_scale <= 0) continue;
            best = std::min(best, (t.due - m_scaled) / m_scale);
        } else {
            best = std::min(best, t.due - m_real);
        }
    }
    // -1 means nothing can come due, while 0 means due now or overdue.
    return best == std::numeric_limits<double>::infinity() ? -1 : std::max(0.0, best);
}

// Fires the earliest timer that falls due by `realLimit`, moving the clock to its due time first.
bool Clock::fireNextDue(double realLimit) {
    TimerId bestId = 0;
    double bestReal = std::numeric_limits<double>::infinity();
    for (const auto& [id, t] : m_timers) {
        double at;
        if (t.scaled) {
            if (m_scale <= 0) continue;
            at = m_real + (t.due - m_scaled) / m_scale;
        } else {
            at = t.due;
        }
        // An overdue timer counts as due now, so real time never runs backwards.
        at = std::max(at, m_real);
        // The strict comparison over ids in rising order lets the timer added first win a tie.
        if (at < bestReal) {
            bestReal = at;
            bestId = id;
        }
    }
    if (!bestId || bestReal > realLimit) return false;
    m_scaled += (bestReal - m_real) * m_scale;
    m_real = bestReal;
    auto it = m_timers.find(bestId);
    // Copied, and the timer rescheduled or erased before the call, because the callback may cancel
    // its own timer.
    Callback callback = it->second.callback;
    if (it->second.interval > 0) {
        it->second.due += it->second.interval;
        const double now = it->second.scaled ? m_scaled : m_real;
        if (it->second.due <= now) it->second.due = now + it->second.interval;
    } else {
        m_timers.erase(it);
    }
    callback();
    return true;
}

void Clock::advance(double realSeconds) {
    const double limit = m_real + std::max(0.0, realSeconds);
    // Picks afresh after each callback, so a timer added by one still fires in this advance if due
    // by the limit.
    while (fireNextDue(limit)) {
    }
    m_scaled += (limit - m_real) * m_scale;
    m_real = limit;
    changed();
}

void Clock::runFrame() {
    ++m_framesRun;
    runBatch(m_frame);
    runBatch(m_endOfFrame);
    changed();
}

void Clock::runBatch(std::vector<std::pair<TimerId, Callback>>& source) {
    // Taken out first, so a callback asking for the next frame waits for the next runFrame()
    // instead of extending this batch.
    m_running = std::move(source);
    source.clear();
    for (std::size_t i = 0; i < m_running.size(); ++i) {
        Callback callback = std::move(m_running[i].second);
        m_running[i].second = nullptr;
        if (callback) callback();
    }
    m_running.clear();
}

void Clock::changed() {
    if (onScheduleChanged) onScheduleChanged();
}

Clock::Wait Clock::wait(double seconds, bool scaled) {
    return Wait(this, Wait::Kind::Seconds, seconds, scaled);
}
Clock::Wait Clock::nextFrame() {
    return Wait(this, Wait::Kind::Frame, 0, true);
}
Clock::Wait Clock::endOfFrame() {
    return Wait(this, Wait::Kind::EndOfFrame, 0, true);
}

void Clock::Wait::await_suspend(std::coroutine_handle<> handle) {
    auto resume = [this, handle] {
        // Cleared before resuming, because the resumed task may destroy this Wait.
        id = 0;
        handle.resume();
    };
    switch (kind) {
    case Kind::Seconds:
        id = clock->after(seconds, resume, scaled);
        break;
    case Kind::Frame:
        id = clock->onNextFrame(resume);
        break;
    case Kind::EndOfFrame:
        id = clock->onEndOfFrame(resume);
        break;
    }
}

int Random::range(int low, int high) {
    if (high <= low) return low;
    // The distribution includes its upper bound, hence high - 1: range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(low, high - 1)(m_engine);
}

float Random::range(float low, float high) {
    if (high <= low) return low;
    return std::uniform_real_distribution<float>(low, high)(m_engine);
}

} // namespace hn
