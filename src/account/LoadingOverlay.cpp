/*
 * Both methods change the state before announcing it, so listeners read the new values.
 */
#include "account/LoadingOverlay.h"

namespace hn {

void LoadingOverlay::BringInLoadingAnimation(const QString& head) {
    m_caption = head;
    IsNewUIMngLoadingPresent = true;
    m_notify.announce();
}

void LoadingOverlay::DismissLoadingAnimation() {
    IsNewUIMngLoadingPresent = false;
    m_notify.announce();
}

} // namespace hn
