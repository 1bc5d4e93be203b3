/*
 * Keeps the panel's presence and the chosen option. Each method returns early when nothing would
 * change, so the transition runs and properties are announced only on a real change.
 */
#include "core/FeedbackPanel.h"

namespace hn {

void FeedbackPanel::BringInFeedBackPanel() {
    if (m_IsFeedbackPanelPresent) return;
    m_IsFeedbackPanelPresent = true;
    m_transition.run(QStringLiteral("feedback panel"));
    m_notify.announce();
}

void FeedbackPanel::DismissFeedBackPanel() {
    if (!m_IsFeedbackPanelPresent) return;
    m_IsFeedbackPanelPresent = false;
    m_transition.run(QStringLiteral("feedback panel"));
    m_notify.announce();
}

void FeedbackPanel::ChooseOption(int option) {
    // 0 is accepted as well and takes the choice back.
    if (option < 0 || option > 2 || option == m_option) return;
    m_option = option;
    m_notify.announce();
}

} // namespace hn
