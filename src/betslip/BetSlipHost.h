#pragma once
// What the slip needs of the bookmaker client and of the screens around it that no port offers:
// pricing, placement, balance and the session check, the loading cover, the message panels and the
// location gate.
#include "betslip/SlipBet.h"
#include "platform/Task.h"

#include <optional>

namespace hn::betslip {

class BetSlipHost {
  public:
    virtual ~BetSlipHost() = default;

    virtual Task<PriceReply> price(SlipBet bet) = 0;
    virtual Task<PlaceReply> place(PricedBet bet) = 0;
    // True: the session holds; false: it is over; nothing: the network failed and said so.
    virtual Task<std::optional<bool>> checkSession() = 0;

    // The loading cover with its caption code ('U' "Updating", 'B' "Placing Bet", 'L' "Loading").
    virtual void showCover(char code) = 0;
    virtual void dismissCover() = 0;
    // One button when `action` is 0, else Cancel and the action.
    virtual void showMessage(const Message& message) = 0;
    // True when the location service failed; the host has then shown its dialog.
    virtual bool locationRefused() = 0;
    virtual void analytics(const QString& category, const QString& label) = 0;
    // The product site's fire-and-forget usage ping.
    virtual void usagePing(const QString& page, const QString& eventId, const QString& outcomeId,
                           const QString& odds, const QString& stake) = 0;
};

} // namespace hn::betslip
