#pragma once
// The bookmaker account screens as one feature: the top bar and its back routes, the account entry
// buttons with the location gate and the session check, the routing after a silent sign-in, the
// sign-in screen's shell, and the panels it owns. Both orientations show the same state.
#include "account/AccountPanelPresenter.h"
#include "account/ForgotDetailsPresenter.h"
#include "account/LaunchMessagesPresenter.h"
#include "account/LoadingOverlay.h"
#include "account/MessagePanelsPresenter.h"
#include "account/RegistrationPresenter.h"
#include "account/ZelkoTopBarPresenter.h"
#include "core/ports/AccountPort.h"
#include "platform/Task.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace hn {

class AccountHost;
class AppContext;
class SingletonDataClass;
struct Ports;

// The tips button's selection: {horse, odds, outcome id, bookmaker race id} and {race index in the
// current race list or -1, day code, race id}.
struct TipPriceData {
    QStringList strings;
    QList<int> numbers;
};

class AccountController : public QObject, public AccountPort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(ZelkoTopBarPresenter* topBar READ topBar CONSTANT)
    Q_PROPERTY(MessagePanelsPresenter* messages READ messages CONSTANT)
    Q_PROPERTY(AccountPanelPresenter* accountPanel READ accountPanel CONSTANT)
    Q_PROPERTY(ForgotDetailsPresenter* forgot READ forgot CONSTANT)
    Q_PROPERTY(RegistrationPresenter* registration READ registration CONSTANT)
    Q_PROPERTY(LoadingOverlay* overlay READ overlay CONSTANT)
    Q_PROPERTY(ComplianceLinks* compliance READ compliance CONSTANT)

  public:
    AccountController(AppContext& context, AccountHost& host, QObject* parent = nullptr);
    ~AccountController() override;

    ZelkoTopBarPresenter* topBar() { return &m_topBar; }
    MessagePanelsPresenter* messages() { return &m_messages; }
    AccountPanelPresenter* accountPanel() { return &m_accountPanel; }
    ForgotDetailsPresenter* forgot() { return &m_forgot; }
    LaunchMessagesPresenter* launch() { return &m_launch; }
    RegistrationPresenter* registration() { return &m_registration; }
    LoadingOverlay* overlay() { return &m_overlay; }
    ComplianceLinks* compliance() { return &m_compliance; }
    // The click blocker stands in front of the screens behind a form.
    bool clickBlocked() const { return m_clickBlocked; }
    void setClickBlocked(bool blocked);

    AppContext& context() { return m_ctx; }
    AccountHost& host() { return m_host; }
    SingletonDataClass& data();
    Ports& ports();

    // AccountPort
    void SetZelkoTopObject(int backNo, QString heading, QString backColor) override;
    void UnSetZelkoTopObject() override;
    void OnZelkoBackButtonPressed(int no) override;
    Task<void> OnZelkoAccBtnOnRaceTopMenuClicked() override;
    void BringInZelkoSignInPanel() override;
    void DismissZelkoSignInPanel() override;
    bool IsZelkoSignInPanelPresent() const override { return m_IsZelkoSignInPanelPresent; }
    bool IsZelkoTopObjectShown() const override { return m_topBar.shown(); }
    void BringInZelkoAccountPanel() override;
    void DismissZelkoAccountPanel() override;
    void BringInZelkoRegistrationPage() override;
    void BringBetSlipAfterAutoSignIn() override;
    void SignInSilentlyForTip(QStringList texts, QList<int> numbers, QString odds) override;
    void KeepPriceSelection(QString from, QString horseName, QString odds, QString bmOutcomeId) override;
    void BringInZelkoErrorMsgPanel(QString heading, QString message) override;
    void BringInLoadingAnimation(QString heading) override;
    void DismissLoadingAnimation() override;

    // The web page's load failed: pages numbered 15 and 16 then act as their back tap.
    void OnWebPageLoadFailed();

    // Account entry buttons of the race list and of the race card (which also serves the paddock).
    Q_INVOKABLE void OnRaceZelkoAccBtnClicked();
    Q_INVOKABLE void OnRaceZelkoMyAccBtnClicked();
    Q_INVOKABLE void OnRunCondZelkoAccLogBtnClicked();
    Q_INVOKABLE void OnRunCondZelkoMyAccLogBtnClicked();

    // The location gate: false (after the dialog, with the busy flag cleared) when location failed.
    bool passLocationGate();
    // The session check: none when the request did not get through, false when signed out or the
    // session is over, true when it holds. Writes `wasSuccess`.
    Task<std::optional<bool>> Zelko_Account_ForSessionTimeOut() override;
    std::optional<bool> wasSuccess = false;

    // The origin of a silent sign-in and what the price taps kept for the routing.
    QString PriceBtnClickedFrom;
    QString PriceHorseName, PriceOdds, PriceBmOutComeId;
    QString m_TempPriceOdds;
    TipPriceData m_TempPriceDataObj;

    // The app's own registration form, shown and hidden.
    void ShowZelkoRegistrationForm() override;
    // The sign-in form has gone already; its shell follows.
    void BringInZelkoForgotPanel() override;
    void DismissZelkoRegistrationPage();
    Task<void> SendFireAndForgetWhenVisitRegistration(QString page);

    // The bet-slip selection a back route returns to: horse, odds, outcome id.
    struct Selection {
        QString horse, odds, outcomeId;
    };
    Selection betSlipSelection();

    // Bookmaker web pages: the configured page under `key`, or with the test environment on the test
    // site's page (site A under API version 4, site B otherwise).
    QString bookmakerPage(const QString& key, const QString& testPathA, const QString& testPathB);
    QString depositUrl();
    QString openAccountUrl();
    // Leaving every screen for the sign-in form after a registration's sign-in failed.
    void leaveForSignIn();

    // Runs a task owned by the controller.
    void start(const QString& name, Task<void> task);

  private:
    enum class EntryButton { RaceAccount, RaceMyAccount, CardAccount, CardMyAccount };
    Task<void> entryTask(EntryButton which);
    Task<void> routingTask();
    Task<void> tipsRouting();
    void returnToFullResult();
    void returnToRaceList();
    void priceRefresh(char code);
    void silentSignIn(const QString& from);

    AppContext& m_ctx;
    AccountHost& m_host;
    ZelkoTopBarPresenter m_topBar;
    MessagePanelsPresenter m_messages;
    AccountPanelPresenter m_accountPanel;
    ForgotDetailsPresenter m_forgot;
    LaunchMessagesPresenter m_launch;
    RegistrationPresenter m_registration;
    LoadingOverlay m_overlay;
    ComplianceLinks m_compliance;
    bool m_IsZelkoSignInPanelPresent = false;
    bool m_clickBlocked = false;
    BusyFlag::Hold m_entryBusy; // an account button's tap, ended when its entry work ends
    TaskScope m_tasks;
};

} // namespace hn
