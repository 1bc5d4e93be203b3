/*
 * Carries the bookmaker's operations: sign-in, balance, pricing, placing, history and
 * registration, with the results told to the screens by signals. Public calls start coroutines on
 * m_tasks; classify sorts the replies, and what they bring goes into the shared
 * SingletonDataClass, from which later requests take their tokens and session. A sign-in therefore
 * comes before betting, and a pricing before a placement, whose body is built from the last
 * pricing. A placement with an unknown outcome is looked up in the bet history rather than sent
 * again.
 */
#include "bookmaker/BookmakerClient.h"

#include "core/BalanceLabel.h"
#include "core/SingletonDataClass.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SecureStore.h"
#include "platform/format/Format.h"

#include <cmath>

namespace hn::bookmaker {
namespace {

const QString kIncorrect = QStringLiteral("Incorrect Details");
const QString kIncorrectText = QStringLiteral("Username or password details are incorrect. Please retry.");
const QString kSignInError = QStringLiteral("Sign In Error");
const QString kSignInErrorText =
    QStringLiteral("Sorry, the was a problem signing you into your new Zelko account. Please try again.");
const QString kSessionExpired = QStringLiteral("Session Expired");
const QString kSessionExpiredText = QStringLiteral("Session has expired. Please log in again");
const QString kUnknownPlacement = QStringLiteral("system error: unknown bet placement error");
const QString kAddressRefused = QStringLiteral("Sign In Unavailable");
const QString kAddressRefusedText = QStringLiteral(
    "Sorry, you cannot sign in right now: the bookmaker's address that the app was given is not "
    "one it trusts. Please try again later.");
// send writes this text into a refused result and refusedAddress matches it, which is how a
// refusal is told from any other request error.
const QString kRefusedReason = QStringLiteral("address refused");

// A request that `send` refused for its address: it never left the app.
bool refusedAddress(const HttpResult& result) {
    return result.state == RequestState::Error && result.error == kRefusedReason && !result.response;
}

const QString kNotPlaced = QStringLiteral("Bet Not Placed");
const QString kNotPlacedText = QStringLiteral("Your bet was not placed. You can place it again.");
const QString kNotConfirmed = QStringLiteral("Bet Not Confirmed");
const QString kNotConfirmedText =
    QStringLiteral("We could not find out whether your bet was placed. It may have been: please check "
                   "your bet history before you bet again.");

// The check of a placement without a readable reply reads the bet history this often, waiting
// longer before each further read: the bookmaker may still be taking the bet.
constexpr double kCheckWaits[] = {0, 1, 2, 4};
// How far back the history is read, and how many bets of it are looked at.
constexpr int kCheckMinutes = 10;
constexpr int kCheckPages = 4;
// Counted anew for each read, and only for bets that have no receipt yet.
constexpr int kCheckDetails = 12;
// Each read's requests give up sooner than others: a bookmaker out of reach should not hold the
// cover for minutes.
constexpr int kCheckTimeoutMs = 10000;
constexpr int kCheckConnectTimeoutMs = 5000;
// The bets shown with a receipt, kept across restarts: enough to cover the minutes the check reads.
const QString kReceiptedKey = QStringLiteral("bookmaker/receiptedBets");
constexpr int kReceiptedKept = 50;

HttpRequest checkRequest(HttpRequest request) {
    request.timeoutMs = kCheckTimeoutMs;
    request.connectTimeoutMs = kCheckConnectTimeoutMs;
    return request;
}

// Whether two placements are one bet: runner, total stake, kind and price.
bool sameBet(const PlaceBody& a, const PlaceBody& b) {
    // The stakes are compared as text, which works because placeBody writes them with two
    // decimals. The fraction counts only at a fixed price: 5/1 and 9/2 are two bets, while two
    // starting-price bets match whatever their fractions hold.
    return a.outcomeId == b.outcomeId && a.eachWay == b.eachWay && a.startingPrice == b.startingPrice &&
           a.stake == b.stake &&
           (a.startingPrice || (a.numerator == b.numerator && a.denominator == b.denominator));
}

QString withoutPound(QString stake) {
    if (stake.contains(QStringLiteral("£"))) stake.remove(0, 1);
    return stake.trimmed();
}

bool sessionGone(const QString& desc) {
    // Both callers ask this only for an error without a sub-error code, where the description is
    // all there is to go by.
    return desc == QLatin1String("Platform Error: RG Session Timer") ||
           desc == QLatin1String("Platform Error: Session Invalid");
}

} // namespace

std::optional<double> BetSelection::stakeValue() const {
    // "£5.00" gives 5. Text that does not parse, and a value that is infinite or not a number,
    // give nothing, so callers can test for a usable stake in one step.
    const std::optional<double> value = hoofnote::format::parseDouble(withoutPound(stake).toStdString());
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

bool BetSelection::samePricing(const BetSelection& other) const {
    // The margin of half a penny makes "5" and "£5.00" the same stake and 5.00 and 5.01 different
    // ones. Two unreadable stakes do not match, as both values must exist. The odds are left out:
    // the pricing request does not carry them either.
    const auto a = stakeValue(), b = other.stakeValue();
    return outcomeId == other.outcomeId && eachWay == other.eachWay && a && b && std::fabs(*a - *b) < 0.005;
}

BookmakerClient::BookmakerClient(SingletonDataClass& data, HttpClient& http, SecureStore* store,
                                 Config config, QObject* parent)
    : QObject(parent), m_data(data), m_http(http), m_store(store), m_config(std::move(config)) {
    // The list keeps the order for dropping the oldest and the set answers lookups, so both must
    // hold the same ids. Skipping empty parts keeps an empty stored text from becoming one empty
    // id.
    if (m_config.prefs) {
        m_receiptOrder = m_config.prefs->getString(kReceiptedKey).split(QLatin1Char(','), Qt::SkipEmptyParts);
        m_receipted = QSet<QString>(m_receiptOrder.begin(), m_receiptOrder.end());
    }
}

BookmakerClient::~BookmakerClient() = default;

Frame BookmakerClient::frame() {
    // Each call uses up a message number, so a frame is made once for each request and not shared
    // between two.
    return Frame{m_data.APIKey, m_data.Content_Type, ++m_data.Message_ID};
}

LoginTokens BookmakerClient::loginTokens() const {
    // Read from the shared data each time rather than kept here, so a sign-in or sign-out counts
    // from the next request on.
    return {m_data.Token(), m_data.Token_Signature, m_data.Username};
}

BetSession BookmakerClient::betSession() const {
    return {m_data.CustomerSessionToken, m_data.CustomerSessionSignature, m_data.ApplicationSessionToken,
            m_data.CustomerId};
}

// Every bookmaker request goes through here: HTTPS only (loopback excepted), to a host the settings
// allow, and the log names the operation, never a body or a header.
Task<HttpResult> BookmakerClient::send(HttpRequest request, QString operation) {
    const bool secure = isAllowedUrl(request.url);
    if (!secure || !m_data.bookmakerHostAllowed(QString::fromUtf8(request.url))) {
        Log::warning(QStringLiteral("Bookmaker %1 refused: %2")
                         .arg(operation, !secure ? QStringLiteral("the address is not HTTPS")
                                                 : QStringLiteral("the settings do not allow its host")));
        HttpResult refused;
        refused.state = RequestState::Error;
        refused.error = kRefusedReason;
        // placeTask relies on this mark: a bet that never went out is reported as failed at once,
        // without reading the history.
        refused.notSent = true;
        co_return refused;
    }
    Log::info(QStringLiteral("Bookmaker %1").arg(operation));
    auto sending = m_http.send(std::move(request));
    HttpResult result = co_await sending;
    co_return result;
}

void BookmakerClient::busyDone() {
    // Works on the shared flag itself and not on a hold, since the hold may be elsewhere: the
    // history presenter, for one, keeps the hold of its taps in its own member.
    m_data.EventTriggered.endAny();
}

void BookmakerClient::saveCredentials(const QString& user, const QString& password) {
    // Without the matching choice the text "null" is written over whatever was saved before, so
    // switching the choice off also removes the old value at the next login.
    m_data.ZelkoSavedUserName = m_data.IsZelkoUserNameSavedSelected ? user : QStringLiteral("null");
    m_data.ZelkoSavedPassword = m_data.IsZelkoPassSavedSelected ? password : QStringLiteral("null");
    // Without a store the values last only as long as the shared data does.
    if (!m_store) return;
    m_store->set(QStringLiteral("ZelkoUserName"), m_data.ZelkoSavedUserName);
    m_store->set(QStringLiteral("ZelkoPassword"), m_data.ZelkoSavedPassword);
    m_store->save();
}

// ---- Sign-in: one flow, three sets of endings ----

void BookmakerClient::signIn(SignInKind kind, const QString& user, const QString& password) {
    if (kind == SignInKind::Manual) emit overlayRequested(QStringLiteral("Signing In"));
    m_tasks.start(QStringLiteral("Login Ex : "), signInFlow(kind, user, password), [this, kind] {
        busyDone();
        emit coversDismissed();
        // signInFlow sends this signal on its last line, which an exception would skip, so the
        // callback sends it too.
        if (kind == SignInKind::Silent) emit silentSignInEnded();
    });
}

Task<void> BookmakerClient::signInFlow(SignInKind kind, QString user, QString password) {
    // The wrapper gives the silent sign-in one common end however signInTask returned.
    // Registration awaits signInTask directly and does not need it.
    Task<void> flow = signInTask(kind, std::move(user), std::move(password));
    co_await flow;
    if (kind == SignInKind::Silent) emit silentSignInEnded();
}

// A step after the login failed, or the login itself when `afterLogin` is false. `result` is the
// failed request; null for a reply that lacked what the step needs.
void BookmakerClient::signInFailed(SignInKind kind, const HttpResult* result, bool afterLogin) {
    const bool transport = result && classify(*result) == Outcome::TransportFailure;
    busyDone();
    // An address the app would not send to is not a connection fault: the user is told which it is.
    if (result && refusedAddress(*result)) {
        // After a login the tokens are already stored, and a failed later step must not leave the
        // user half signed in. The silent sign-in is left out because its callers clear before
        // they come here, where they mean to.
        if (afterLogin && kind != SignInKind::Silent) m_data.ZelkoLogOutClearing();
        if (kind == SignInKind::AfterRegistration)
            emit verifyEnded();
        else
            emit coversDismissed();
        emit noticeRequested(kAddressRefused, kAddressRefusedText);
        return;
    }
    switch (kind) {
    case SignInKind::Manual:
        if (afterLogin) m_data.ZelkoLogOutClearing();
        emit coversDismissed();
        // The manual sign-in has three messages: no connection during the login, a login that was
        // answered but not accepted, and a later step that failed for whatever reason.
        if (!afterLogin && transport)
            emit formMessageRequested(connectionHeading(*result), kCheckConnection, QStringLiteral("Okay"));
        else if (!afterLogin)
            emit formMessageRequested(kIncorrect, kIncorrectText, QStringLiteral("Okay"));
        else
            emit formMessageRequested(kSignInError, kSignInErrorText, QStringLiteral("Okay"));
        break;
    case SignInKind::Silent:
        emit coversDismissed();
        // The silent sign-in looks only at whether the connection failed; afterLogin changes
        // nothing in its messages.
        if (transport)
            emit messageRequested(connectionHeading(*result), kCheckConnection);
        else
            emit messageRequested(kIncorrect, kIncorrectText);
        break;
    case SignInKind::AfterRegistration:
        if (afterLogin) m_data.ZelkoLogOutClearing();
        emit formMessageRequested(kSignInError, kSignInErrorText, QStringLiteral("Sign In"));
        emit verifyEnded();
        break;
    }
}

Task<void> BookmakerClient::signInTask(SignInKind kind, QString user, QString password) {
    HttpRequest request = loginRequest(m_data.SignInUrl, frame(), user, password);
    Task<HttpResult> call = send(std::move(request), QStringLiteral("login"));
    const HttpResult result = co_await call;
    if (classify(result) != Outcome::Reply) {
        signInFailed(kind, &result, false);
        co_return;
    }
    // The manual sign-in wants the login result as the root; the others take the first one.
    const std::optional<LoginReply> login = parseLogin(result.body(), kind == SignInKind::Manual);
    // No usable login in the reply. The null result tells signInFailed that this was no connection
    // fault, so a manual user reads of incorrect details.
    if (!login) {
        signInFailed(kind, nullptr, false);
        co_return;
    }
    // Only a login that gave a token may replace the saved credentials.
    saveCredentials(user, password);
    // Stored before the terms and the session are dealt with, because loginTokens() feeds the
    // requests that follow. Each failure after this line therefore counts as after the login.
    m_data.sessionStore().signIn(login->tokens.token, login->tokens.signature, login->tokens.username);
    if (login->termsDemanded) {
        // A link that cannot be opened leaves no way to show the terms, so the sign-in ends as
        // failed rather than waiting for an answer.
        if (!isWebLink(login->termsLink)) {
            // The silent sign-in's session step has no ending of its own for this: clear as the others do.
            if (kind == SignInKind::Silent) m_data.ZelkoLogOutClearing();
            signInFailed(kind, nullptr, true);
            co_return;
        }
        // Kept for termsTask, which sends link and version back with the acceptance. The sign-in
        // pauses here with its tokens stored; acceptTerms takes it on to the session step and
        // cancelTerms undoes it.
        m_termsLink = login->termsLink;
        m_termsVersion = login->termsVersion;
        // Accepting after a silent sign-in goes on as a manual sign-in.
        m_termsKind = kind == SignInKind::Silent ? SignInKind::Manual : kind;
        // The flag is let go while the user reads the terms, as no request is running.
        busyDone();
        if (kind != SignInKind::AfterRegistration) emit coversDismissed();
        emit termsDemanded(m_termsLink);
        co_return;
    }
    Task<void> session = sessionTask(kind);
    co_await session;
}

void BookmakerClient::acceptTerms() {
    if (!termsPending()) return;
    if (m_termsKind == SignInKind::Manual) emit overlayRequested(QStringLiteral("Signing In"));
    m_tasks.start(QStringLiteral("T n C Exception : "), termsTask(m_termsKind), [this] { busyDone(); });
}

void BookmakerClient::cancelTerms() {
    m_termsLink.clear();
    m_termsVersion.clear();
    // The login stored its tokens before the terms were shown, so declining has to clear them.
    m_data.ZelkoLogOutClearing();
    emit termsClosed();
}

Task<void> BookmakerClient::termsTask(SignInKind kind) {
    HttpRequest request = termsRequest(m_data.SignInUrl, frame(), loginTokens(), m_termsLink, m_termsVersion);
    Task<HttpResult> call = send(std::move(request), QStringLiteral("terms acceptance"));
    const HttpResult result = co_await call;
    // Cleared only now that the request carrying them has been answered, and whether or not it
    // worked: a failed acceptance starts again from a new sign-in.
    m_termsLink.clear();
    m_termsVersion.clear();
    emit termsClosed();
    emit termsSent();
    if (classify(result) != Outcome::Reply) {
        signInFailed(kind, &result, true);
        co_return;
    }
    Task<void> session = sessionTask(kind);
    co_await session;
}

Task<void> BookmakerClient::sessionTask(SignInKind kind) {
    m_data.clear_previousBetValues();
    HttpRequest request = sessionRequest(m_data.BetPlacementSession, frame(), loginTokens());
    Task<HttpResult> call = send(std::move(request), QStringLiteral("bet placement session"));
    const HttpResult result = co_await call;
    // Empty both when no proper reply came and when the reply holds no session; the failure branch
    // tells them apart again by what it passes on.
    const std::optional<BetSession> session =
        classify(result) == Outcome::Reply ? parseSession(result.body()) : std::nullopt;
    if (!session) {
        // The silent sign-in's failures here end the session as the others do.
        if (kind == SignInKind::Silent) m_data.ZelkoLogOutClearing();
        // A null result stands for a reply that lacked the session, so it is not reported as a
        // connection fault.
        signInFailed(kind, classify(result) == Outcome::Reply ? nullptr : &result, true);
        co_return;
    }
    m_data.CustomerSessionToken = session->customerSessionToken;
    m_data.CustomerSessionSignature = session->customerSessionSignature;
    m_data.ApplicationSessionToken = session->applicationSessionToken;
    m_data.CustomerId = session->customerId;
    // Set again after a successful pricing or placement, so it follows the last accepted step and
    // not just the login.
    m_data.LoginTime = m_data.now();
    if (kind == SignInKind::AfterRegistration) emit newCustomerNotice();
    Task<void> balance = balanceTask(kind);
    co_await balance;
}

Task<void> BookmakerClient::balanceTask(SignInKind kind) {
    HttpRequest request = balanceRequest(m_data.WalletBalance, frame(), loginTokens());
    Task<HttpResult> call = send(std::move(request), QStringLiteral("balance"));
    const HttpResult result = co_await call;
    const Outcome outcome = classify(result);
    const bool silent = kind == SignInKind::Silent;
    // The silent sign-in reads any reply, the last balance winning; the others want the first.
    if (outcome == Outcome::TransportFailure || (!silent && outcome == Outcome::ErrorReply)) {
        // For the silent sign-in nothing on this path clears the login: its tokens and bet session
        // stay although the balance could not be fetched.
        signInFailed(kind, &result, !silent);
        co_return;
    }
    const std::optional<Balance> balance = parseBalance(result.body(), silent);
    // A silent sign-in does not need a balance to succeed. When the reply has none, the old figure
    // stays and the flow goes on to signedIn below.
    if (balance) {
        m_data.sessionStore().setBalance(balance->amount, balance->currencyCode);
    } else if (!silent) {
        signInFailed(kind, nullptr, true);
        co_return;
    }
    // Success leaves the busy flag to the screen that comes in.
    switch (kind) {
    case SignInKind::Manual: {
        emit coversDismissed();
        // Read before both flags are cleared, or the route would come out as AccountPanel each
        // time. Clearing them keeps a later sign-in from the account panel from landing in the
        // slip.
        const bool fromSlip = m_data.IsCalledSignInFromBetSlip || m_data.IsCalledSignInFromBetSlipStakeCommit;
        m_data.IsCalledSignInFromBetSlip = false;
        m_data.IsCalledSignInFromBetSlipStakeCommit = false;
        emit signedIn(fromSlip ? SignInRoute::BetSlip : SignInRoute::AccountPanel);
        break;
    }
    case SignInKind::Silent:
        emit coversDismissed();
        emit signedIn(SignInRoute::Routed);
        break;
    case SignInKind::AfterRegistration:
        emit verifyEnded();
        emit signedIn(SignInRoute::Registered);
        break;
    }
}

// ---- Sign-out and balance ----

void BookmakerClient::signOut(bool reportFailure) {
    m_tasks.start(QStringLiteral("Log Out Exception  : "), signOutTask(reportFailure),
                  [this] { busyDone(); });
}

Task<void> BookmakerClient::signOutTask(bool reportFailure) {
    emit coverRequested(QLatin1Char('S'));
    HttpRequest request = logoutRequest(m_data.SignInUrl, frame(), loginTokens());
    Task<HttpResult> call = send(std::move(request), QStringLiteral("logout"));
    const HttpResult result = co_await call;
    emit coversDismissed();
    busyDone();
    // Only status 204 counts as signed out. Any other answer, a 200 included, leaves the login and
    // the priced bet in place and is mentioned only when reportFailure is set.
    if (result.state == RequestState::Done && result.status() == 204) {
        m_data.ZelkoLogOutClearing();
        // Priced and refused bets go with the session. m_unconfirmed stays, since it carries its
        // user name and startPlacement compares that.
        m_priced.reset();
        m_refused.reset();
        emit signedOut();
    } else if (reportFailure) {
        emit messageRequested(QStringLiteral("Logout Failure"),
                              QStringLiteral("Something went wrong when logging out. Please Log out again."));
    }
}

bool BookmakerClient::keepBalance(const HttpResult& reply) {
    // The second argument takes the last balance in the reply. On false the stored balance has not
    // been touched.
    const std::optional<Balance> balance = reply.failed() ? std::nullopt : parseBalance(reply.body(), true);
    if (balance) m_data.sessionStore().setBalance(balance->amount, balance->currencyCode);
    return balance.has_value();
}

void BookmakerClient::refreshBalance() {
    // Without a login there is nothing to ask for, and neither the cover nor the flag is touched.
    if (m_data.Token().isNull()) return;
    // A read started over work in flight joins it rather than taking the flag over.
    if (!m_data.EventTriggered) m_busy = m_data.EventTriggered.hold();
    m_tasks.start(QStringLiteral("Account Deaitl Exception  : "), refreshBalanceTask(), [this] {
        busyDone();
        emit coversDismissed();
    });
}

Task<void> BookmakerClient::refreshBalanceTask() {
    emit coverRequested(QLatin1Char('L'));
    HttpRequest request = balanceRequest(m_data.WalletBalance, frame(), loginTokens());
    Task<HttpResult> call = send(std::move(request), QStringLiteral("balance"));
    const HttpResult result = co_await call;
    // A failure shows no message here: the old balance stays, and the flag and the cover are
    // released all the same.
    if (classify(result) == Outcome::Reply)
        if (const std::optional<Balance> balance = parseBalance(result.body(), true)) {
            m_data.sessionStore().setBalance(balance->amount, balance->currencyCode);
        }
    busyDone();
    emit coversDismissed();
}

// ---- Pricing ----

void BookmakerClient::priceBet(const BetSelection& bet) {
    // A newer pricing makes any earlier one moot: stop it with its request.
    m_tasks.stop(m_pricingTask);
    // Until the new pricing arrives placeBet finds nothing priced, so it cannot place on figures
    // that belong to an earlier stake.
    m_priced.reset();
    // The number travels with the task. With a second pricing started, m_pricing is 2 and a task
    // still carrying 1 knows that it is out of date.
    const std::uint64_t generation = ++m_pricing;
    emit coverRequested(QLatin1Char('U'));
    m_pricingTask =
        m_tasks.start(QStringLiteral("Build Bet Exception   : "), priceTask(bet, generation), [this] {
            busyDone();
            emit coversDismissed();
        });
}

Task<void> BookmakerClient::priceTask(BetSelection bet, std::uint64_t generation) {
    m_data.clear_previousBetValues();
    // The request carries no stake; the figure is used only to work out limits and return from the
    // reply, so an unreadable stake can go on as 0.
    const double stake = bet.stakeValue().value_or(0);
    HttpRequest request = buildBetRequest(m_data.BuildBets, frame(), loginTokens(), betSession(),
                                          m_config.schema, bet.eachWay, bet.outcomeId);
    Task<HttpResult> call = send(std::move(request), QStringLiteral("build bet"));
    const HttpResult result = co_await call;
    // This comes before anything else is done with the reply, so an outdated one touches neither
    // the cover nor the busy flag nor the values of the newer pricing.
    if (generation != m_pricing) co_return;
    const Outcome outcome = classify(result, true);
    if (outcome != Outcome::Reply) {
        betRequestFailed(result, outcome);
        co_return;
    }
    emit coversDismissed();
    const BuildReply reply = parseBuildBet(result.body(), stake);
    if (!reply.errors.empty()) {
        // Only the first error is reported, so one pricing gives one message. placeFailed, in
        // contrast, goes through the list.
        const BetError& error = reply.errors.front();
        if (error.subErrorCode) {
            m_data.betFailureReason = *error.subErrorCode;
            const auto [heading, text] = SingletonDataClass::validateError(*error.subErrorCode);
            emit messageRequested(heading, text);
            clearStakeFields();
        } else if (sessionGone(error.errorDesc)) {
            // The stake stays for after the next sign-in, and so does the busy flag.
            emit messageRequested(kSessionExpired, kSessionExpiredText);
            co_return;
        } else {
            const auto [heading, text] = SingletonDataClass::validateError(kUnknownPlacement);
            emit messageRequested(heading, text);
            clearStakeFields();
        }
        busyDone();
        co_return;
    }
    // Neither errors nor a pricing in the reply: the general message is shown and the stake stays
    // in its field.
    if (!reply.pricing) {
        busyDone();
        const auto [heading, text] = SingletonDataClass::validateError(QStringLiteral("ERROR"));
        emit messageRequested(heading, text);
        co_return;
    }
    const Pricing& pricing = *reply.pricing;
    m_data.BuildBetOutComeRef = pricing.outcomeRef;
    m_data.BetTypeRef = pricing.betTypeRef;
    m_data.BetOrdering = pricing.ordering;
    m_data.BetLineNumbers = pricing.lines;
    m_data.BetMinAllowed = pricing.minAllowed;
    m_data.BetMaxAllowed = pricing.maxAllowed;
    m_data.BetEstimatedReturn = pricing.potential.value_or(0);
    m_data.BetEstimatedReturnForEacyWay = pricing.placePotential.value_or(0);
    if (pricing.offer) {
        m_data.BetOfferId = pricing.offer->id;
        m_data.BetOffer = pricing.offer->value;
        m_data.BetOfferExpiry = pricing.offer->expiry;
    }
    // A rebuilt stake section starts with the offer declined, and without an offer none is used.
    m_data.UserBetOffer = false;
    m_lastEstimate = estimatedReturn(pricing, stake);
    // Stays empty when estimatedReturn has no figure. With SP selected the return is shown as "-",
    // since the price is not fixed yet.
    QString estimate;
    if (m_lastEstimate)
        estimate = m_data.IsZelkoSPSelected ? QStringLiteral("-") : moneyText(*m_lastEstimate);
    // The offer is chosen after the pricing. samePricing does not compare it, and placeBet reads
    // it from the selection it is given and not from m_priced.
    bet.useOffer = false;
    m_priced = bet;
    m_lastPricing = pricing;
    m_data.LoginTime = m_data.now();
    busyDone();
    // Sent last, once the priced bet is stored and the flag is down, so a receiver that acts on it
    // at once finds both in order.
    emit pricingChanged(estimate, pricing.offer.has_value());
}

// A bet request that did not get a reply to read: the connection message, or the "ERROR" panel.
void BookmakerClient::betRequestFailed(const HttpResult& result, Outcome outcome) {
    busyDone();
    emit coversDismissed();
    if (outcome == Outcome::TransportFailure) {
        emit messageRequested(connectionHeading(result), kCheckConnection);
    } else {
        const auto [heading, text] = SingletonDataClass::validateError(QStringLiteral("ERROR"));
        emit messageRequested(heading, text);
    }
}

void BookmakerClient::clearStakeFields() {
    m_data.clear_previousBetValues();
    // Without a priced bet the next tap has to go through priceBet before anything can be placed.
    m_priced.reset();
    emit stakeCleared();
}

// ---- Placing ----

PlaceBody BookmakerClient::placeBody(const BetSelection& bet) const {
    // Joins the selection to m_lastPricing, so it is right only while that pricing belongs to this
    // bet; placeBet makes sure of it with samePricing before calling.
    PlaceBody body;
    const double stake = bet.stakeValue().value_or(0);
    body.stake = QString::fromStdString(hoofnote::format::fixedHalfAway(stake, 2));
    // A stake of 10 over 2 lines gives 5 a line. A line count that does not parse is taken as 1,
    // and a count of 0 leaves the whole stake, which avoids a division by zero.
    const double lines = hoofnote::format::parseDouble(m_lastPricing.lines.toStdString()).value_or(1);
    body.stakePerLine = lines > 0 ? stake / lines : stake;
    body.outcomeId = bet.outcomeId;
    body.eachWay = bet.eachWay;
    // Odds without a slash cannot be split into a fraction and go as starting price. "9/2" is sent
    // as numerator 9 and denominator 2.
    body.startingPrice = bet.startingPrice || bet.odds == QLatin1String("SP") ||
                         bet.odds == QLatin1String("-") || !bet.odds.contains(QLatin1Char('/'));
    if (!body.startingPrice) {
        const int slash = bet.odds.indexOf(QLatin1Char('/'));
        body.numerator = bet.odds.left(slash);
        body.denominator = bet.odds.mid(slash + 1);
        body.guaranteed = m_data.IsBestPriceAvailable;
    }
    body.betTypeRef = m_lastPricing.betTypeRef;
    body.lines = m_lastPricing.lines;
    body.ordering = m_lastPricing.ordering;
    // Wanting the offer is not enough: the last pricing must have brought one, as its id and value
    // are read from there.
    body.useOffer = bet.useOffer && m_lastPricing.offer.has_value();
    if (body.useOffer) {
        body.offerId = m_lastPricing.offer->id;
        body.offerValue = m_lastPricing.offer->value;
    }
    body.horse = bet.horse;
    return body;
}

bool BookmakerClient::placeBet(const BetSelection& bet) {
    if (m_placing) return false;
    // A selection that differs from the priced one is priced instead of placed. Changing £5 to £10
    // therefore takes one tap to price and another to place, and false tells the caller that
    // nothing has been sent.
    if (!m_priced || !m_priced->samePricing(bet) || !bet.stakeValue()) {
        priceBet(bet);
        return false;
    }
    // An ordinary placement ends the chance to accept an earlier changed price.
    m_refused.reset();
    startPlacement(placeBody(bet));
    return true;
}

bool BookmakerClient::placeAtNewPrice() {
    if (m_placing || !m_refused) return false;
    PlaceBody body = *m_refused;
    // Taken out before sending, so one acceptance gives one bet. The kept body must be complete in
    // itself, because placeFailed has dropped m_priced by now.
    m_refused.reset();
    const int slash = m_newPrice.indexOf(QLatin1Char('/'));
    body.startingPrice = false;
    body.numerator = m_newPrice.left(slash);
    body.denominator = m_newPrice.mid(slash + 1);
    startPlacement(std::move(body));
    return true;
}

// Every placement starts here. A bet whose last placement has no known outcome is not sent again:
// the history is read first, and only a bet found not placed may be placed by the next tap.
void BookmakerClient::startPlacement(PlaceBody body) {
    // Stays set across all the awaits of the placement, so further taps get false from placeBet
    // and placeAtNewPrice until placingEnded.
    m_placing = true;
    emit coverRequested(QLatin1Char('B'));
    // Both the user and the bet must match. The same selection with another stake, or from another
    // account, goes straight to placeTask.
    const bool unconfirmed =
        m_unconfirmed && m_unconfirmed->user == m_data.Username && sameBet(m_unconfirmed->body, body);
    Task<void> task = unconfirmed ? checkTask(std::move(body)) : placeTask(std::move(body));
    m_tasks.start(QStringLiteral("Place Bet exception  : "), std::move(task), [this] {
        busyDone();
        emit coversDismissed();
        placingEnded();
    });
}

void BookmakerClient::placingEnded() {
    // The ways out of placeTask, checkTask and receiptTask all come here. One that did not would
    // leave placing blocked for as long as this client lives.
    m_placing = false;
}

Task<void> BookmakerClient::echoTask() {
    // A failed echo shows nothing: the last known address goes with the bet.
    HttpRequest request = HttpRequest::get(m_config.echoUrl.toUtf8());
    // Goes to m_http directly: this is not a bookmaker request, and send would hold it to the
    // hosts allowed for the bookmaker.
    auto sending = m_http.send(std::move(request));
    const HttpResult result = co_await sending;
    if (classify(result) != Outcome::Reply) co_return;
    if (const std::optional<QString> address = parseEcho(result.body())) m_data.ZelkoVPNServerIP = *address;
}

Task<void> BookmakerClient::placeTask(PlaceBody body) {
    // Awaited before the body is written, because the address it may bring is part of the XML made
    // below. Test data and an empty echo URL skip it.
    if (!m_data.UseTestZelkoData && !m_config.echoUrl.isEmpty()) {
        Task<void> echo = echoTask();
        co_await echo;
    }
    body.clientAddress = m_data.ZelkoVPNServerIP;
    const QByteArray xml = placeBetBody(body, m_data.CustomerId, m_config.schema);
    HttpRequest request = placeBetRequest(m_data.PlaceBets, frame(), loginTokens(), betSession(), xml);
    Task<HttpResult> call = send(std::move(request), QStringLiteral("place bet"));
    const HttpResult result = co_await call;
    const Outcome outcome = classify(result, true);
    // Only a request known not to have left the app may be reported as a plain failure. One that
    // may have gone out has to be looked up first.
    if (outcome == Outcome::TransportFailure && result.notSent) {
        betRequestFailed(result, outcome);
        placingEnded();
        co_return;
    }
    // The body went out and no reply says what became of it: the bookmaker may have taken the bet.
    const PlaceReply reply =
        outcome == Outcome::Reply && result.status() < 500 ? parsePlaceBet(result.body()) : PlaceReply{};
    // checkTask takes over the flag, the cover and the end of the placement, so this returns
    // without touching them. The bet itself is not sent a second time.
    if (reply.kind == PlaceReply::Kind::Malformed) {
        Task<void> check = checkTask(std::move(body));
        co_await check;
        co_return;
    }
    busyDone();
    if (reply.kind != PlaceReply::Kind::Placed) {
        emit coversDismissed();
        switch (reply.kind) {
        case PlaceReply::Kind::StakeTooLow:
            emit messageRequested(QStringLiteral("Stake too low"),
                                  QStringLiteral("The minimum stake for this race is ") + reply.minAllowed);
            clearStakeFields();
            break;
        case PlaceReply::Kind::Errors:
            placeFailed(reply.errors, body);
            break;
        // An answer without a bet is treated as an expired session. The stake is not cleared,
        // unlike after a stake that is too low.
        case PlaceReply::Kind::NoBet:
            emit messageRequested(kSessionExpired, kSessionExpiredText);
            break;
        case PlaceReply::Kind::Rejected:
            emit messageRequested(
                QStringLiteral("Bet Rejected"),
                QStringLiteral("Sorry, this bet has been rejected because the stake is too high"));
            break;
        // Neither kind reaches this switch, as one returned earlier and the other is excluded by
        // the test above; they are listed so that each kind has a case.
        case PlaceReply::Kind::Malformed:
        case PlaceReply::Kind::Placed:
            emit messageRequested(QStringLiteral("ERROR"), QStringLiteral("Sorry, Something has gone wrong"));
            break;
        }
        placingEnded();
        co_return;
    }

    const PlacedBet& bet = reply.bet;
    // The bookmaker has taken a bet, so an earlier one with an open outcome is no longer held back
    // for checking.
    m_unconfirmed.reset();
    m_data.BetReceipt = bet.receipt;
    m_data.BetDate = bet.timeStamp;
    m_data.BetId = bet.id;
    // The offer counts as used only when the reply names the very id that was offered. A missing
    // or different id sets the receipt's offer back to "0" and "0.00".
    if (!bet.freebetId || *bet.freebetId != m_data.BetOfferId) {
        m_data.UserBetOffer = false;
        m_data.BetOfferId = QStringLiteral("0");
        m_data.BetOffer = QStringLiteral("0.00");
        m_data.BetOfferExpiry = QLatin1String("");
    }
    m_data.BetStake = bet.stake;
    m_data.BetPayOutPotential = bet.payoutPotential;
    m_data.BetPrice = bet.price;
    m_data.BetWinPlaceRef = bet.winPlaceRef;
    m_data.IsZelkoEachWaySelected = false;
    m_data.LoginTime = m_data.now();
    // receiptTask remembers bets by their id, so a reply without one ends in a message instead of
    // a receipt.
    if (bet.id.isEmpty()) {
        emit coversDismissed();
        emit messageRequested(QStringLiteral("ERROR"), QStringLiteral("Sorry, Something has gone wrong"));
        placingEnded();
        co_return;
    }
    Log::info(QStringLiteral("Bookmaker bet placed"));
    Task<void> receipt = receiptTask();
    co_await receipt;
}

// The balance after the bet; when it cannot be read the receipt still comes, with the old balance.
Task<void> BookmakerClient::receiptTask() {
    // Written down before the balance is requested, so the bet is already known if the app closes
    // meanwhile. A later check skips known ids and does not take this bet for a newer one just
    // like it.
    if (!m_receipted.contains(m_data.BetId)) {
        m_receipted.insert(m_data.BetId);
        m_receiptOrder << m_data.BetId;
        // The 51st id pushes out the oldest, from the list and the set together.
        while (m_receiptOrder.size() > kReceiptedKept)
            m_receipted.remove(m_receiptOrder.takeFirst());
        if (m_config.prefs) {
            m_config.prefs->setString(kReceiptedKey, m_receiptOrder.join(QLatin1Char(',')));
            m_config.prefs->save();
        }
    }
    HttpRequest balance = balanceRequest(m_data.WalletBalance, frame(), loginTokens());
    Task<HttpResult> reload = send(std::move(balance), QStringLiteral("balance"));
    const HttpResult balanceResult = co_await reload;
    // An error reply is still searched for a balance; only a transport failure is passed over.
    if (classify(balanceResult) != Outcome::TransportFailure)
        if (const std::optional<Balance> amount = parseBalance(balanceResult.body(), true)) {
            m_data.sessionStore().setBalance(amount->amount, amount->currencyCode);
        }
    emit coversDismissed();
    emit receiptReady();
    clearStakeFields();
    // Comes after the signals, so that a tap handled while they are being delivered cannot start a
    // second placement.
    placingEnded();
}

void BookmakerClient::placeFailed(const std::vector<BetError>& errors, const PlaceBody& body) {
    for (const BetError& error : errors) {
        // An error without a code ends the whole report, while those with a code are handled one
        // after another.
        if (!error.subErrorCode) {
            if (sessionGone(error.errorDesc)) {
                emit messageRequested(kSessionExpired, kSessionExpiredText);
            } else {
                const auto [heading, text] = SingletonDataClass::validateError(kUnknownPlacement);
                emit messageRequested(heading, text);
                clearStakeFields();
            }
            return;
        }
        const QString& code = *error.subErrorCode;
        m_data.betFailureReason = code;
        if (code == QLatin1String("INSUFFICIENT_FUNDS")) {
            const auto [heading, text] = SingletonDataClass::validateError(code);
            emit choiceRequested(heading, text, 1, QStringLiteral("Deposit"));
        } else if (code == QLatin1String("PRICE_CHANGED")) {
            // Kept whole: accepting sends this very bet again at the new price.
            m_refused = body;
            // 9 and 2 become "9/2", which is shown to the user and split at the slash again by
            // placeAtNewPrice.
            m_newPrice = error.priceNum + QLatin1Char('/') + error.priceDen;
            emit choiceRequested(QStringLiteral("Price Change"),
                                 QStringLiteral("The price for your selection has changed to [") +
                                     m_newPrice + QStringLiteral("]. Accept new price and place bet?"),
                                 2, QStringLiteral("Place Bet"));
        } else if (code == kUnknownPlacement) {
            // When this text arrives as the code itself, the login is cleared and the screens are
            // told of a suspension. The same text passed to validateError above only picks a
            // message.
            m_data.ZelkoLogOutClearing();
            const auto [heading, text] = SingletonDataClass::validateError(code);
            emit messageRequested(heading, text);
            emit suspended();
        } else {
            const auto [heading, text] = SingletonDataClass::validateError(code);
            emit messageRequested(heading, text);
        }
        // This drops m_priced but not m_refused, so a changed price can still be accepted after
        // the stake field has emptied.
        clearStakeFields();
    }
}

// ---- The check of a placement without a readable reply ----

Task<void> BookmakerClient::checkTask(PlaceBody body) {
    Log::info(QStringLiteral("Bookmaker placement outcome unknown: reading the bet history"));
    emit checkingPlacement();
    Activity::Token busy;
    if (m_config.activity) busy = m_config.activity->begin(QStringLiteral("bet check"));
    // Separates a history that was read without finding the bet from one that could not be read.
    // One completed read is enough to set it.
    bool anyRead = false;
    // Four reads at most, after waits of 0, 1, 2 and 4 seconds, so up to 7 seconds go by in
    // waiting besides the requests. Without a clock the reads follow each other directly.
    for (const double wait : kCheckWaits) {
        if (wait > 0 && m_config.clock) co_await m_config.clock->wait(wait, false);
        Task<HistoryRead> reading = readRecentBets(body);
        const HistoryRead read = co_await reading;
        anyRead = anyRead || read.read;
        if (read.found) {
            Log::info(QStringLiteral("Bookmaker bet found in the history"));
            // Must come before receiptTask, which takes the id it remembers from m_data.BetId.
            acceptFromHistory(read.betId, *read.found, body);
            Task<void> receipt = receiptTask();
            co_await receipt;
            co_return;
        }
    }
    busyDone();
    emit coversDismissed();
    if (anyRead) {
        // The bookmaker answered and holds no such bet: the slip stays as it was, to be placed again.
        m_unconfirmed.reset();
        emit messageRequested(kNotPlaced, kNotPlacedText);
    } else {
        // Keeps the bet with its user, so the next tap on the same bet comes back to this check
        // instead of sending it again.
        m_unconfirmed = Unconfirmed{body, m_data.Username};
        emit choiceRequested(kNotConfirmed, kNotConfirmedText, 4, QStringLiteral("Bet History"));
    }
    placingEnded();
}

Task<std::optional<QDateTime>> BookmakerClient::serverTimeTask() {
    // Without a data root there is no server time, so no read can complete and the check ends with
    // the bet unconfirmed.
    if (m_config.dataRoot.isEmpty()) co_return std::nullopt;
    const QString version =
        m_data.IsAndroidNonBetting ? QStringLiteral("version/4-nb/") : QStringLiteral("version/4/");
    const QString url = m_config.dataRoot + version + QStringLiteral("quorvel/messages/lists/") +
                        QString::number(m_data.m_RaceDayCode);
    HttpRequest request = checkRequest(HttpRequest::get(url.toUtf8()));
    request.header("Accept", "application/json");
    auto sending = m_http.send(std::move(request));
    const HttpResult result = co_await sending;
    if (result.failed()) co_return std::nullopt;
    co_return parseServerTime(result.body());
}

// The history screen's own requests over the last minutes, by the server's clock: the summaries,
// then the details of the bets this run has not yet shown a receipt for, until one is the bet.
Task<BookmakerClient::HistoryRead> BookmakerClient::readRecentBets(PlaceBody body) {
    HistoryRead read;
    Task<std::optional<QDateTime>> timing = serverTimeTask();
    const std::optional<QDateTime> server = co_await timing;
    // read.read is still false here, which the caller takes as unknown and not as absent. The same
    // goes for each early return below that has found nothing.
    if (!server) co_return read;
    // The window ends a minute after the server's time, so a bet taken while this runs still falls
    // inside. At 13:06:00 it reaches from 12:57:00 to 13:07:00.
    const QDateTime to = server->addSecs(60);
    const QDateTime from = to.addSecs(-60 * kCheckMinutes);
    // The request wants a plus sign between date and time. `since` has a space there, the way the
    // history writes its dates, and goes to isPlacedBet.
    const QString pattern = QStringLiteral("yyyy-MM-dd+HH:mm:ss");
    const QString since = from.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));

