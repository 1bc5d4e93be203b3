#include "account/LoadingOverlay.h"

namespace hn {

void LoadingOverlay::BringInLoadingAnimation(const QString& head) {
    m_caption = head;
    IsNewUIMngLoadingPresent = true;
    emit changed();
}

void LoadingOverlay::DismissLoadingAnimation() {
    IsNewUIMngLoadingPresent = false;
    emit changed();
}

} // namespace hn
