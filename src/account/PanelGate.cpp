#include "account/PanelGate.h"

namespace hn {

bool PanelGate::bringIn(std::function<void()> broughtIn) {
    if (m_shown) return false;
    m_shown = true;
    if (m_changed) m_changed();
    m_tasks.stop(m_running);
    m_running = m_tasks.start(m_name, transition(std::move(broughtIn)));
    return true;
}

bool PanelGate::dismiss() {
    if (!m_shown) return false;
    m_shown = false;
    if (m_changed) m_changed();
    m_tasks.stop(m_running);
    m_running = m_tasks.start(m_name, transition({}));
    return true;
}

Task<void> PanelGate::transition(std::function<void()> ended) {
    Activity::Token token = m_activity ? m_activity->begin(m_name) : Activity::Token();
    co_await m_clock->wait(kTransitionSeconds, false);
    token.release();
    // What `ended` starts may flip the panel again; this task is no longer the one to stop.
    m_running = {};
    if (ended) ended();
}

} // namespace hn
