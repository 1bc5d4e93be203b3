#pragma once
// The app-wide overlays shown by both orientations at once: the loading cover with its one-word
// caption (the first dismissal takes it down), the race-off pop-up and the data-privacy panel.
#include "core/PropertyNotifier.h"
#include "core/Transition.h"
#include "platform/Task.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace hn {

class AppContext;
class WebPageViewer;

class UIController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool loadingShown READ loadingShown NOTIFY loadingShownChanged)
    Q_PROPERTY(QString loadingCaption READ loadingCaption NOTIFY loadingCaptionChanged)
    Q_PROPERTY(bool raceOffShown READ raceOffShown NOTIFY raceOffShownChanged)
    Q_PROPERTY(bool privacyShown READ privacyShown NOTIFY privacyShownChanged)
    // The choice the analytics service holds: its button is drawn as chosen, the other as available.
    Q_PROPERTY(bool privacyOptedOut READ privacyOptedOut NOTIFY privacyOptedOutChanged)

  public:
    UIController(Clock* clock, Activity* activity, QObject* parent = nullptr);
    ~UIController() override;
    static UIController* GetInstace();

    static QString captionFor(char code);
    // A cover that is up keeps its caption.
    void BringInLoadingCovPanel(char code);
    void DismissLoadingCovPanel();
    // A new caption for the cover that is up; nothing when none is.
    void RecaptionLoadingCovPanel(char code);

    // What the race-off pop-up and the data-privacy panel reach: the race card, the rating model,
    // the race-list model, the preferences and the analytics service, and the web page.
    void attach(AppContext* context, WebPageViewer* web);

    void BringInRaceOffPopUp();
    void DismissRaceOffPopUp();
    // Reloads the open race card on its Live tab.
    Q_INVOKABLE void RaceOffPopUpWatchLiveClicked();

    void BringInSettingAnalyticsPanel();
    void DismissSettingsAnalyticsPanel();
    Q_INVOKABLE void OnSettingsAnalyticsBackBtnClick();
    Q_INVOKABLE void OnSettingsAnalyticsOptInBtnClick();
    Q_INVOKABLE void OnSettingsAnalyticsOptOutBtnClick();
    Q_INVOKABLE void OnSettingsAnalyticsPrivasyStaBtnClick();
    void OnDataPrivacyStatusReceived(bool optedOut);
    void OnURLReceived(const QString& url);
    void OnFailure(const QString& reason);

    bool loadingShown() const { return m_IsLoadingCovPanelPresent; }
    QString loadingCaption() const { return m_caption; }
    bool raceOffShown() const { return m_IsRaceOffPopUpActive; }
    bool privacyShown() const { return m_privacyShown; }
    bool privacyOptedOut() const { return m_optedOut; }
    // Which page the data-privacy panel has open: none, the service's page (true), the statement (false).
    std::optional<bool> privacyPageOpen() const { return m_IsWebViewOpen; }

  signals:
    void loadingShownChanged();
    void loadingCaptionChanged();
    void raceOffShownChanged();
    void privacyShownChanged();
    void privacyOptedOutChanged();

  private:
    Transition m_transition;
    bool m_IsLoadingCovPanelPresent = false;
    QString m_caption;
    AppContext* m_context = nullptr;
    WebPageViewer* m_web = nullptr;
    TaskScope m_tasks;
    bool m_IsRaceOffPopUpActive = false;
    bool m_privacyShown = false;
    bool m_optedOut = false;
    std::optional<bool> m_IsWebViewOpen;
    void requestPrivacyPage();

  private:
    PropertyNotifier m_notify{
        this, {"loadingShown", "loadingCaption", "raceOffShown", "privacyShown", "privacyOptedOut"}};
};

} // namespace hn
