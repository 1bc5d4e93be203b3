/*
 * Joins the account screens to the rest of the app in both directions. Requests from the
 * controller go out through a host object to the covers, messages, web page, sign-in form and
 * bookmaker client; the web page's and client's signals come back as calls on the controller. The
 * constructor builds both ends, publishes the controller as the account port, then makes the
 * connections, stopping after the web page's when there is no client. The destructor withdraws the
 * port before the controller goes.
 */
#include "app/wiring/AccountWiring.h"

#include "account/AccountController.h"
#include "account/AccountHost.h"
#include "bookmaker/BookmakerClient.h"
#include "bookmaker/SignInPresenter.h"
#include "core/AppContext.h"
#include "core/MessagePopUp.h"
#include "core/SingletonDataClass.h"
#include "core/UIController.h"
#include "core/UsagePing.h"
#include "core/WebPageViewer.h"
#include "core/ports/Ports.h"
#include "data/RunnerJSON.h"
#include "platform/Log.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Hoofnote_AccountPlugin)

namespace hn {

namespace {

using bookmaker::BookmakerClient;
using bookmaker::SignInKind;

// Forwards to the core's covers, panels and web page, to the bookmaker client and to the sign-in
// form; one that is absent (the non-betting edition) is noted in the log and the busy flag cleared.
class AppAccountHost : public AccountHost {
  public:
    AppAccountHost(AppContext& context, BookmakerClient* client, bookmaker::SignInPresenter* form,
                   MessagePopUp& messages, UIController& covers, WebPageViewer& web)
        : m_context(context), m_client(client), m_form(form), m_messages(messages), m_covers(covers),
          m_web(web) {}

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
    void SendFireAndForgetRequest(QString page, QString eventId, QString horseId, QString odds,
                                  QString stake) override {
        m_context.usagePing().Send(page, eventId, horseId, odds, stake);
    }
    void CallZelkoRESTAPI_LogOut() override {
        withClient([](BookmakerClient& c) { c.signOut(); });
    }
    // The page's close refreshes the balance (see the close handler below).
    void CallZelkoRESTAPI_AccountBalanceForWebView() override { CloseWebView(); }
    void AutoSignInLogin(QString user, QString pass) override {
        withClient([&](BookmakerClient& c) { c.signIn(SignInKind::Silent, user, pass); });
    }
    void BringInSignInPanel(int backNo) override {
        if (m_form)
            m_form->BringInSignInPanel(backNo);
        else
            absent(QStringLiteral("sign-in form"));
    }
    void DismissSignInPanel() override {
        // Dismissing a form that does not exist leaves nothing to do, so unlike bringing it in
        // this neither logs nor ends the busy flag.
        if (m_form) m_form->DismissSignInPanel();
    }
    void OnSignInBackBtnPressed() override {
        if (m_form) m_form->backClicked();
    }
    void CallZelkoAPI_RegisterUser(QStringList data) override {
        withClient([&](BookmakerClient& c) { c.registerCustomer(data); });
    }
    void Register_TnCAccept() override {
        withClient([](BookmakerClient& c) { c.acceptTerms(); });
    }
    void ClearRegisterTnC() override {
        withClient([](BookmakerClient& c) { c.cancelTerms(); });
    }
    // The registration message's sign-out says nothing when the bookmaker refuses it.
    void Zelko_logout() override {
        withClient([](BookmakerClient& c) { c.signOut(false); });
    }
    QString RunnerHorseName(int index) override { return runner(index, &RunnerJSON::GetHorseName); }
    QString RunnerBmOutcomeId(int index) override { return runner(index, &RunnerJSON::GetBmOutcomeId); }

  private:
    // The call runs before this returns, which is what lets the callers' lambdas capture their
    // arguments by reference; a call kept for later would need copies.
    template <typename Call> void withClient(Call call) {
        if (m_client)
            call(*m_client);
        else
            absent(QStringLiteral("bookmaker"));
    }
    void absent(const QString& what) {
        note(what);
        m_context.data().EventTriggered.endAny();
    }
    // Points the context's shared runner list at `index` and reads one field through the given
    // member function. The list is not put back afterwards, so code that reads it next must set
    // its own index. A missing value and a standard exception both give an empty string, so a
    // caller cannot tell them apart.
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

