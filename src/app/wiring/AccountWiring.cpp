#include "app/wiring/AccountWiring.h"

#include "account/AccountController.h"
#include "account/AccountHost.h"
#include "bookmaker/BookmakerClient.h"
#include "core/AppContext.h"
#include "core/MessagePopUp.h"
#include "core/SingletonDataClass.h"
#include "core/UIController.h"
#include "core/WebPageViewer.h"
#include "core/ports/BookmakerPort.h"
#include "core/ports/Ports.h"
#include "data/RunnerJSON.h"
#include "platform/Log.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Hoofnote_AccountPlugin)

namespace hn {

namespace {

using bookmaker::BookmakerClient;
using bookmaker::SignInKind;

// Forwards to the core's covers, panels and web page and to the bookmaker client; a feature that is
// absent is noted in the log and, where it would have ended the tap, clears the busy flag instead.
class AppAccountHost : public AccountHost {
  public:
    AppAccountHost(AppContext& context, BookmakerClient& client, MessagePopUp& messages, UIController& covers,
                   WebPageViewer& web)
        : m_context(context), m_client(client), m_messages(messages), m_covers(covers), m_web(web) {}

    void BringInLoadingCovPanel(char code) override { m_covers.BringInLoadingCovPanel(code); }
    void DismissLoadingCovPanel() override { m_covers.DismissLoadingCovPanel(); }
    void BringInNoInterntPanel(int mode) override { m_messages.BringInNoInterntPanel(mode); }
    void ShowDialogAppPopUp(QString head, QString body, QString yes, QString no) override {
        m_messages.ShowDialogAppPopUp(head, body, yes, no);
    }
    void Call_WebView(QString url, bool restore) override { m_web.Call_WebView(url, restore); }
    void CloseWebView() override { m_web.CloseWebView(); }
    void CustomEvent(QString, QString) override {}
    void SendAnalyticsEvent(QString name) override {
        if (AnalyticsService* analytics = m_context.services().analytics) analytics->sendEvent(name);
    }
    void SendFireAndForgetRequest(QString page, QString, QString, QString, QString) override {
        note(QStringLiteral("usage ping ") + page);
    }
    void CallZelkoRESTAPI_LogOut() override { m_client.signOut(); }
    // The page's close refreshes the balance (see the wiring's close handler).
    void CallZelkoRESTAPI_AccountBalanceForWebView() override { CloseWebView(); }
    void CallBetPlatformAPI_PlaceBet(QString, QString, QString) override { m_client.placeAtNewPrice(); }
    void AutoSignInLogin(QString user, QString pass) override {
        m_client.signIn(SignInKind::Silent, user, pass);
    }
    void BringInSignInPanel(int) override {
        note(QStringLiteral("sign-in form"));
        m_context.data().EventTriggered = false;
    }
    void DismissSignInPanel() override {}
    void CallZelkoAPI_RegisterUser(QStringList data) override { m_client.registerCustomer(data); }
    void Register_TnCAccept() override { m_client.acceptTerms(); }
    void ClearRegisterTnC() override { m_client.cancelTerms(); }
    void Zelko_logout() override { m_client.signOut(); }
    void CallMVPMessageToGetCurrentTime(bool) override {
        note(QStringLiteral("bet history"));
        m_context.data().EventTriggered = false;
    }
    void DismissBetHistoryPanel() override {}
    QString RunnerHorseName(int index) override { return runner(index, &RunnerJSON::GetHorseName); }
    QString RunnerBmOutcomeId(int index) override { return runner(index, &RunnerJSON::GetBmOutcomeId); }

  private:
    template <typename Getter> QString runner(int index, Getter getter) {
        try {
            RunnerJSON& runners = m_context.runners();
            runners.SetIndex(index);
            return (runners.*getter)().value_or(QString());
        } catch (const std::exception&) {
            return QString();
        }
    }
    static void note(const QString& what) { Log::info(QStringLiteral("Account screens ask for ") + what); }

    AppContext& m_context;
    BookmakerClient& m_client;
    MessagePopUp& m_messages;
    UIController& m_covers;
    WebPageViewer& m_web;
};

// The bookmaker client as the core reaches it, while the client lives with the account screens.
class AppBookmakerPort : public BookmakerPort {
  public:
    AppBookmakerPort(BookmakerClient& client, RegistrationPresenter& form, WebPageViewer& web)
        : m_client(client), m_form(form), m_web(web) {}
    bool IsTermsAndConditionPresent() const override { return m_terms || m_form.termsShown(); }
    void SetTermsAndConditionPresent(bool present) override { m_terms = present; }
    void CallZelkoRESTAPI_Login(QString user, QString pass) override {
        m_client.signIn(SignInKind::Silent, user, pass);
    }
    // The page's close refreshes the balance (see the close handler below).
    void CallZelkoRESTAPI_AccountBalanceForWebView() override { m_web.CloseWebView(); }

