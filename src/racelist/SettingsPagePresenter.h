#pragma once
// The settings tab of the race list: the privacy statement, the analytics choice and the card
// preference, the figure the race card shows per runner, kept under "CardPreference".
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace hn {

class AppContext;
class RaceListHost;

class SettingsPagePresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    // "StarRatingToggle", "HoofnoteRateToggle" or "TrueOddsToggle": the radio button that is on.
    Q_PROPERTY(QString cardPreference READ cardPreference NOTIFY cardPreferenceChanged)

  public:
    static constexpr const char* kKey = "CardPreference";

    SettingsPagePresenter(AppContext& context, RaceListHost& host, QObject* parent = nullptr);

    QString cardPreference() const;
    // A tap on one of the three radio buttons, by the value it carries.
    Q_INVOKABLE void CardPreferencesRadioButtonValueChanged(const QString& value);
    Q_INVOKABLE void OnSettingsPrivacyStatementBtnClick();
    Q_INVOKABLE void OnSettingsAnalyticsBtnClick();

  signals:
    void cardPreferenceChanged();

  private:
    void sendEvent(const QString& value);

    AppContext& m_context;
    RaceListHost& m_host;
};

} // namespace hn
