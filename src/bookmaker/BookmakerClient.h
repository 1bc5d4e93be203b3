#pragma once
// The bookmaker client: signs in (by hand, silently, after a registration), keeps the session in the
// shared state, prices and places the slip's bet, reads the history and registers customers. It
// decides every ending and reports it through its signals; the account screens and the bet slip
// draw them.
#include "bookmaker/BookmakerReplies.h"
#include "bookmaker/BookmakerRequests.h"
#include "core/BusyFlag.h"
#include "platform/Http.h"
#include "platform/Task.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace hn {

class SingletonDataClass;
class SecureStore;
class Clock;
class Activity;
class Preferences;

namespace bookmaker {

// One bet as the slip shows it. The slip hands it over whole to be priced, and the client places
// exactly the value that was priced.
struct BetSelection {
    QString horse;
    QString outcomeId;
    QString odds;  // "5/2", "SP" or "-"
    QString stake; // the total of all lines, "20", "20.00" or "£20.00"
    bool eachWay = false;
    bool startingPrice = false;
    bool useOffer = false;
    // The stake without "£", as a number; nothing when it is not one.
    std::optional<double> stakeValue() const;
    bool samePricing(const BetSelection& other) const;
};

// Which sign-in is running: they share one flow and differ in their endings.
enum class SignInKind { Manual, Silent, AfterRegistration };

class BookmakerClient : public QObject {
    Q_OBJECT
  public:
    struct Config {
        Schema schema;
        QString echoUrl;         // the public address echo page
        QString registrationKey; // the account platform's key; the app key when empty
        // What the check of a placement without a readable reply needs: the data service's root
        // (its messages feed gives the server time), the clock of its back-off, and the app's
        // activity, which it holds while it runs. Without a clock the reads follow at once.
        QString dataRoot;
        Clock* clock = nullptr;
        Activity* activity = nullptr;
        // Where the bets shown with a receipt are remembered, so that after a restart the check
        // does not take an earlier bet on the same terms for the one it looks for.
        Preferences* prefs = nullptr;
    };
    BookmakerClient(SingletonDataClass& data, HttpClient& http, SecureStore* store, Config config,
                    QObject* parent = nullptr);
    ~BookmakerClient() override;

    // Sign-in and session.
    void signIn(SignInKind kind, const QString& user, const QString& password);
    // The terms panel's answers after a terms demand.
    void acceptTerms();
    void cancelTerms();
    // `reportFailure`: a refused sign-out says so ("Logout Failure").
    void signOut(bool reportFailure = true);
    // The reply to a balance request that another screen has sent: its balance, the last of the
    // reply's, is kept. False for a failed reply or one without a balance.
    bool keepBalance(const HttpResult& reply);
    // After an in-app page closes: the balance again, silently. Nothing while signed out.
    void refreshBalance();
    bool termsPending() const { return !m_termsLink.isEmpty(); }

    // Pricing and placing. A pricing supersedes any still in flight.
    void priceBet(const BetSelection& bet);
    // Places the bet when it matches the last successful pricing; otherwise prices it again and
    // returns false. Ignored (false) while a placement runs.
    bool placeBet(const BetSelection& bet);
    // The user accepted the bookmaker's new price: the refused bet again, only the price changed.
    bool placeAtNewPrice();
    bool placing() const { return m_placing; }
    const std::optional<BetSelection>& pricedBet() const { return m_priced; }
    // What the bookmaker said of the last successful pricing.
    const Pricing& lastPricing() const { return m_lastPricing; }
    // The return of the last successful pricing at the stake it was asked for.
    const std::optional<double>& lastEstimate() const { return m_lastEstimate; }
    // A placement whose outcome could not be learnt: the same bet is checked, not placed, next time.
    bool hasUnconfirmedBet() const { return m_unconfirmed.has_value(); }
    // A bet refused for a changed price waits to be sent again at `newPrice()`.
    bool hasRefusedBet() const { return m_refused.has_value(); }
    const QString& newPrice() const { return m_newPrice; }

    // Bet history of a date window, written "yyyy-MM-dd+HH:mm:ss".
    void loadHistory(const QString& from, const QString& to, bool isRefresh);
    void loadMoreHistory();

    // A new customer from the registration form's entries; signs in once registered.
    void registerCustomer(const QStringList& data);
    // The test bench's registration: its own address and key, optional custom fields.
    Task<void> registerForBench(QString baseUrl, QString apiKey, Registration registration);

    // The connection message's heading for a failed request.
    static QString connectionHeading(const HttpResult& result) {
        return bookmaker::connectionHeading(result);
    }

    enum class SignInRoute {
        AccountPanel, // a manual sign-in: the account panel
        BetSlip,      // a sign-in asked by the slip: the slip again
        Routed,       // a silent sign-in: where its tap asked to go
        Registered,   // after a registration: the account panel and the welcome screen
    };
    Q_ENUM(SignInRoute)
    enum class HistoryEnding { Shown, More, Refreshed };
    Q_ENUM(HistoryEnding)

