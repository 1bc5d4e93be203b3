#pragma once
// What the bookmaker's answers mean: the three-way outcome of a request, and the replies read into
// plain values. Elements are found by their qualified name as the bookmaker writes it ("ns2:price").
#include "bookmaker/BookmakerRequests.h"
#include "platform/Http.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace hn::bookmaker {

enum class Outcome { TransportFailure, ErrorReply, Reply };

// Transport failure: the request did not finish. Error reply: no response, status 500, or (where a
// flow asks for it) an empty body. Anything else is a reply to read, whatever its status.
Outcome classify(const HttpResult& result, bool emptyBodyIsError = false);

// The heading of the connection message: "Connection Timed Out", or the request state's name.
QString connectionHeading(const HttpResult& result);
inline const QString kCheckConnection = QStringLiteral("Please check your connection");

// Passwords and tokens travel only over HTTPS, or to this machine.
bool isAllowedUrl(const QByteArray& url);

// A session counts as over when more than nine minutes have passed since it was last renewed.
bool sessionExpired(const QDateTime& loginTime, const QDateTime& now);

struct LoginReply {
    LoginTokens tokens;
    bool termsDemanded = false;
    QString termsLink, termsVersion;
};
// Nothing when the reply holds no login result with a token. `rootOnly`: the result must be the root
// element; otherwise the first `loginresult` anywhere is taken.
std::optional<LoginReply> parseLogin(const QByteArray& body, bool rootOnly);
// A terms page is opened only from an http(s) link.
bool isWebLink(const QString& link);

// The last `SessionResult` of the reply; nothing when there is none.
std::optional<BetSession> parseSession(const QByteArray& body);

struct Balance {
    QString amount, currencyCode;
};
// The first or the last "balances/balance" of the reply; nothing when there is none.
std::optional<Balance> parseBalance(const QByteArray& body, bool lastWins);

struct BetError {
    std::optional<QString> subErrorCode;
    QString errorDesc;
    QString priceNum, priceDen; // the new price of a "PRICE_CHANGED"
};

struct FreeBetOffer {
    QString id, value, expiry;
};

// A priced bet: what the place request sends again, and what the slip shows.
struct Pricing {
    QString outcomeRef;
    bool win = true; // from the reply's leg, not from the slip
    QString betTypeRef = QStringLiteral("SGL");
    QString ordering = QStringLiteral("1");
    QString lines = QStringLiteral("1");
    double minAllowed = 0, maxAllowed = 0;
    std::optional<double> potential;      // return per unit of the win part
    std::optional<double> placePotential; // of the place part of an each-way bet
    std::optional<FreeBetOffer> offer;    // only an offer the stake covers
};

struct BuildReply {
    std::vector<BetError> errors;
    std::optional<Pricing> pricing; // with no error and at least one bet
    bool malformed = false;
};
// `stake` is the total stake, against which free-bet offers are tested.
BuildReply parseBuildBet(const QByteArray& body, double stake);
// The estimated return of a priced stake; nothing without a payout.
std::optional<double> estimatedReturn(const Pricing& pricing, double stake);

struct PlacedBet {
    QString receipt, timeStamp, id;
    std::optional<QString> freebetId;
    QString stake;
    QString payoutPotential = QStringLiteral("0.00");
    QString price; // "5/2" or "SP"
    QString winPlaceRef;
};

struct PlaceReply {
    enum class Kind { Errors, StakeTooLow, NoBet, Rejected, Placed, Malformed };
    Kind kind = Kind::Malformed;
    std::vector<BetError> errors;
    QString minAllowed; // of a stake too low
    PlacedBet bet;
};
PlaceReply parsePlaceBet(const QByteArray& body);

// The caller's address from the echo page: after the first ':', up to the next '<', trimmed; nothing
// unless that is an IP address.
std::optional<QString> parseEcho(const QByteArray& body);

struct SummaryPage {
    QStringList ids;
    QString pageToken; // empty: no further page
    bool malformed = false;
};
SummaryPage parseSummaryPage(const QByteArray& body);
bool isHorseRacingDetail(const QByteArray& body);

// One bet of the history as its detail reply describes it: enough to tell whether a placement whose
// reply was lost now stands.
struct HistoryBet {
    QString receipt;
    QString date;             // "2026-12-28 13:06:12", as the bookmaker wrote it
    QString betType;          // "Single"
    QString outcomeId, horse; // of the first leg; the id only where the bookmaker gives one
    QString legType;          // "W" win, "E" each-way
    QString priceNum, priceDen;
    QString stake; // the total
};
// Nothing when the reply is not a bet's detail.
std::optional<HistoryBet> parseHistoryBet(const QByteArray& detail);
// Whether `bet` is the placement `body` of the runner `horse`, placed at `since` or later (both
// "yyyy-MM-dd HH:mm:ss"): the same selection, total stake, win or each-way, and price or SP.
bool isPlacedBet(const HistoryBet& bet, const PlaceBody& body, const QString& since);

// The server time of the data service's messages feed ("17 Dec 2026 16:05"); nothing when the reply
// has none.
std::optional<QDateTime> parseServerTime(const QByteArray& messagesFeed);

struct RegistrationReply {
    enum class Kind { Taken, Accepted, Unknown };
    Kind kind = Kind::Unknown;
    QStringList suggestions;
};
RegistrationReply parseRegistration(const QByteArray& body);

} // namespace hn::bookmaker
