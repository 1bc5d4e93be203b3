#pragma once
// The screens drawn over both 3D scenes: the top menu with its alternating line and tabs, the
// loading cover, the freeze while the device is upright, and the ways out of the scene (the menu,
// the race-card and paddock tabs after a price refresh, the account button and the refresh button).
#include "core/PropertyNotifier.h"
#include "platform/Task.h"
#include "simulation/SceneHost.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <optional>

namespace hn {
class AppContext;
}

namespace hn::sim {

class SceneScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene's wiring")
    Q_PROPERTY(bool landscape READ landscape NOTIFY landscapeChanged)
    Q_PROPERTY(bool turnShown READ turnShown NOTIFY turnShownChanged)
    Q_PROPERTY(bool betting READ betting CONSTANT)
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeTextChanged)
    Q_PROPERTY(QString timeTextPortrait READ timeTextPortrait NOTIFY timeTextPortraitChanged)
    Q_PROPERTY(QString locationText READ locationText NOTIFY locationTextChanged)
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(QString selectorCaption READ selectorCaption NOTIFY selectorCaptionChanged)
    Q_PROPERTY(QString visuCaption READ visuCaption NOTIFY visuCaptionChanged)
    Q_PROPERTY(bool visuShown READ visuShown CONSTANT)
    Q_PROPERTY(bool zelkoAccShown READ zelkoAccShown NOTIFY zelkoAccShownChanged)
    Q_PROPERTY(bool myAccShown READ myAccShown NOTIFY myAccShownChanged)
    Q_PROPERTY(bool refreshShownLandscape READ refreshShownLandscape NOTIFY refreshShownLandscapeChanged)
    Q_PROPERTY(bool refreshShownPortrait READ refreshShownPortrait CONSTANT)
    Q_PROPERTY(bool coverShown READ coverShown NOTIFY coverShownChanged)
    Q_PROPERTY(QString coverCaption READ coverCaption NOTIFY coverCaptionChanged)
    Q_PROPERTY(bool audioPaused READ audioPaused NOTIFY audioChanged)
    Q_PROPERTY(int accountButtonState READ accountButtonState NOTIFY accountButtonStateChanged)

  public:
    SceneScreen(AppContext& context, SceneHost& host, SceneKind kind, QObject* parent = nullptr);
    ~SceneScreen() override;

    // The scene opens: top menu, cover, connectivity probe. `leave` undoes the scene's freeze.
    virtual void open();
    virtual void leave();

    SceneKind kind() const { return m_kind; }
    bool landscape() const;
    // The scene stands still while the phone is upright; the screen asks for it to be turned.
    bool turnShown() const { return m_turnShown; }
    bool betting() const;
    QString timeText() const { return m_timeText; }
    QString timeTextPortrait() const { return m_timeTextPortrait; }
    QString locationText() const { return m_locationText; }
    int tabIndex() const { return m_tabIndex; }
    QString selectorCaption() const { return m_selectorCaption; }
    QString visuCaption() const { return m_visuCaption; }
    bool visuShown() const { return m_kind == SceneKind::Simulation; }
    bool zelkoAccShown() const;
    bool myAccShown() const;
    bool refreshShownLandscape() const;
    bool refreshShownPortrait() const { return true; }
    bool coverShown() const { return m_coverShown; }
    QString coverCaption() const { return m_coverCaption; }
    bool audioPaused() const { return m_audioPaused; }
    int accountButtonState() const { return m_accountState; }
    std::optional<bool> wasSuccess() const { return m_wasSuccess; }
    // The scene's message, drawn by the app's message layer over the scene.
    bool messageShown() const;
    QString messageHeading() const;
    QString messageBody() const;

    // A message whose OK returns to the main screens.
    void showMessage(const QString& heading, const QString& body);
    void messageOkClicked();
    // The app's no-internet panel: in mode 3 its retry starts the app's loading again; otherwise it
    // closes.
    void bringInNoInternetPanel(int mode) { m_host.bringInNoInternetPanel(mode); }

    Q_INVOKABLE void timeClicked();
    Q_INVOKABLE void menuClicked();
    Q_INVOKABLE void runTabClicked();
    Q_INVOKABLE void simTabClicked() {}
    Q_INVOKABLE void visuTabClicked();
    Q_INVOKABLE void shoTabClicked();
    Q_INVOKABLE virtual void refreshClicked() = 0;
    Q_INVOKABLE void accountClicked();

    void bringInLoadingCover(char code);
    void dismissLoadingCover();
    // The end of the silent sign-in that this scene's account button started; false when none was
    // waiting.
    bool signInEnded(bool signedIn);

    // Detail line of a race row: "1m 2f, Good, Cl4".
    static QString detailsLine(const QString& distance, const QString& going, const QString& quality);

    // The bookmaker session check of these screens: the balance, then the nine-minute rule.
    Task<> sessionCheck();
    static constexpr double kSessionMinutes = 9.0;
    static constexpr double kLineInterval = 5.0;

  signals:
    void timeTextChanged();
    void timeTextPortraitChanged();
    void locationTextChanged();
    void tabIndexChanged();
    void selectorCaptionChanged();
    void visuCaptionChanged();
    void zelkoAccShownChanged();
    void myAccShownChanged();
    void refreshShownLandscapeChanged();
    void accountButtonStateChanged();
    void coverShownChanged();
    void coverCaptionChanged();
    void landscapeChanged();
    void turnShownChanged();
    void audioChanged();

  protected:
    // Ends the live race before the scene is left; nothing in the simulation.
    virtual void quitRace() {}
    // While the device is upright the scene stands still and is silent; a user's pause holds.
    virtual bool userPaused() const { return false; }
    void applyOrientation();
    void report(const QString& label);
    // Where a tab leaves for once the prices are read again.
    enum class Leave { MainScreens, Paddock };
    void leaveForTab(int index, const QString& caption, const QString& from, const QString& label, char code,
                     Leave to);
    Task<> priceRefresh(Leave to);
    void openPaddock();
    Task<> accountTask();
    Task<> probe();
    QString category() const;
    QString dataRoot() const;

    AppContext& m_context;
    SceneHost& m_host;
    SceneKind m_kind;
    TaskScope m_tasks;

  private:
    void setUpTopMenu();
    void lowerMessage();
    void alternateLine();

    QString m_title, m_details;
    QString m_timeText, m_timeTextPortrait, m_locationText;
    int m_tabIndex = 1;
    QString m_selectorCaption;
    QString m_visuCaption = QStringLiteral("Live");
    bool m_coverShown = false;
    QString m_coverCaption;
    bool m_audioPaused = false;
    int m_accountState = 0;
    std::optional<bool> m_wasSuccess = false;
    std::uint64_t m_lineTimer = 0, m_blinkTimer = 0;
    bool m_open = false;
    bool m_turnShown = false;
    bool m_signingIn = false;
    bool m_messageRaised = false;

  private:
    hn::PropertyNotifier m_notify{this,
                                  {"timeText", "timeTextPortrait", "locationText", "tabIndex",
                                   "selectorCaption", "visuCaption", "zelkoAccShown", "myAccShown",
                                   "refreshShownLandscape", "accountButtonState", "coverShown",
                                   "coverCaption"}};
};

} // namespace hn::sim
