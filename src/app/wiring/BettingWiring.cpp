#include "app/wiring/BettingWiring.h"

#include "account/AccountController.h"
#include "betslip/BetReceiptPresenter.h"
#include "betslip/BetSlipHost.h"
#include "betslip/BetSlipPresenter.h"
#include "betslip/StakeText.h"
#include "betslip/history/BetHistoryHost.h"
#include "betslip/history/BetHistoryPresenter.h"
#include "bookmaker/BookmakerClient.h"
#include "bookmaker/SignInPresenter.h"
#include "core/AppContext.h"
#include "core/MessagePopUp.h"
#include "core/SingletonDataClass.h"
#include "core/UIController.h"
#include "core/UsagePing.h"
#include "core/WebPageViewer.h"
#include "core/ports/BookmakerPort.h"
#include "core/ports/Ports.h"
#include "core/ports/SimulationPort.h"
#include "platform/Activity.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <coroutine>

Q_IMPORT_QML_PLUGIN(Hoofnote_BetSlipPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_BookmakerPlugin)

namespace hn {

using bookmaker::BookmakerClient;
using bookmaker::SignInKind;

namespace {

// The slip's pricing and placing over the bookmaker client. The client reports each ending through
// its signals; while one of the slip's calls runs, those signals become the call's reply instead of
// covers and panels, and the slip decides what the user sees.
class ClientSlipHost : public betslip::BetSlipHost {
  public:
    ClientSlipHost(AppContext& context, BookmakerClient& client, UIController& cover, MessagePopUp& popUps)
        : m_context(context), m_client(client), m_cover(cover), m_popUps(popUps) {}

    std::function<void(const betslip::Message&)> messageShown;

    bool inCall() const { return m_call != Call::None; }

    // What the client said during a call.
    void heard(const QString& heading, const QString& text, int action = 0, const QString& caption = {}) {
        if (!m_message) m_message = betslip::Message{heading, text, action, caption};
        ended();
    }
    void heardCleared() { m_cleared = true; }
    void heardSuspended() {
        m_suspended = true;
        ended();
    }
    void heardPriced() {
        m_priced = true;
        ended();
    }
    // The accepted bet is read as the client announces it: the client clears its bet fields next.
    void heardReceipt() {
        const SingletonDataClass& d = m_context.data();
        m_accepted = {};
        m_accepted.price = d.BetPrice;
        m_accepted.winPlaceRef = d.BetWinPlaceRef;
        m_accepted.stake = d.BetStake;
        m_accepted.payout = d.BetPayOutPotential;
        m_accepted.offerId = d.BetOfferId;
        m_accepted.offerValue = d.BetOffer;
        m_accepted.betId = d.BetId;
        m_accepted.date = d.BetDate;
        m_receipt = true;
        ended();
    }

    Task<betslip::PriceReply> price(betslip::SlipBet bet) override {
        begin(Call::Price);
        m_client.priceBet(selection(bet));
        Waiting waiting{this};
        co_await waiting;
        betslip::PriceReply reply;
        if (m_priced) {
            const bookmaker::Pricing& pricing = m_client.lastPricing();
            reply.kind = betslip::PriceReply::Kind::Priced;
            reply.pricing.betTypeRef = pricing.betTypeRef;
            reply.pricing.ordering = pricing.ordering;
            reply.pricing.lines = pricing.lines;
            // The client's own return of the total the request carried, to the penny as the slip shows
            // it and the placement sends it, not of more decimals typed.
            reply.pricing.estimatedReturn = m_client.lastEstimate();
            if (pricing.offer)
                reply.pricing.offer =
                    betslip::FreeBet{pricing.offer->id, pricing.offer->value, pricing.offer->expiry};
        } else {
            reply.message = m_message.value_or(betslip::Message{});
            if (m_cleared)
                reply.kind = betslip::PriceReply::Kind::Refused;
            else if (reply.message.heading == QLatin1String("Session Expired"))
                reply.kind = betslip::PriceReply::Kind::SessionExpired;
            else
                reply.kind = betslip::PriceReply::Kind::Failed;
        }
        finish();
        co_return reply;
    }