    // None of these is owned, so each must outlive the host; only the client and the form may be
    // null.
    AppContext& m_context;
    BookmakerClient* m_client;
    bookmaker::SignInPresenter* m_form;
    MessagePopUp& m_messages;
    UIController& m_covers;
    WebPageViewer& m_web;
};

} // namespace

// Members are built in declaration order: the controller is given a reference to the host, so the
// host has to come first, and it is also destroyed after the controller.
struct AccountWiring::Parts {
    Parts(AppContext& c, MessagePopUp& messages, UIController& covers, WebPageViewer& web,
          BookmakerClient* client, bookmaker::SignInPresenter* form)
        : context(c), host(c, client, form, messages, covers, web), controller(c, host) {}
    AppContext& context;
    AppAccountHost host;
    AccountController controller;
};

AccountWiring::AccountWiring(AppContext& context, MessagePopUp& messages, UIController& covers,
                             WebPageViewer& web, BookmakerClient* clientOrNull,
                             bookmaker::SignInPresenter* signIn)
    : m_parts(std::make_unique<Parts>(context, messages, covers, web, clientOrNull, signIn)) {
    context.ports().account = &m_parts->controller;
    AccountController& account = m_parts->controller;
    // Every connection below uses the controller as its context object, so Qt drops them when it
    // is destroyed and no lambda runs with a dangling reference to it.
    QObject* guard = &account;

    // A page closed by its own bar rather than the bookmaker bar: what back number 10 would do. The
    // terms page of a sign-in reads no balance: the login has no session yet, and the terms go first.
    QObject::connect(&web, &WebPageViewer::closed, guard, [&account, clientOrNull, signIn] {
        // One branch at most runs per close, and an unset flag counts as false. With both flags
        // true, this close clears the sign-up flag and leaves the upgrade flag for the next one;
        // neither branch reads the balance. Clearing the flag keeps a later close from repeating
        // the branch.
        SingletonDataClass& d = account.data();
        if (d.LaunchSignUpClicked.value_or(false)) {
            d.LaunchSignUpClicked = false;
            account.topBar()->UnSetZelkoTopObject();
        } else if (d.NonBettingUpgradeClicked.value_or(false)) {
            d.NonBettingUpgradeClicked = false;
            account.topBar()->UnSetZelkoTopObjectForNonBettingAndroid();
        } else if (account.topBar()->shown() && clientOrNull &&
                   !(signIn && signIn->IsTermsAndConditionPresent())) {
            // Reached only with a client and the bar shown; a null sign-in form counts as having
            // no terms open.
            clientOrNull->refreshBalance();
        }
        account.accountPanel()->refresh();
    });
    // A page that fails to load goes back as its own back tap would, where its number says so.
    QObject::connect(&web, &WebPageViewer::loadFailed, guard, [&account] { account.OnWebPageLoadFailed(); });
    // The port and the page handlers above serve the non-betting edition too; everything below
    // needs a client.
    if (!clientOrNull) return;
    BookmakerClient& client = *clientOrNull;

    context.data().BetPlatformProdURL =
        context.services().settings->text(QStringLiteral("bookmakerPlatformRoot"));

    // The betting wiring hands the client's covers and messages to these screens; they add their own
    // endings: the registration's, the bar and screens after a sign-in or sign-out.
    RegistrationPresenter& form = *account.registration();
    using Route = BookmakerClient::SignInRoute;
    QObject::connect(&client, &BookmakerClient::userNameSuggestions, guard,
                     [&form](const QStringList& names) { form.ShowUserNameSuggestions(names); });
    QObject::connect(&client, &BookmakerClient::verifyEnded, guard,
                     [&form] { form.DismissVerifyAnimators(); });
    QObject::connect(&client, &BookmakerClient::newCustomerNotice, guard, [&account, &form] {
        account.start(QStringLiteral("SendFireAndForgetRequestRegistration"),
                      form.SendFireAndForgetRequestRegistration());
    });
    QObject::connect(&client, &BookmakerClient::signedOut, guard, [&account] {
        account.DismissZelkoAccountPanel();
        account.SetZelkoTopObject(0, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
        account.BringInZelkoSignInPanel();
    });
    // The launch and sign-in panels go on every route; the route then decides the bar. Routed
    // leaves it as it is, BetSlip sets 4 with BET SLIP, and the other two set 0 with MY ACCOUNT.
    // There is no default case, so a newly added route would leave the bar alone until given its
    // own.
    QObject::connect(&client, &BookmakerClient::signedIn, guard, [&account, &form](Route route) {
        account.launch()->DismissLaunchMVPPanel();
        account.DismissZelkoSignInPanel();
        switch (route) {
        case Route::Routed:
            break;
        case Route::BetSlip:
            account.SetZelkoTopObject(4, QStringLiteral("BET SLIP"), QStringLiteral("green"));
            break;
        case Route::Registered:
            account.SetZelkoTopObject(0, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
            form.BringInRegCompleteAnimators();
            break;
        case Route::AccountPanel:
            account.SetZelkoTopObject(0, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
            break;
        }
        account.accountPanel()->refresh();
    });
}

AccountWiring::~AccountWiring() {
    Ports& ports = m_parts->context.ports();
    // The port is cleared only while it still points at this controller, so one installed since by
    // another owner stays. This runs before m_parts is released, and needs the context to be still
    // alive.
    if (ports.account == &m_parts->controller) ports.account = nullptr;
}

AccountController* AccountWiring::controller() {
    return &m_parts->controller;
}

} // namespace hn
