#pragma once
// The shell of the main screens, shown by both orientations: the race-loading cover with its load
// animation and splash, the configuration load behind it, the splash buttons and their return,
// the splash re-trigger, and the privacy and push-notification consent panel.
#include "core/ConfigurationFeed.h"
#include "core/PropertyNotifier.h"
#include "core/Transition.h"
#include "platform/Task.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace hn {

class AppContext;
class MessagePopUp;
class Pictures;
class UIController;
class WebPageViewer;

class MainScreenPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool raceLoadingShown READ raceLoadingShown NOTIFY raceLoadingShownChanged)
    Q_PROPERTY(bool loadAnimationShown READ loadAnimationShown NOTIFY loadAnimationShownChanged)
    Q_PROPERTY(QString splashKind READ splashKind NOTIFY splashKindChanged)
    Q_PROPERTY(QString splashPicture READ splashPicture NOTIFY splashPictureChanged)
    Q_PROPERTY(QVariantList splashButtons READ splashButtons NOTIFY splashButtonsChanged)
    Q_PROPERTY(bool splashWebBarShown READ splashWebBarShown NOTIFY splashWebBarShownChanged)
    Q_PROPERTY(bool consentShown READ consentShown NOTIFY consentShownChanged)
    Q_PROPERTY(bool consentBackShown READ consentBackShown NOTIFY consentBackShownChanged)
    // The video a splash's play button opened full screen; empty when none is playing.
    Q_PROPERTY(QString splashVideo READ splashVideo NOTIFY splashVideoChanged)

  public:
    MainScreenPresenter(AppContext* context, MessagePopUp* messages, UIController* covers, WebPageViewer* web,
                        Pictures* pictures, QObject* parent = nullptr);
    ~MainScreenPresenter() override;

    // The first activation of the main screens: covers up, then the configuration load.
    void Start();
    Task<void> GetRaceDayCoroutine();

    void BringInRaceLoadingCovPanel();
    void DismissRaceLoadingCovPanel();
    // Counts one race-list (or news) fill towards the splash of the user's group.
    void TriggerSplashScreens();
    // The race list's build after a splash tab action ends the splash.
    bool m_IsSpalshActionCalled = false;
    void RaceListBuilt();

    Q_INVOKABLE void OnSplashSkipBtnPressed();
    Q_INVOKABLE void OnSplashActionBtnPressed(int index);
    Q_INVOKABLE void OnSplashWebViewClose();
    Q_INVOKABLE void CloseSplashVideo();

    void BringInPushAcceptance(bool bringBackBtn, const QString& link, bool isFirstTime);
    void DismissPushAcceptance();
    Q_INVOKABLE void OnPushAcceptanceYESBtnClick();
    Q_INVOKABLE void OnPushAcceptanceNOBtnClick();
    Q_INVOKABLE void OnPushBackBtnClick();

    // The app's life cycle: pausing and quitting write the saved credentials to the encrypted store.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    bool raceLoadingShown() const { return m_IsRaceLoadingCovPanelPresent; }
    bool loadAnimationShown() const { return m_loadAnimation; }
    QString splashKind() const { return m_splashKind; }
    QString splashPicture() const { return m_splashPicture; }
    QVariantList splashButtons() const;
    bool splashWebBarShown() const { return m_splashWebBar; }
    bool consentShown() const { return m_consentShown; }
    bool consentBackShown() const { return m_consentBack; }
    QString splashVideo() const { return m_splashVideo; }

  signals:
    void raceLoadingShownChanged();
    void loadAnimationShownChanged();
    void splashKindChanged();
    void splashPictureChanged();
    void splashButtonsChanged();
    void splashWebBarShownChanged();
    void consentShownChanged();
    void consentBackShownChanged();
    void splashVideoChanged();

  private:
    Task<void> ShowSplash(const ConfigDocument& doc);
    Task<void> LoadCardKey(ConfigDocument doc);
    void ConsentDecision(const std::optional<ConsentItem>& gdpr);
    void ConsentAnswered(bool yes);
    void StoreConsentVersion(const QString& version);
    void FailLoad();
    void SaveCredentials();
    void ClearSplash();

    AppContext* m_context;
    MessagePopUp* m_messages;
    UIController* m_covers;
    WebPageViewer* m_web;
    Pictures* m_pictures;
    Transition m_transition;
    TaskScope m_tasks;
    TaskHandle m_configTask;
    bool m_IsFirstConfigAPICall = false;
    double m_WaitTime = -1;
    bool m_IsRaceLoadingCovPanelPresent = false;
    bool m_loadAnimation = false;
    QString m_splashKind;
    QString m_splashPicture;
    QList<SplashButton> m_buttons;
    bool m_splashWebBar = false;
    QString m_splashVideo;
    // The first race-list fill after a configuration load is counted but starts no new load.
    bool m_fillFromConfigLoad = false;
    bool m_consentShown = false;
    bool m_consentBack = false;
    bool m_IsFirstTime = false;
    QString m_consentVersion; // the statement version the first-time panel asks about
    bool m_termsPresent = false;

  private:
    PropertyNotifier m_notify{this,
                              {"raceLoadingShown", "loadAnimationShown", "splashKind", "splashPicture",
                               "splashButtons", "splashWebBarShown", "consentShown", "consentBackShown",
                               "splashVideo"}};
};

} // namespace hn