    Task<betslip::PlaceReply> place(betslip::PricedBet bet) override {
        begin(Call::Place);
        // A bet refused for its price goes again whole; any other is placed as it was priced.
        const bool again = m_client.hasRefusedBet() && bet.bet.odds == m_client.newPrice();
        const bool started = again ? m_client.placeAtNewPrice() : m_client.placeBet(selection(bet.bet));
        betslip::PlaceReply reply;
        if (!started) {
            finish();
            reply.message = {QStringLiteral("ERROR"), QStringLiteral("Sorry, Something has gone wrong")};
            co_return reply;
        }
        Waiting waiting{this};
        co_await waiting;
        reply.message = m_message.value_or(betslip::Message{});
        if (m_receipt) {
            reply.kind = betslip::PlaceReply::Kind::Placed;
            reply.accepted = m_accepted;
        } else if (m_suspended) {
            reply.kind = betslip::PlaceReply::Kind::Suspended;
        } else if (reply.message.action == 2) {
            reply.kind = betslip::PlaceReply::Kind::PriceChanged;
            reply.newOdds = m_client.newPrice();
        } else {
            reply.kind = m_cleared ? betslip::PlaceReply::Kind::Refused : betslip::PlaceReply::Kind::Kept;
        }
        finish();
        co_return reply;
    }

    // The account screens' check: a balance request, which also ends a session over 9 minutes old.
    Task<std::optional<bool>> checkSession() override {
        AccountPort* account = m_context.ports().account;
        if (!account) co_return std::optional<bool>(false);
        Task<std::optional<bool>> check = account->Zelko_Account_ForSessionTimeOut();
        co_return co_await check;
    }

    void showCover(char code) override { m_cover.BringInLoadingCovPanel(code); }
    void dismissCover() override { m_cover.DismissLoadingCovPanel(); }
    void showMessage(const betslip::Message& message) override {
        if (messageShown) messageShown(message);
    }
    bool locationRefused() override {
        const LocationService* location = m_context.services().location;
        if (!location || location->status() != LocationService::Status::Failed) return false;
        m_popUps.ShowLocationDialog();
        return true;
    }
    void analytics(const QString& category, const QString& label) override {
        Log::info(QStringLiteral("Analytics: ") + category + QStringLiteral(" / ") + label);
    }
    void usagePing(const QString& page, const QString& eventId, const QString& outcomeId, const QString& odds,
                   const QString& stake) override {
        m_context.usagePing().Send(page, eventId, outcomeId, odds, stake);
    }

  private:
    enum class Call { None, Price, Place };

    // Waits for the client's ending of the running call; a task destroyed while waiting lets go.
    struct Waiting {
        ClientSlipHost* host;
        bool await_ready() const noexcept { return host->m_ended && !host->m_resuming; }
        void await_suspend(std::coroutine_handle<> caller) noexcept {
            host->m_waiter = caller;
            host->m_waiting = this;
        }
        void await_resume() noexcept {}
        ~Waiting() {
            if (host->m_waiting != this) return;
            host->m_waiting = nullptr;
            host->m_waiter = {};
            host->m_call = Call::None;
        }
    };

    bookmaker::BetSelection selection(const betslip::SlipBet& bet) const {
        bookmaker::BetSelection out;
        out.horse = bet.horseName;
        out.outcomeId = bet.outcomeId;
        out.startingPrice = bet.startingPrice;
        out.odds = bet.startingPrice ? QStringLiteral("SP") : bet.odds;
        out.stake = betslip::amountText(bet.total());
        out.eachWay = bet.eachWay;
        out.useOffer = bet.useOffer;
        return out;
    }

    void begin(Call call) {
        m_call = call;
        ++m_id;
        m_message.reset();
        m_cleared = m_suspended = m_priced = m_receipt = m_ended = m_resuming = false;
    }

    void finish() { m_call = Call::None; }

    // A signal may be followed at once by others of the same ending (a refusal, then the stake
    // cleared): the waiting call resumes once they have all arrived.
    void ended() {
        if (m_ended) return;
        m_ended = true;
        m_resuming = true;
        m_resume = m_context.services().activity->begin(QStringLiteral("bookmaker reply"));
        QTimer::singleShot(0, &m_guard, [this, id = m_id] {
            m_resume.release();
            if (id != m_id) return;
            m_resuming = false;
            if (std::coroutine_handle<> waiter = std::exchange(m_waiter, {})) {
                m_waiting = nullptr;
                waiter.resume();
            }
        });
    }