    QStringList ids;
    QString pageToken;
    // Ends at the first page without a token and after four pages at the latest.
    for (int page = 0; page < kCheckPages; ++page) {
        HttpRequest request =
            checkRequest(historyRequest(m_data.BetHistory, frame(), loginTokens(), from.toString(pattern),
                                        to.toString(pattern), pageToken));
        Task<HttpResult> call = send(std::move(request), QStringLiteral("bet check"));
        const HttpResult result = co_await call;
        // One failed page makes the whole read count as not done, even if earlier pages came
        // through, because the bet could be on the missing one.
        if (classify(result) != Outcome::Reply || result.status() != 200) co_return read;
        const SummaryPage summaries = parseSummaryPage(result.body());
        if (summaries.malformed) co_return read;
        ids << summaries.ids;
        if (summaries.pageToken.isEmpty()) break;
        pageToken = summaries.pageToken;
    }
    int looked = 0;
    for (const QString& id : ids) {
        // Skipped before counting: with 3 receipted bets and 14 others, the details of 12 others
        // are requested.
        if (m_receipted.contains(id)) continue;
        if (++looked > kCheckDetails) break;
        HttpRequest request =
            checkRequest(historyDetailRequest(m_data.BetHistory, frame(), loginTokens(), id));
        Task<HttpResult> call = send(std::move(request), QStringLiteral("bet check detail"));
        const HttpResult result = co_await call;
        if (classify(result) != Outcome::Reply || result.status() != 200) co_return read;
        const std::optional<HistoryBet> bet = parseHistoryBet(result.body());
        if (bet && isPlacedBet(*bet, body, since)) {
            read.read = true;
            read.betId = id;
            read.found = bet;
            co_return read;
        }
    }
    // No request has failed on the way here, so true together with an empty `found` means that the
    // bet was not among those looked at.
    read.read = true;
    co_return read;
}

