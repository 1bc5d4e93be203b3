#pragma once
// Keeps the app unsettled for the length of a panel's bring-in or dismissal, then runs what follows.
#include "platform/Activity.h"
#include "platform/Clock.h"

#include <functional>
#include <memory>

namespace hn {

// The views animate panels for this long.
inline constexpr double kTransitionSeconds = 0.25;

class Transition {
  public:
    Transition(Clock* clock, Activity* activity) : m_clock(clock), m_activity(activity) {}
    ~Transition() { cancel(); }
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    // Starts a transition named `what`; `ended` runs when it is over. A new one replaces a running one.
    void run(const QString& what, std::function<void()> ended = {});
    void cancel();
    bool running() const { return m_timer != 0; }

  private:
    Clock* m_clock;
    Activity* m_activity;
    Activity::Token m_token;
    Clock::TimerId m_timer = 0;
};

} // namespace hn