  private:
    BookmakerClient& m_client;
    RegistrationPresenter& m_form;
    WebPageViewer& m_web;
    bool m_terms = false;
};

} // namespace

struct AccountWiring::Parts {
    Parts(AppContext& context, MessagePopUp& messages, UIController& covers, WebPageViewer& web)
        : context(context), client(context.data(), *context.services().http, context.services().store,
                                   {{}, context.services().settings->text(QStringLiteral("ipEchoUrl")), {}}),
          host(context, client, messages, covers, web), controller(context, host),
          bookmakerPort(client, *controller.registration(), web) {}
    AppContext& context;
    BookmakerClient client;
    AppAccountHost host;
    AccountController controller;
    AppBookmakerPort bookmakerPort;
};

AccountWiring::AccountWiring(AppContext& context, MessagePopUp& messages, UIController& covers,
                             WebPageViewer& web)
    : m_parts(std::make_unique<Parts>(context, messages, covers, web)) {
    context.ports().account = &m_parts->controller;
    if (!context.ports().bookmaker) context.ports().bookmaker = &m_parts->bookmakerPort;
    // The account platform stands under the bookmaker root ("platform/"); the settings carry no key
    // of its own yet.
    const QString platformRoot = context.services().settings->text(QStringLiteral("bookmakerPlatformRoot"));
    context.data().BetPlatformProdURL =
        platformRoot.isEmpty()
            ? context.services().settings->text(QStringLiteral("bookmakerRoot")) + QStringLiteral("platform/")
            : platformRoot;
    AccountController& account = m_parts->controller;
    BookmakerClient& client = m_parts->client;
    RegistrationPresenter& form = *account.registration();
    QObject* guard = &account;
    using Route = BookmakerClient::SignInRoute;

    QObject::connect(&client, &BookmakerClient::coverRequested, guard,
                     [&covers](QChar code) { covers.BringInLoadingCovPanel(char(code.unicode())); });
    QObject::connect(&client, &BookmakerClient::noInternetRequested, guard,
                     [&messages] { messages.BringInNoInterntPanel(1); });
    QObject::connect(&client, &BookmakerClient::overlayRequested, guard,
                     [&account](const QString& caption) { account.BringInLoadingAnimation(caption); });
    QObject::connect(&client, &BookmakerClient::coversDismissed, guard,
                     [&account] { account.DismissLoadingAnimation(); });
    QObject::connect(&client, &BookmakerClient::messageRequested, guard,
                     [&account](const QString& heading, const QString& text) {
                         account.messages()->BringInZelkoErrorMsgPanel(heading, text);
                     });
    QObject::connect(
        &client, &BookmakerClient::choiceRequested, guard,
        [&account](const QString& heading, const QString& text, int action, const QString& button) {
            account.messages()->BringInZelkoTwoBtnMsgPanel(heading, text, action, button, QString(),
                                                           QString());
        });
    QObject::connect(&client, &BookmakerClient::formMessageRequested, guard,
                     [&form](const QString& heading, const QString& text, const QString& button) {
                         form.BringZelkoErrorResponseMsg(heading, text, button);
                     });
    QObject::connect(
        &client, &BookmakerClient::formErrorRequested, guard,
        [&form](const QString& heading, const QString& text) { form.BringInErrorMessage(heading, text); });
    QObject::connect(&client, &BookmakerClient::userNameSuggestions, guard,
                     [&form](const QStringList& names) { form.ShowUserNameSuggestions(names); });
    QObject::connect(&client, &BookmakerClient::verifyEnded, guard,
                     [&form] { form.DismissVerifyAnimators(); });
    QObject::connect(&client, &BookmakerClient::termsDemanded, guard,
                     [&form](const QString&) { form.BringInTermsAndConditions(); });
    QObject::connect(&client, &BookmakerClient::newCustomerNotice, guard, [&account, &form] {
        account.start(QStringLiteral("SendFireAndForgetRequestRegistration"),
                      form.SendFireAndForgetRequestRegistration());
    });
    QObject::connect(&client, &BookmakerClient::signedOut, guard, [&account] {
        account.DismissZelkoAccountPanel();
        account.SetZelkoTopObject(0, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
        account.BringInZelkoSignInPanel();
    });
    QObject::connect(&client, &BookmakerClient::signedIn, guard, [&account, &form](Route route) {
        account.launch()->DismissLaunchMVPPanel();
        switch (route) {
        case Route::Routed:
            account.BringBetSlipAfterAutoSignIn();
            break;
        case Route::Registered:
            account.SetZelkoTopObject(0, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
            account.DismissZelkoSignInPanel();
            account.BringInZelkoAccountPanel();
            form.BringInRegCompleteAnimators();
            break;
        case Route::AccountPanel:
        case Route::BetSlip:
            account.SetZelkoTopObject(0, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
            account.DismissZelkoSignInPanel();
            account.BringInZelkoAccountPanel();
            break;
        }
        account.accountPanel()->refresh();
    });
}

AccountWiring::~AccountWiring() {
    Ports& ports = m_parts->context.ports();
    if (ports.account == &m_parts->controller) ports.account = nullptr;
    if (ports.bookmaker == &m_parts->bookmakerPort) ports.bookmaker = nullptr;
}

AccountController* AccountWiring::controller() {
    return &m_parts->controller;
}

bookmaker::BookmakerClient* AccountWiring::client() {
    return &m_parts->client;
}

} // namespace hn