// The bet found in the history becomes the last bet, as an accepted placement would have made it.
void BookmakerClient::acceptFromHistory(const QString& betId, const HistoryBet& bet, const PlaceBody& body) {
    // Fills the same receipt fields as the accepted branch of placeTask; a field added to one is
    // needed in the other.
    m_unconfirmed.reset();
    m_data.BetReceipt = bet.receipt;
    // The history writes "2026-12-28 13:06:12"; the receipt reads date "T" time.
    m_data.BetDate = bet.date.trimmed().replace(QLatin1Char(' '), QLatin1Char('T'));
    m_data.BetId = betId;
    // The history reply is not asked about the offer: what the sent body says decides whether the
    // offer values stay.
    if (!body.useOffer) {
        m_data.UserBetOffer = false;
        m_data.BetOfferId = QStringLiteral("0");
        m_data.BetOffer = QStringLiteral("0.00");
        m_data.BetOfferExpiry = QLatin1String("");
    }
    m_data.BetStake = bet.stake.trimmed();
    // The history has no payout: the estimate of the pricing stands where the bet went at its price.
    const QString price = body.numerator + QLatin1Char('/') + body.denominator;
    // A bet priced at 5/1 and sent at 5/1 gets the estimate as its payout. One accepted at a
    // changed price, sent at starting price or left without a pricing gets "0.00".
    const std::optional<double> stake = hoofnote::format::parseDouble(body.stake.toStdString());
    std::optional<double> payout;
    if (!body.startingPrice && m_priced && m_priced->odds == price && stake)
        payout = estimatedReturn(m_lastPricing, *stake);
    m_data.BetPayOutPotential =
        payout ? QString::fromStdString(hoofnote::format::fixedHalfAway(*payout, 2)) : QStringLiteral("0.00");
    m_data.BetPrice = body.startingPrice ? QStringLiteral("SP") : price;
    m_data.BetWinPlaceRef = body.eachWay ? QStringLiteral("EACH_WAY") : QStringLiteral("WIN");
    m_data.IsZelkoEachWaySelected = false;
    m_data.LoginTime = m_data.now();
}

