/*
 * Holds the state of one loading cover and one message panel, and emits the single changed()
 * signal after each change of state, so bound QML reads its properties again. The two are
 * independent, so a message can be up while the cover is.
 */
#include "app/wiring/BettingCovers.h"

namespace hn {

QString BettingCovers::caption(QChar code) {
    switch (code.unicode()) {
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

void BettingCovers::showCover(const QString& caption) {
    m_coverShown = true;
    m_caption = caption;
    emit changed();
}

void BettingCovers::dismissCover() {
    if (!m_coverShown) return;
    m_coverShown = false;
    emit changed();
}

void BettingCovers::showMessage(const QString& heading, const QString& text, const QString& okCaption,
                                Action onOk, const QString& actionCaption, Action action) {
    m_messageShown = true;
    m_heading = heading;
    m_message = text;
    m_actionCaption = action ? actionCaption : QString();
    // An empty okCaption is filled by case: "Cancel" when an action gives the panel a second
    // button, "OK" when it stands alone.
    m_ok = !okCaption.isEmpty() ? okCaption : (action ? QStringLiteral("Cancel") : QStringLiteral("OK"));
    m_onOk = std::move(onOk);
    m_action = std::move(action);
    emit changed();
}

void BettingCovers::okClicked() {
    if (!m_messageShown) return;
    m_messageShown = false;
    // The callback is taken out before it runs, so one that calls showMessage() opens a fresh
    // panel whose handlers stay set.
    Action run = std::exchange(m_onOk, {});
    m_action = {};
    emit changed();
    if (run) run();
}

void BettingCovers::actionClicked() {
    if (!m_messageShown || !m_action) return;
    m_messageShown = false;
    Action run = std::exchange(m_action, {});
    m_onOk = {};
    emit changed();
    run();
}

} // namespace hn
