#include "core/UIController.h"

#include "platform/Log.h"

namespace hn {
namespace {
UIController* instance = nullptr;
}

UIController::UIController(Clock* clock, Activity* activity, QObject* parent)
    : QObject(parent), m_transition(clock, activity) {
    instance = this;
}

UIController::~UIController() {
    if (instance == this) instance = nullptr;
}

UIController* UIController::GetInstace() {
    if (!instance) Log::error(QStringLiteral("UIController instance has not been created yet"));
    return instance;
}

QString UIController::captionFor(char code) {
    switch (code) {
    case 'L':
        return QStringLiteral("Loading");
    case 'C':
        return QStringLiteral("Signing In");
    case 'B':
        return QStringLiteral("Placing Bet");
    case 'S':
        return QStringLiteral("Signing out");
    case 'P':
        return QStringLiteral("Building Paddock");
    default:
        return QStringLiteral("Updating");
    }
}

void UIController::BringInLoadingCovPanel(char code) {
    if (m_IsLoadingCovPanelPresent) return;
    m_caption = captionFor(code);
    m_IsLoadingCovPanelPresent = true;
    m_transition.run(QStringLiteral("loading cover"));
    emit changed();
}

void UIController::DismissLoadingCovPanel() {
    if (!m_IsLoadingCovPanelPresent) return;
    m_caption.clear();
    m_IsLoadingCovPanelPresent = false;
    m_transition.run(QStringLiteral("loading cover"));
    emit changed();
}

} // namespace hn