// ---- History ----

void BookmakerClient::loadHistory(const QString& from, const QString& to, bool isRefresh) {
    m_tasks.start(QStringLiteral("Bet History Exception  : "), historyTask(from, to, isRefresh), [this] {
        busyDone();
        emit coversDismissed();
    });
}

void BookmakerClient::loadMoreHistory() {
    // Starts at the details: the ids are in the map since loadHistory, and those still holding an
    // empty text are next in line.
    m_tasks.start(QStringLiteral("Bet History Exception  : "), historyDetailTask(true, false), [this] {
        busyDone();
        emit coversDismissed();
    });
}

// Every history request that fails ends on the no-internet panel.
bool BookmakerClient::historyFailed(const HttpResult& result) {
    // An error reply ends here as well as a lost connection. On true the ending has been shown in
    // full and the caller must return without adding its own.
    if (classify(result) == Outcome::Reply) return false;
    busyDone();
    emit coversDismissed();
    emit noInternetRequested();
    return true;
}

Task<void> BookmakerClient::historyTask(QString from, QString to, bool isRefresh) {
    QString pageToken;
    for (bool first = true;; first = false) {
        HttpRequest request = historyRequest(m_data.BetHistory, frame(), loginTokens(), from, to, pageToken);
        Task<HttpResult> call = send(std::move(request), QStringLiteral("bet history"));
        const HttpResult result = co_await call;
        // Must be sent ahead of historyFailed, whose noInternetRequested makes the history
        // presenter forget that this was a first look.
        if (first && classify(result) != Outcome::Reply) emit historyFirstPageFailed();
        if (historyFailed(result)) co_return;
        const SummaryPage page = parseSummaryPage(result.body());
        // The old bets are dropped only once the first page has arrived, so a failure on that page
        // leaves the stored history as it was.
        if (first) {
            // A window without bets shows an empty list; one with bets starts from an empty map.
            m_data.BetHistoryDictionary = {};
            busyDone();
            // Reported as Shown whatever isRefresh says; the presenter works out from its own
            // state whether the panel is already up.
            if (page.ids.isEmpty()) {
                emit coversDismissed();
                emit historyReady(HistoryEnding::Shown);
                co_return;
            }
        }
        // The empty text marks a bet whose detail is still to be fetched, which is what
        // historyDetailTask looks for.
        for (const QString& id : page.ids)
            m_data.BetHistoryDictionary.insert(id, QLatin1String(""));
        if (page.pageToken.isEmpty()) break;
        pageToken = page.pageToken;
    }
    Task<void> details = historyDetailTask(false, isRefresh);
    co_await details;
}

