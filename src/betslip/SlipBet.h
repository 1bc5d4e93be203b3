#pragma once
// The bet on the slip as one value: what was priced is what is placed, and what was placed is what
// the receipt shows.
#include "betslip/ReceiptText.h"

#include <QString>
#include <optional>

namespace hn::betslip {

struct SlipBet {
    QString outcomeId;
    QString horseName;
    QString raceLine;
    QString eventId; // the bookmaker's id of the race bet on
    QString odds;    // the price on the slip ("7/2")
    bool startingPrice = false;
    bool eachWay = false;
    double stake = 0; // per line, as typed
    bool useOffer = false;

    double total() const { return eachWay ? 2 * stake : stake; }
    // Whether a pricing of `other` still holds for this bet: same runner, type, price and stake.
    bool pricedAs(const SlipBet& other) const {
        return outcomeId == other.outcomeId && eachWay == other.eachWay &&
               startingPrice == other.startingPrice && odds == other.odds && stake == other.stake;
    }
};

struct FreeBet {
    QString id, value, expiry;
};

// What the bookmaker said of a priced bet; the bet types and lines go back with the placement.
struct Pricing {
    QString betTypeRef = QStringLiteral("SGL");
    QString ordering = QStringLiteral("1");
    QString lines = QStringLiteral("1");
    std::optional<double> estimatedReturn;
    std::optional<FreeBet> offer; // only one that the total stake covers
};

struct PricedBet {
    SlipBet bet;
    Pricing pricing;
};

// A message for the user: one button, or Cancel and an action (1 deposit, 2 place again, 3 sign in,
// 4 the bet history).
struct Message {
    QString heading, message;
    int action = 0;
    QString caption;
};

struct PriceReply {
    enum class Kind { Priced, Refused, SessionExpired, Failed };
    Kind kind = Kind::Failed;
    Pricing pricing;
    Message message;
};

struct PlaceReply {
    enum class Kind {
        Placed,       // accepted with a bet id
        PriceChanged, // refused at a new price, which `newOdds` holds
        Refused,      // refused with a code: the slip is reset
        Kept,         // rejected, session expired, no bet id or no reply: the slip stays
        Suspended,    // the account is suspended: signed out
    };
    Kind kind = Kind::Kept;
    AcceptedBet accepted;
    QString newOdds;
    Message message;
};

} // namespace hn::betslip
