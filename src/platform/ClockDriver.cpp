/*
 * Feeds real time into the clock: each timeout measures what has passed since the last catch-up,
 * advances the clock by it, then rearms the timers for what the clock wants next. Schedule changes
 * made while m_inTick is set are ignored, since a rearm() follows the tick anyway. While paused,
 * catchUp() does nothing and both timers stand still.
 */
#include "platform/ClockDriver.h"

#include <cmath>

namespace hn {

ClockDriver::ClockDriver(Clock* clock, QObject* parent) : QObject(parent), m_clock(clock) {
    m_elapsed.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setInterval(16);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        catchUp();
        rearm();
    });
    connect(&m_frameTimer, &QTimer::timeout, this, [this] {
        catchUp();
        m_inTick = true;
        m_clock->runFrame();
        m_inTick = false;
        rearm();
    });
    m_clock->onScheduleChanged = [this] {
        // Queued, so the timers are set only after the clock call that changed the schedule has
        // returned.
        if (!m_inTick)
            QMetaObject::invokeMethod(
                this, [this] { rearm(); }, Qt::QueuedConnection);
    };
    rearm();
}

ClockDriver::~ClockDriver() {
    m_clock->onScheduleChanged = nullptr;
}

void ClockDriver::catchUp() {
    if (m_paused) return;
    const double real = m_elapsed.nsecsElapsed() / 1e9 + m_offset;
    const double dt = real - m_lastReal;
    m_lastReal = real;
    if (dt <= 0) return;
    m_inTick = true;
    m_clock->advance(dt);
    m_inTick = false;
}

void ClockDriver::jump(double seconds) {
    catchUp();
    m_inTick = true;
    m_clock->advance(seconds);
    m_inTick = false;
    rearm();
}

void ClockDriver::setPaused(bool paused) {
    if (paused == m_paused) return;
    // Must come before the flag changes: catchUp() returns early once paused, and the time up to
    // the pause still counts.
    catchUp();
    m_paused = paused;
    if (!paused) {
        // Real time that passed while paused does not count.
        m_offset = m_lastReal - m_elapsed.nsecsElapsed() / 1e9;
    }
    rearm();
}

void ClockDriver::rearm() {
    if (m_paused) {
        m_timer.stop();
        m_frameTimer.stop();
        return;
    }
    if (m_clock->wantsFrame()) {
        if (!m_frameTimer.isActive()) m_frameTimer.start();
    } else {
        m_frameTimer.stop();
    }
    const double due = m_clock->nextDueIn();
    if (due < 0) {
        m_timer.stop();
    } else {
        // Rounded up: 12.3 ms becomes 13, as 12 would fire before the call is due.
        m_timer.start(int(std::ceil(due * 1000.0)));
    }
}

} // namespace hn
