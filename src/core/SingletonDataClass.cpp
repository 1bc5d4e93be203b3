/*
 * Fills the shared state from the deployment's settings, puts its session and bet fields back to
 * start values, and answers small lookups on codes, names and prices. The running instance is
 * reached through the current AppContext. A sign-out goes through the session store, so that
 * listeners hear of it, and then through the bet reset that clear_previousBetValues also uses. The
 * lookups answer unknown input with a fallback value, and prices can be read only after
 * setPriceList has supplied a list.
 */
#include "core/SingletonDataClass.h"

#include "core/AppContext.h"
#include "data/Runners.h"
#include "platform/Settings.h"
#include "platform/xml/Xml.h"

#include <QHash>
#include <QUrl>

namespace hn {
namespace {

// The root's scheme and host with port 443 on an https root without a port, then "/".
QString withSecurePort(const QString& root) {
    // An https root with the path /api/ and no port becomes scheme, host, ":443" and a single
    // slash. A root that names port 8443 keeps it, and an http root gets no port added.
    QUrl url(root);
    if (url.scheme() == QLatin1String("https") && url.port() == -1) url.setPort(443);
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString() +
           QLatin1Char('/');
}

// Takes just the BetState base, so it cannot touch the session or the selections. It leaves the
// receipt, offer expiry, stake limits and leg type alone; ZelkoLogOutClearing resets those itself.
void resetBet(BetState& bet) {
    bet.betFailureReason = QString();
    for (QString* text : {&bet.BetId, &bet.BetDate, &bet.BetStake, &bet.BetWinPlaceRef, &bet.BetPrice,
                          &bet.BuildBetOutComeRef})
        *text = QLatin1String("");
    // The reset values are a usable default and not blanks: a bet type, an ordering and line
    // number of 1, and amounts already written with two decimals.
    bet.BetTypeRef = QStringLiteral("SGL");
    bet.BetOrdering = QStringLiteral("1");
    bet.BetLineNumbers = QStringLiteral("1");
    bet.BetPayOutPotential = QStringLiteral("0.00");
    bet.BetOffer = QStringLiteral("0.00");
    bet.BetOfferId = QStringLiteral("0");
    bet.BetEstimatedReturn = 0;
    bet.BetEstimatedReturnForEacyWay = 0;
}

} // namespace

// Reads the settings once and keeps no reference to them, so a setting changed later does not
// reach these fields. The stores need no set-up here: their member initialisers have made them
// before this body runs.
SingletonDataClass::SingletonDataClass(const Settings& settings, QDateTime now) {
    APIVERSION = settings.number(QStringLiteral("apiVersion"));
    UseTestZelkoData = settings.flag(QStringLiteral("testBookmakerData"));
    // The setting says whether betting is on while the field says that it is off, hence the
    // negation.
    IsAndroidNonBetting = !settings.betting();

    // The endpoint paths are appended with no separator, so the configured root has to end in a
    // slash; the same holds for the web site, data and product roots below.
    const QString bookmaker = settings.text(QStringLiteral("bookmakerRoot"));
    SignInUrl = bookmaker + QStringLiteral("v1/sessions");
    SignOutUrl = bookmaker + QStringLiteral("v1/sessions");
    BetPlacementSession = bookmaker + QStringLiteral("betplacement/session");
    BuildBets = bookmaker + QStringLiteral("betplacement/buildBets");
    PlaceBets = bookmaker + QStringLiteral("betplacement/placeBets");
    WalletBalance = bookmaker + QStringLiteral("v1/wallet/balance");
    BetHistory = bookmaker + QStringLiteral("v1/bets");
    const QString site = settings.text(QStringLiteral("bookmakerWebSite"));
    ForgottenPassword = site + QStringLiteral("#/forgot-password");
    // What the user reads is the site's name, not the address of its page.
    ZelkoWebSite = QUrl(site).host();
    ProductionZelkoOpenAccountURL = settings.text(QStringLiteral("openAccountUrl"));
    // Unlike the endpoints above, these three lose any path of the configured root and keep its
    // scheme, host and port.
    BetPlatformProdURL = withSecurePort(bookmaker);
    BetPlatformUATURL = withSecurePort(settings.text(QStringLiteral("bookmakerTestRoot")));
    BetPlatformStageURL = withSecurePort(settings.text(QStringLiteral("bookmakerStageRoot")));
    APIKey = settings.text(QStringLiteral("apiKey"));
    bookmakerHosts = settings.list(QStringLiteral("bookmakerHosts"));
    ZelkoVPNServerIP = settings.text(QStringLiteral("clientAddress"));
    ZelkoPhoneNo = settings.text(QStringLiteral("helplinePhone"));
    zelkoComplianceGameStopBtnLink = settings.text(QStringLiteral("selfExclusionUrl"));
    zelkoComplianceWhenTheFunStopBtnLink = settings.text(QStringLiteral("gamblingCampaignUrl"));
    apdroidAppUrl = settings.text(QStringLiteral("appStoreUrl"));

    // Ends in "p_", so it is the beginning of an image address and not a complete one.
    PaddockURL = settings.text(QStringLiteral("dataWebRoot")) + QStringLiteral("b2b/img/Paddock/p_");
    const QString product = settings.text(QStringLiteral("productRoot"));
    PrivacyStatementLink = product + QStringLiteral("blog/privacy-statement/");
    PrivacyStatementUpdateLink = product + QStringLiteral("blog/notifications-privacy-update/");

    LoginTime = now;
    // Midnight on the first day of year 1 is a valid date that lies before any clock time, so
    // comparing or subtracting works without a check for an unset value.
    PreviousTime = QDateTime(QDate(1, 1, 1), QTime(0, 0));
}

// Dereferences the current context unchecked, so one must exist before this is called.
SingletonDataClass& SingletonDataClass::GetInstace() {
    return AppContext::current()->data();
}

// Signing out comes first, so a slot connected directly to the store's signals runs while the bet
// fields still hold their old values. Code that needs the cleared bet has to wait until this
// method returns.
void SingletonDataClass::ZelkoLogOutClearing() {
    m_sessionStore->signOut();
    resetBet(*this);
    BetReceipt = QLatin1String("");
    BetOfferExpiry = QLatin1String("");
    BetMinAllowed = 0;
    BetMaxAllowed = 0;
    BetLegType = QStringLiteral("W");
    Message_ID = 0;
    UserBetOffer = false;
    IsZelkoEachWaySelected = false;
    BetHistoryDictionary = {};
    // Uses the clock given to setNow, or the system's local time when none was set.
    LoginTime = now();
}

// Narrower than the sign-out: the session, receipt, stake limits, each-way choice and bet history
// stay as they are.
void SingletonDataClass::clear_previousBetValues() {
    resetBet(*this);
}

// Codes are matched whole and with case, so "PRICE_CHANGED" finds its entry while "price_changed"
// gets the general message. The keys mix upper-case codes with plain phrases, and both kinds must
// be spelled exactly as they arrive.
QPair<QString, QString> SingletonDataClass::validateError(const QString& code) {
    // Built on the first call and shared by later ones; the language makes that first
    // initialisation thread-safe.
    static const QHash<QString, QPair<QString, QString>> table = [] {
        // These three pairs are named because two or more codes share each of them, which keeps
        // their wording the same.
        const QPair<QString, QString> validation{
            QStringLiteral("ERROR"), QStringLiteral("Sorry, Something went wrong with bet validation")};
        const QPair<QString, QString> stakeLimit{
            QStringLiteral("Stake Limit Exceeded"),
            QStringLiteral("Sorry, the amount staked exceeds your set stake limit")};
        const QPair<QString, QString> gone{QStringLiteral("Selection no longer available"),
                                           QStringLiteral("Selection no longer available for betting")};
        return QHash<QString, QPair<QString, QString>>{
            {QStringLiteral("EVENT_STARTED"),
             {QStringLiteral("Event Has Started"), QStringLiteral("Sorry the Race has already started")}},
            {QStringLiteral("MARKET_SUSPENDED"),
             {QStringLiteral("Market Suspended"),
              QStringLiteral("Sorry, betting has being suspended for this race.")}},
            {QStringLiteral("PRICE_CHANGED"),
             {QStringLiteral("Price Change"),
              QStringLiteral("The price for your selection has changed. Accept new price and place bet?")}},
            {QStringLiteral("system error: unknown bet placement error"),
             {QStringLiteral("Account suspended"),
              QStringLiteral("Account suspended, please contact Zelko customer support")}},
            {QStringLiteral("live price is not available"),
             {QStringLiteral("Live price is not available"), QStringLiteral("Live price is not available")}},
            {QStringLiteral("ERROR"), validation},
            {QStringLiteral("ConnectionTimedOut"), validation},
            {QStringLiteral("INVALID_STAKE"),
             {QStringLiteral("No Stake"), QStringLiteral("Oops. The stake field is empty")}},
            {QStringLiteral("StakeExceed"), stakeLimit},
            {QStringLiteral("STAKE_TOO_HIGH"), stakeLimit},
            {QStringLiteral("OUTCOME_SUSPENDED"), gone},
            {QStringLiteral("INVALID_OUTCOME_REF"), gone},
            {QStringLiteral("INSUFFICIENT_FUNDS"),
             {QStringLiteral("Insufficient Funds"),
              QStringLiteral("There are not enough funds in your account to place this bet. Select deposit "
                             "to top up.")}},
            {QStringLiteral("LIVE_PRICE_UNAVAILABLE"),
             {QStringLiteral("Live Price Unavailable"),
              QStringLiteral("Live Price Unavailable for the event")}},
            {QStringLiteral("EACHWAY_BETS_UNAVAILABLE"),
             {QStringLiteral("Each Way Unavailable"),
              QStringLiteral("Each Way betting unavailable for the event")}},
        };
    }();
    if (!code.isNull()) {
        auto found = table.constFind(code);
        if (found != table.constEnd()) return found.value();
    }
    // Reached by a null code and by one the table lacks. The heading equals that of the "ERROR"
    // entry, but the message differs, which tells an unknown code from a failed validation.
    return {QStringLiteral("ERROR"), QStringLiteral("Sorry, Something has gone wrong")};
}

QString SingletonDataClass::getOddsValue(const QString& bmOutcomeId) const {
    // The list is borrowed through a pointer, so its owner must keep it alive or call setPriceList
    // again. Without a list or an outcome the answer is the same dash that stands for no price.
    if (!m_prices || bmOutcomeId.isNull()) return QStringLiteral("-");
    return Runners::OddsValue(*m_prices, bmOutcomeId);
}

void SingletonDataClass::SetZelkoAccountSectionList() {
    ZelkoAccountSectList = {QStringLiteral("Deposit"), QStringLiteral("Bet History"),
                            QStringLiteral("Withdraw"), QStringLiteral("Terms & Conditions"),
                            QStringLiteral("Responsible Gambling")};
}

// Accepts full English day names only, with an initial capital: "Wednesday" and 5 give "Wed 5",
// while "Wed" matches nothing and gives an empty text. The day of the month is not range-checked.
QString SingletonDataClass::GetAbbrivatedDayName(const QString& dayName, int dayOfMonth) {
    static const char* const days[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                       "Friday", "Saturday", "Sunday"};
    for (const char* day : days)
        if (dayName == QLatin1String(day))
            return dayName.left(3) + QLatin1Char(' ') + QString::number(dayOfMonth);
    return QLatin1String("");
}

// Turns a three-letter English month into 1 to 12: "Mar" is found at index 2 and gives 3. Unknown
// text gives 1, so a caller cannot tell it from "Jan".
int SingletonDataClass::GetMonthInt(const QString& month) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i)
        if (month == QLatin1String(months[i])) return i + 1;
    return 1;
}

// Valid means only that the text is not empty and parses as XML; which elements it holds is not
// looked at.
bool SingletonDataClass::IsXMLFeedValid(const QString& text) {
    if (text.isEmpty()) return false;
    return xml::parse(text).ok();
}

} // namespace hn
