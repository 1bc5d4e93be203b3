#pragma once
// The bookmaker's price feed of one race: the market's terms and activity and one price record per
// outcome, and the address it is fetched from.
#include "data/Runners.h"
#include "platform/xml/Xml.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace hn {

// What the bet slip reads of the first market.
struct MarketTerms {
    bool IsBestPriceAvailable = false;
    QString BetEachWayString;
    friend bool operator==(const MarketTerms&, const MarketTerms&) = default;
};

// Sets `terms` from the first market; true when it is active or there is none. Raises a FeedError
// when the first market lacks a required attribute or its places are no 32-bit integer.
bool ProcessMarketDetails(const std::vector<xml::Node>& markets, MarketTerms& terms);
// One record per outcome in document order; odds "-" for every outcome of a suspended market.
std::vector<Runners> ProcessRunners(const std::vector<xml::Node>& outcomes, bool isActiveRace);

struct PriceFeed {
    bool active = true;
    MarketTerms terms;
    std::vector<Runners> prices;
};
// Reads a reply body; nullopt when it is not XML or a reader fails, so the caller keeps its prices.
std::optional<PriceFeed> ReadPriceFeed(const QByteArray& body);

// The configured feed address when set, else the data service's price path; the race id appended.
QByteArray PriceFeedUrl(const QString& xmlFeedUrl, const QString& dataRoot, const QString& bmRaceId);

} // namespace hn
