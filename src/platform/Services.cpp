/*
 * Answers the app's device requests from local state, without threads or waiting. The push
 * client's requests go through initialise() first, analytics hands its answers to callbacks before
 * the request returns, and the device service turns orientation changes and key presses into
 * signals. Push calls, analytics events and opened URLs are kept in string lists, in call order.
 */
#include "platform/Services.h"

#include "platform/Preferences.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>

namespace hn {

// Only Running fills in a fix; under another forced status lastFix() keeps its earlier value,
// which is all zeros before the first running start.
void LocationService::start() {
    m_status = m_hasForced ? m_forced : Status::Running;
    if (m_status == Status::Running) {
        m_fix.latitude = 51.5;
        m_fix.longitude = -0.12;
        m_fix.timestamp = double(QDateTime::currentSecsSinceEpoch());
    }
}

void LocationService::stop() {
    if (m_status != Status::Failed) m_status = Status::Stopped;
}

// Matches exactly, case included, and leaves *out untouched when it returns false.
bool LocationService::parseStatus(const QString& text, Status* out) {
    static const QList<QPair<QString, Status>> names = {
        {QStringLiteral("stopped"), Status::Stopped},
        {QStringLiteral("initializing"), Status::Initializing},
        {QStringLiteral("running"), Status::Running},
        {QStringLiteral("failed"), Status::Failed}};
    for (const auto& [name, status] : names)
        if (name == text) {
            *out = status;
            return true;
        }
    return false;
}

void PushService::initialise() {
    if (m_initialised) return;
    m_initialised = true;
    m_calls << QStringLiteral("initialise");
}

// Initialises first, so a new client's record reads "initialise", "consent yes" after
// giveConsent(true), and later calls add no second "initialise".
void PushService::giveConsent(bool yes) {
    initialise();
    m_consent = yes;
    m_calls << (yes ? QStringLiteral("consent yes") : QStringLiteral("consent no"));
}

void PushService::setSubscription(bool on) {
    initialise();
    m_subscribed = on;
    m_calls << (on ? QStringLiteral("subscribe") : QStringLiteral("unsubscribe"));
}

bool PushService::hasConsent() {
    initialise();
    return m_consent;
}

void AnalyticsService::sendEvent(const QString& name) {
    m_events << name;
}

void AnalyticsService::requestOptOutStatus(const std::function<void(bool)>& done) const {
    // Without preferences the answer is false: not opted out.
    done(m_prefs && m_prefs->getInt(QStringLiteral("data.optOut"), 0) != 0);
}

void AnalyticsService::requestPrivacyPage(const std::function<void(QString)>& ok,
                                          const std::function<void(QString)>& failed) const {
    if (m_privacyPage.isEmpty())
        failed(QStringLiteral("no data-privacy page"));
    else
        ok(m_privacyPage);
}

void DeviceService::setOrientation(Orientation o) {
    // A repeated value emits nothing; a new one is stored before the signal, so slots already read
    // it.
    if (o == m_orientation) return;
    m_orientation = o;
    emit orientationChanged();
}

void DeviceService::openUrl(const QString& url) {
    m_opened << url;
    if (m_forReal) QDesktopServices::openUrl(QUrl(url));
}

bool DeviceService::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat is skipped, so holding the key down reports one press.
        if (!key->isAutoRepeat() && (key->key() == Qt::Key_Back || key->key() == Qt::Key_Menu)) {
            if (key->key() == Qt::Key_Back)
                emit backPressed();
            else
                emit menuPressed();
            if (m_android) emit quitRequested();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hn
