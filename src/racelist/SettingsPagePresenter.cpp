/*
 * Backs the settings tab: it reads and stores the card preference, reports a changed choice to
 * analytics, and passes the privacy and analytics buttons on to the host. The preference is not
 * cached, so each read goes to the preference store.
 */
#include "racelist/SettingsPagePresenter.h"

#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "racelist/RaceListHost.h"

namespace hn {

namespace {
const QString kStar = QStringLiteral("StarRatingToggle");
const QString kWinChance = QStringLiteral("HoofnoteRateToggle");
const QString kTrueOdds = QStringLiteral("TrueOddsToggle");
} // namespace

SettingsPagePresenter::SettingsPagePresenter(AppContext& context, RaceListHost& host, QObject* parent)
    : QObject(parent), m_context(context), m_host(host) {}

QString SettingsPagePresenter::cardPreference() const {
    const QString stored = m_context.services().prefs->getString(QLatin1String(kKey), kStar);
    // A value from another build shows as the win chance, as the race card draws it.
    if (stored == kStar || stored == kTrueOdds) return stored;
    return kWinChance;
}

void SettingsPagePresenter::CardPreferencesRadioButtonValueChanged(const QString& value) {
    if (value != kStar && value != kWinChance && value != kTrueOdds) return;
    // Read before the write below; afterwards the button turned off could no longer be told.
    const QString before = cardPreference();
    // A stored text that is none of the three reads as the win chance, so choosing the win chance
    // then writes and reports nothing.
    if (value == before) return;
    Preferences& prefs = *m_context.services().prefs;
    if (prefs.getString(QLatin1String(kKey)) != value) prefs.setString(QLatin1String(kKey), value);
    // The button turned off reports its change first, then the one turned on.
    sendEvent(before);
    sendEvent(value);
    emit cardPreferenceChanged();
}

void SettingsPagePresenter::sendEvent(const QString& value) {
    AnalyticsService* analytics = m_context.services().analytics;
    if (!analytics) return;
    // The last branch may stand for the true odds because the caller has already refused values
    // outside the three.
    if (value == kStar)
        analytics->sendEvent(QStringLiteral("Settings_Rating"));
    else if (value == kWinChance)
        analytics->sendEvent(QStringLiteral("Settings_Win Chance"));
    else
        analytics->sendEvent(QStringLiteral("Settings_TrueOdds"));
}

void SettingsPagePresenter::OnSettingsPrivacyStatementBtnClick() {
    m_host.openPrivacyStatement(m_context.data().PrivacyStatementLink);
}

void SettingsPagePresenter::OnSettingsAnalyticsBtnClick() {
    m_host.openAnalyticsSettings();
}

} // namespace hn