Task<void> BookmakerClient::historyDetailTask(bool more, bool isRefresh) {
    // The loop runs over a copy because it writes to the map between awaits, and other work may
    // change the map during them.
    const auto snapshot = m_data.BetHistoryDictionary;
    int horseRacing = 0;
    for (const auto& [id, value] : snapshot) {
        if (!value.isEmpty()) continue;
        // Only horse racing counts towards the five. If 3 of the first 8 bets are other sports, 8
        // requests are sent, and the loop stops before the ninth.
        if (horseRacing == 5) break;
        HttpRequest request = historyDetailRequest(m_data.BetHistory, frame(), loginTokens(), id);
        Task<HttpResult> call = send(std::move(request), QStringLiteral("bet detail"));
        const HttpResult result = co_await call;
        if (historyFailed(result)) co_return;
        if (isHorseRacingDetail(result.body())) {
            m_data.BetHistoryDictionary.set(id, result.text());
            ++horseRacing;
        } else {
            // The mark is not empty, so the next "Show More" does not ask for this bet again, and
            // the list leaves it out.
            m_data.BetHistoryDictionary.set(id, QStringLiteral("null"));
        }
    }
    busyDone();
    emit coversDismissed();
    emit historyReady(more        ? HistoryEnding::More
                      : isRefresh ? HistoryEnding::Refreshed
                                  : HistoryEnding::Shown);
}

