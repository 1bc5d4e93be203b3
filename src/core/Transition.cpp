/*
 * Holds an activity token and a one-shot timer for a transition, and gives both up when it ends or
 * is cancelled.
 */
#include "core/Transition.h"

namespace hn {

void Transition::run(const QString& what, std::function<void()> ended) {
    // The replaced transition's `ended` is dropped and never runs.
    cancel();
    if (m_activity) m_token = m_activity->begin(what);
    // Without a clock the transition ends at once, so `ended` runs before this call returns.
    if (!m_clock) {
        m_token.release();
        if (ended) ended();
        return;
    }
    m_timer = m_clock->after(
        kTransitionSeconds,
        [this, ended = std::move(ended)] {
            // Cleared before `ended`, which therefore sees running() as false and may start
            // another transition.
            m_timer = 0;
            m_token.release();
            if (ended) ended();
        },
        false);
}

void Transition::cancel() {
    if (m_timer && m_clock) m_clock->cancel(m_timer);
    m_timer = 0;
    m_token.release();
}

} // namespace hn