  signals:
    // Covers: the letter-coded loading cover, the captioned overlay, and both away.
    void coverRequested(QChar code);
    void overlayRequested(const QString& caption);
    void coversDismissed();
    // The one-button bookmaker panel; its OK signs out under "Session Expired" or "ERROR".
    void messageRequested(const QString& heading, const QString& text);
    // The form's own bookmaker message with its button ("Okay", "Sign In", "Try Again").
    void formMessageRequested(const QString& heading, const QString& text, const QString& button);
    void formErrorRequested(const QString& heading, const QString& text);
    // A plain message of the app's message service, whatever screen is up: a sign-in refused for its
    // address.
    void noticeRequested(const QString& heading, const QString& text);
    // The two-button panel: action 1 deposit, 2 place at the new price.
    void choiceRequested(const QString& heading, const QString& text, int action, const QString& button);
    void noInternetRequested();

    void termsDemanded(const QString& link);
    void termsClosed();
    // The terms request has ended, whatever its outcome: its page closes and the bar over it goes,
    // before the session is asked for.
    void termsSent();
    void signedIn(BookmakerClient::SignInRoute route);
    // A silent sign-in has ended, whether it signed in, failed or handed over to the terms page;
    // it follows the flow's last other signal.
    void silentSignInEnded();
    void signedOut();
    // The account was suspended: signed out, slip and receipt away, the sign-in panel.
    void suspended();

    // The slip: a new estimated return ("£45.00", "-"; empty keeps it hidden), the stake section
    // rebuilt with or without the free-bet offer, the stake and totals emptied.
    void pricingChanged(const QString& estimatedReturn, bool withOffer);
    void stakeCleared();
    void receiptReady();
    // A placement got no reply that says what became of it: the bet history is read to find out.
    void checkingPlacement();

    void historyReady(BookmakerClient::HistoryEnding ending);
    // The first summary page of a history fetch failed; the no-internet panel follows.
    void historyFirstPageFailed();

    void userNameSuggestions(const QStringList& names);
    void verifyEnded();
    void newCustomerNotice();

  private:
    Frame frame();
    LoginTokens loginTokens() const;
    BetSession betSession() const;
    Task<HttpResult> send(HttpRequest request, QString operation);
    void busyDone();
    BusyFlag::Hold m_busy; // a balance read's own, when nothing else held the flag
    void saveCredentials(const QString& user, const QString& password);

    Task<void> signInFlow(SignInKind kind, QString user, QString password);
    Task<void> signInTask(SignInKind kind, QString user, QString password);
    Task<void> termsTask(SignInKind kind);
    Task<void> sessionTask(SignInKind kind);
    Task<void> balanceTask(SignInKind kind);
    void signInFailed(SignInKind kind, const HttpResult* result, bool afterLogin);
    Task<void> signOutTask(bool reportFailure);
    Task<void> refreshBalanceTask();

    Task<void> priceTask(BetSelection bet, std::uint64_t generation);
    void startPlacement(PlaceBody body);
    Task<void> placeTask(PlaceBody body);
    Task<void> receiptTask();
    // The outcome of a placement whose reply was lost or unreadable, from the bet history.
    Task<void> checkTask(PlaceBody body);
    struct HistoryRead {
        bool read = false; // every request of the read was answered
        QString betId;
        std::optional<HistoryBet> found;
    };
    Task<HistoryRead> readRecentBets(PlaceBody body);
    Task<std::optional<QDateTime>> serverTimeTask();
    void acceptFromHistory(const QString& betId, const HistoryBet& bet, const PlaceBody& body);
    Task<void> echoTask();
    void placeFailed(const std::vector<BetError>& errors, const PlaceBody& body);
    void placingEnded();
    void betRequestFailed(const HttpResult& result, Outcome outcome);
    void clearStakeFields();
    PlaceBody placeBody(const BetSelection& bet) const;

    Task<void> historyTask(QString from, QString to, bool isRefresh);
    Task<void> historyDetailTask(bool more, bool isRefresh);
    bool historyFailed(const HttpResult& result);

    Task<void> registerTask(QStringList data);

    SingletonDataClass& m_data;
    HttpClient& m_http;
    SecureStore* m_store;
    Config m_config;
    TaskScope m_tasks;

    QString m_termsLink, m_termsVersion;
    SignInKind m_termsKind = SignInKind::Manual;

    std::uint64_t m_pricing = 0; // the generation of the latest pricing
    TaskHandle m_pricingTask;
    std::optional<BetSelection> m_priced;
    Pricing m_lastPricing;
    std::optional<double> m_lastEstimate;
    bool m_placing = false;
    std::optional<PlaceBody> m_refused; // a bet refused for a changed price
    QString m_newPrice;
    struct Unconfirmed {
        PlaceBody body;
        QString user;
    };
    std::optional<Unconfirmed> m_unconfirmed; // a placement whose outcome is still unknown
    QSet<QString> m_receipted;                // bets shown with a receipt, this run or the last ones
    QStringList m_receiptOrder;               // the same, oldest first, as they are kept in the preferences
};

} // namespace bookmaker
} // namespace hn
