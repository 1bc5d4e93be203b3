#pragma once
// A bookmaker and screens for the slip's tests.
#include "betslip/BetSlipHost.h"
#include "platform/Clock.h"

#include <QStringList>
#include <vector>

namespace hn::betslip {

// A bookmaker and screens that answer after a scripted delay and record what they were asked.
struct ScriptedHost : BetSlipHost {
    Clock& clock;
    explicit ScriptedHost(Clock& c) : clock(c) {}

    std::vector<SlipBet> priced;
    std::vector<PricedBet> placed;
    std::vector<std::pair<double, PriceReply>> priceReplies; // delay and reply, in order of asking
    PriceReply defaultPrice{PriceReply::Kind::Priced, Pricing{.estimatedReturn = 22.5}, {}};
    PlaceReply placeReply{PlaceReply::Kind::Placed, AcceptedBet{.price = "7/2",
                                                                .winPlaceRef = "EACH_WAY",
                                                                .stake = "10.00",
                                                                .betId = "B1",
                                                                .date = "2026-12-28T14:05:09+00:00"}};
    int covers = 0;
    std::vector<Message> messages;

    Task<PriceReply> price(SlipBet bet) override {
        std::size_t n = priced.size();
        priced.push_back(bet);
        auto [delay, reply] = n < priceReplies.size() ? priceReplies[n] : std::pair{0.5, defaultPrice};
        co_await clock.wait(delay);
        co_return reply;
    }
    Task<PlaceReply> place(PricedBet bet) override {
        placed.push_back(bet);
        co_await clock.wait(1);
        co_return placeReply;
    }
    int sessionChecks = 0;
    Task<std::optional<bool>> checkSession() override {
        ++sessionChecks;
        co_await clock.wait(0.1);
        covers = 0; // as the account screens' check does: its cover is the one loading cover
        co_return true;
    }
    void showCover(char) override { covers = 1; }
    void dismissCover() override { covers = 0; }
    void showMessage(const Message& m) override { messages.push_back(m); }
    bool locationRefused() override { return false; }
    void analytics(const QString&, const QString&) override {}
    QStringList pings;
    void usagePing(const QString& page, const QString& eventId, const QString& outcomeId, const QString& odds,
                   const QString& stake) override {
        pings << QStringList{page, eventId, outcomeId, odds, stake}.join(QLatin1Char('|'));
    }
};

} // namespace hn::betslip
