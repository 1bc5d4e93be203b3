#pragma once
// The shown flag of one panel and its transition: bring-in and dismissal hold an activity token for
// the transition's length on the clock, then report the end, as the view animates the same length.
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/Task.h"

#include <QString>
#include <functional>

namespace hn {

class PanelGate {
  public:
    static constexpr double kTransitionSeconds = 0.25;

    PanelGate(Clock* clock, Activity* activity, QString name, std::function<void()> changed)
        : m_clock(clock), m_activity(activity), m_name(std::move(name)), m_changed(std::move(changed)) {}

    bool shown() const { return m_shown; }
    // False when the panel is already shown; otherwise shows it and calls `broughtIn` at the end.
    bool bringIn(std::function<void()> broughtIn = {});
    // False when the panel is not shown.
    bool dismiss();

  private:
    Task<void> transition(std::function<void()> ended);

    Clock* m_clock;
    Activity* m_activity;
    QString m_name;
    std::function<void()> m_changed;
    bool m_shown = false;
    TaskScope m_tasks;
    TaskHandle m_running;
};

} // namespace hn