    AppContext& m_context;
    BookmakerClient& m_client;
    UIController& m_cover;
    MessagePopUp& m_popUps;
    QObject m_guard;
    Activity::Token m_resume;
    Call m_call = Call::None;
    std::uint64_t m_id = 0;
    std::coroutine_handle<> m_waiter;
    Waiting* m_waiting = nullptr;
    std::optional<betslip::Message> m_message;
    betslip::AcceptedBet m_accepted;
    bool m_cleared = false, m_suspended = false, m_priced = false, m_receipt = false;
    bool m_ended = false, m_resuming = false;
};

// The core asks the client for the silent sign-in, the balance after a page and the terms panel.
class ClientBookmakerPort : public BookmakerPort {
  public:
    ClientBookmakerPort(BookmakerClient& client, bookmaker::SignInPresenter& form, WebPageViewer& web)
        : m_client(client), m_form(form), m_web(web) {}
    // The consent panel raises the flag for its page's margin only: the sign-in's terms panel stays
    // down.
    bool IsTermsAndConditionPresent() const override {
        return m_consentPage || m_form.IsTermsAndConditionPresent();
    }
    void SetTermsAndConditionPresent(bool present) override { m_consentPage = present; }
    bool TermsBack() override {
        if (!m_form.IsTermsAndConditionPresent()) return false;
        if (m_web.shown())
            m_web.CloseWebView();
        else
            m_form.termsCancelled();
        return true;
    }
    void CallZelkoRESTAPI_Login(QString user, QString pass) override {
        m_client.signIn(SignInKind::Silent, user, pass);
    }
    void CallZelkoRESTAPI_AccountBalanceForWebView() override { m_client.refreshBalance(); }
    bool KeepBalanceReply(const HttpResult& reply) override { return m_client.keepBalance(reply); }

  private:
    BookmakerClient& m_client;
    bookmaker::SignInPresenter& m_form;
    WebPageViewer& m_web;
    bool m_consentPage = false;
};

// What the sign-in form opens around it.
class FormHost : public bookmaker::SignInHost {
  public:
    FormHost(ClientSlipHost& slipHost, WebPageViewer& web) : m_slipHost(slipHost), m_web(web) {}
    void openWebPage(const QString& url, bool restore) override { m_web.Call_WebView(url, restore); }
    void closeWebPage() override { m_web.CloseWebView(); }
    bool locationRefused() override { return m_slipHost.locationRefused(); }
    void analytics(const QString& category, const QString& label) override {
        m_slipHost.analytics(category, label);
    }

  private:
    ClientSlipHost& m_slipHost;
    WebPageViewer& m_web;
};

// What the bet history opens around it: the core's cover, the no-internet panel and the web page.
class AppHistoryHost : public betslip::BetHistoryHost {
  public:
    AppHistoryHost(ClientSlipHost& slipHost, UIController& cover, MessagePopUp& popUps, WebPageViewer& web)
        : m_slipHost(slipHost), m_cover(cover), m_popUps(popUps), m_web(web) {}
    void showCover(char code) override { m_cover.BringInLoadingCovPanel(code); }
    void dismissCover() override { m_cover.DismissLoadingCovPanel(); }
    void showNoInternet(int mode) override { m_popUps.BringInNoInterntPanel(mode); }
    void openWebPage(const QString& url) override { m_web.Call_WebView(url, true); }
    void analytics(const QString& category, const QString& label) override {
        m_slipHost.analytics(category, label);
    }

  private:
    ClientSlipHost& m_slipHost;
    UIController& m_cover;
    MessagePopUp& m_popUps;
    WebPageViewer& m_web;
};

BookmakerClient::Config clientConfig(const AppContext& context) {
    BookmakerClient::Config config;
    if (const Settings* settings = context.services().settings) {
        config.echoUrl = settings->text(QStringLiteral("ipEchoUrl"));
        config.dataRoot = settings->text(QStringLiteral("dataRoot"));
    }
    config.clock = context.services().clock;
    config.activity = context.services().activity;
    config.prefs = context.services().prefs;
    return config;
}

} // namespace

struct BettingWiring::Parts {
    Parts(AppContext& c, UIController& ui, MessagePopUp& popUps, WebPageViewer& web)
        : context(c), cover(ui), popUps(popUps), web(web),
          client(c.data(), *c.services().http, c.services().store, clientConfig(c)),
          slipHost(c, client, ui, popUps), formHost(slipHost, web), historyHost(slipHost, ui, popUps, web),
          form(c, client, formHost), receipt(c, slipHost), slip(c, slipHost, receipt),
          history(c, client, historyHost), bookmakerPort(client, form, web) {}

