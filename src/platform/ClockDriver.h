#pragma once
// Drives the Clock from real time on the Qt event loop: a timer armed for the next due call, and
// frames only while something waits for one, so a still screen costs nothing.
#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace hn {

class ClockDriver : public QObject {
    Q_OBJECT
  public:
    explicit ClockDriver(Clock* clock, QObject* parent = nullptr);
    ~ClockDriver() override;
    // Jumps the clock forward, firing what falls due on the way (journeys' `advance`).
    void jump(double seconds);
    // Pauses real time while the app is paused.
    void setPaused(bool paused);

  private:
    void catchUp();
    void rearm();
    Clock* m_clock;
    QElapsedTimer m_elapsed;
    double m_lastReal = 0;
    double m_offset = 0;
    QTimer m_timer;
    QTimer m_frameTimer;
    bool m_paused = false;
    bool m_inTick = false;
};

} // namespace hn