// ---- Registration ----

void BookmakerClient::registerCustomer(const QStringList& data) {
    m_tasks.start(QStringLiteral("Registration Exception  : "), registerTask(data), [this] {
        busyDone();
        emit verifyEnded();
    });
}

Task<void> BookmakerClient::registerTask(QStringList data) {
    QString base = m_data.BetPlatformProdURL;
    QString casino = QStringLiteral("zelko");
    if (m_data.UseTestZelkoData) {
        // Address and casino name belong together and are chosen as a pair: for test data,
        // versions 3, 4 and 6 take the UAT pair and the others the stage pair.
        const bool uat = m_data.APIVERSION == 3 || m_data.APIVERSION == 4 || m_data.APIVERSION == 6;
        base = uat ? m_data.BetPlatformUATURL : m_data.BetPlatformStageURL;
        casino = uat ? QStringLiteral("zadudave2") : QStringLiteral("virezuve2");
    }
    Registration registration;
    registration.timeStamp = m_data.now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    registration.data = data;
    const QByteArray body = registrationBody(registration, casino, m_config.schema);
    // The registration has a key of its own when the settings give one, else the ordinary key
    // serves.
    const QString key = m_config.registrationKey.isEmpty() ? m_data.APIKey : m_config.registrationKey;
    HttpRequest request = registrationRequest(base, key, m_data.Content_Type, body);
    Task<HttpResult> call = send(std::move(request), QStringLiteral("registration"));
    const HttpResult result = co_await call;
    const Outcome outcome = classify(result);
    if (outcome != Outcome::Reply) {
        busyDone();
        if (outcome == Outcome::TransportFailure)
            emit formErrorRequested(QStringLiteral("Connection Timed Out"), kCheckConnection);
        else
            emit formMessageRequested(
                QStringLiteral("Unknown Error"),
                QStringLiteral(
                    "Sorry, something has gone wrong when trying to register your details with Zelko"),
                QStringLiteral("Try Again"));
        emit verifyEnded();
        co_return;
    }
    const RegistrationReply reply = parseRegistration(result.body());
    switch (reply.kind) {
    case RegistrationReply::Kind::Taken:
        busyDone();
        // Taken without suggestions sends only verifyEnded, so the form is released in either
        // case.
        if (!reply.suggestions.isEmpty()) emit userNameSuggestions(reply.suggestions);
        emit verifyEnded();
        break;
    case RegistrationReply::Kind::Unknown:
        emit formMessageRequested(
            QStringLiteral("Unknown Error"),
            QStringLiteral("Sorry, something has gone wrong when trying to register your details with Zelko"),
            QStringLiteral("Try Again"));
        emit verifyEnded();
        break;
    case RegistrationReply::Kind::Accepted: {
        // The first two entries of the form data are the user name and the password; value() gives
        // an empty text if the list is shorter. The AfterRegistration endings of the sign-in take
        // over from here.
        Task<void> login = signInTask(SignInKind::AfterRegistration, data.value(0), data.value(1));
        co_await login;
        break;
    }
    }
}

Task<void> BookmakerClient::registerForBench(QString baseUrl, QString apiKey, Registration registration) {
    // Address and key come from the caller instead of the settings. The reply is logged by its
    // status only, and no sign-in follows.
    const QByteArray body = registrationBody(registration, QStringLiteral("zelko"), m_config.schema);
    HttpRequest request = registrationRequest(baseUrl, apiKey, m_data.Content_Type, body);
    Task<HttpResult> call = send(std::move(request), QStringLiteral("test registration"));
    const HttpResult result = co_await call;
    if (classify(result) != Outcome::Reply) {
        busyDone();
        m_data.ZelkoLogOutClearing();
        co_return;
    }
    Log::info(QStringLiteral("Registration  Response : status %1").arg(result.status()));
}

} // namespace hn::bookmaker