    AppContext& context;
    UIController& cover;
    MessagePopUp& popUps;
    WebPageViewer& web;
    BookmakerClient client;
    ClientSlipHost slipHost;
    FormHost formHost;
    AppHistoryHost historyHost;
    bookmaker::SignInPresenter form;
    betslip::BetReceiptPresenter receipt;
    betslip::BetSlipPresenter slip;
    betslip::BetHistoryPresenter history;
    ClientBookmakerPort bookmakerPort;
    // The account screens draw the client's messages, overlay and registration panels.
    AccountController* account = nullptr;

    SingletonDataClass& data() { return context.data(); }
    void connectClient();
    void showMessage(const betslip::Message& message);
    void signedOutLocally();
};

// The bookmaker's panels: one button, or Cancel and the action (1 deposit, 2 the refused bet again at
// the new price, 3 sign in again, 4 the bet history). OK under "ERROR" or "Session Expired" signs out.
void BettingWiring::Parts::showMessage(const betslip::Message& message) {
    if (!account) return;
    MessagePanelsPresenter& panels = *account->messages();
    if (message.action == 0)
        panels.BringInZelkoErrorMsgPanel(message.heading, message.message);
    else
        panels.BringInZelkoTwoBtnMsgPanel(message.heading, message.message, message.action, message.caption,
                                          QString(), QString());
}

void BettingWiring::Parts::signedOutLocally() {
    data().ZelkoLogOutClearing();
    slip.DismissBetSlipPanel();
    receipt.DismissBetReceiptPanel();
    history.DismissBetHistoryPanel();
    slip.sessionChanged();
}

void BettingWiring::Parts::connectClient() {
    QObject* to = &slip;
    QObject::connect(&client, &BookmakerClient::coverRequested, to, [this](QChar code) {
        if (!slipHost.inCall()) cover.BringInLoadingCovPanel(char(code.toLatin1()));
    });
    // A placement without a readable reply: the cover stays while the bet history is read.
    QObject::connect(&client, &BookmakerClient::checkingPlacement, to,
                     [this] { cover.RecaptionLoadingCovPanel('K'); });
    QObject::connect(&client, &BookmakerClient::overlayRequested, to, [this](const QString& caption) {
        if (!slipHost.inCall() && account) account->BringInLoadingAnimation(caption);
    });
    QObject::connect(&client, &BookmakerClient::coversDismissed, to, [this] {
        if (slipHost.inCall()) return;
        cover.DismissLoadingCovPanel();
        if (account) account->DismissLoadingAnimation();
    });
    QObject::connect(&client, &BookmakerClient::messageRequested, to,
                     [this](const QString& heading, const QString& text) {
                         if (slipHost.inCall())
                             slipHost.heard(heading, text);
                         else
                             showMessage({heading, text});
                     });
    // The registration form's own panels: its response message (whose button may try again or sign
    // in) and its one-button error.
    QObject::connect(&client, &BookmakerClient::formMessageRequested, to,
                     [this](const QString& heading, const QString& text, const QString& button) {
                         if (account)
                             account->registration()->BringZelkoErrorResponseMsg(heading, text, button);
                     });
    QObject::connect(&client, &BookmakerClient::noticeRequested, to,
                     [this](const QString& heading, const QString& text) {
                         popUps.BringInMessagePanel(heading, text, 0);
                     });
    QObject::connect(&client, &BookmakerClient::formErrorRequested, to,
                     [this](const QString& heading, const QString& text) {
                         if (account) account->registration()->BringInErrorMessage(heading, text);
                     });
    QObject::connect(&client, &BookmakerClient::choiceRequested, to,
                     [this](const QString& heading, const QString& text, int action, const QString& button) {
                         if (slipHost.inCall())
                             slipHost.heard(heading, text, action, button);
                         else
                             showMessage({heading, text, action, button});
                     });
    QObject::connect(&client, &BookmakerClient::stakeCleared, to, [this] {
        if (slipHost.inCall())
            slipHost.heardCleared();
        else
            slip.ClearStakeFields();
    });
    QObject::connect(&client, &BookmakerClient::pricingChanged, to, [this] {
        if (slipHost.inCall()) slipHost.heardPriced();
    });
    QObject::connect(&client, &BookmakerClient::receiptReady, to, [this] {
        if (slipHost.inCall()) slipHost.heardReceipt();
    });
    QObject::connect(&client, &BookmakerClient::suspended, to, [this] {
        if (slipHost.inCall()) {
            slipHost.heardSuspended();
            return;
        }
        slip.DismissBetSlipPanel();
        receipt.DismissBetReceiptPanel();
        history.DismissBetHistoryPanel();
        if (account) account->BringInZelkoSignInPanel();
    });
    // A failed history request ends on the no-internet panel, whose retry only closes it.
    QObject::connect(&client, &BookmakerClient::noInternetRequested, to,
                     [this] { popUps.BringInNoInterntPanel(1); });
    // The terms to accept: the registration's own panel while its form is up, the sign-in form's
    // otherwise; the page opens under either.
    QObject::connect(&client, &BookmakerClient::termsDemanded, to, [this](const QString& link) {
        if (account && account->registration()->shown())
            account->registration()->BringInTermsAndConditions();
        else
            form.BringInTermsAndConditions();
        formHost.openWebPage(link, false);
    });
    QObject::connect(&client, &BookmakerClient::termsClosed, to, [this] {
        form.DismissTermsAndConditions();
        if (account) account->registration()->DismissTermsAndConditions();
    });
    // The bar goes first, so that the page's close is not taken for one by the user, which reads the
    // balance ahead of the session.
    QObject::connect(&client, &BookmakerClient::termsSent, to, [this] {
        if (account) account->topBar()->UnsetZelkoTopObjectOnly();
        formHost.closeWebPage();
    });
    QObject::connect(&client, &BookmakerClient::signedIn, to, [this](BookmakerClient::SignInRoute route) {
        form.DismissSignInPanel();
        slip.sessionChanged();
        switch (route) {
        case BookmakerClient::SignInRoute::BetSlip:
            slip.BringInBetSlipPanelAgain();
            break;
        case BookmakerClient::SignInRoute::Routed:
            // A sign-in that a 3D scene started opens the main screens, and nothing else. Otherwise
            // the routing opens what the sign-in was for, from the selection the account screens keep.
            if (SimulationPort* scenes = context.ports().simulation;
                scenes && scenes->SilentSignInEnded(true))
                break;
            if (account) account->BringBetSlipAfterAutoSignIn();
            break;
        case BookmakerClient::SignInRoute::AccountPanel:
        case BookmakerClient::SignInRoute::Registered:
            if (account) account->BringInZelkoAccountPanel();
            break;
        }
        data().EventTriggered.endAny();
    });
    QObject::connect(&client, &BookmakerClient::signedOut, to, [this] { signedOutLocally(); });
    QObject::connect(&client, &BookmakerClient::silentSignInEnded, to, [this] {
        if (SimulationPort* scenes = context.ports().simulation) scenes->SilentSignInEnded(false);
    });
}

BettingWiring::BettingWiring(AppContext& context, UIController& cover, MessagePopUp& popUps,
                             WebPageViewer& web)
    : m_parts(std::make_unique<Parts>(context, cover, popUps, web)) {
    Parts& p = *m_parts;
    Ports& ports = context.ports();
    ports.bookmaker = &p.bookmakerPort;
    // Earlier folders reach the slip, the receipt and the history through the one port.
    ports.betSlip = &p.history.port(p.slip.port());
    p.slipHost.messageShown = [&p](const betslip::Message& message) { p.showMessage(message); };
    p.connectClient();
}

BettingWiring::~BettingWiring() {
    Ports& ports = m_parts->context.ports();
    ports.bookmaker = nullptr;
    ports.betSlip = nullptr;
}

void BettingWiring::useAccountScreens(AccountController* account) {
    m_parts->account = account;
}

betslip::BetSlipPresenter* BettingWiring::slip() {
    return &m_parts->slip;
}
betslip::BetReceiptPresenter* BettingWiring::receipt() {
    return &m_parts->receipt;
}
betslip::BetHistoryPresenter* BettingWiring::history() {
    return &m_parts->history;
}
bookmaker::SignInPresenter* BettingWiring::signIn() {
    return &m_parts->form;
}
bookmaker::BookmakerClient* BettingWiring::client() {
    return &m_parts->client;
}

} // namespace hn
