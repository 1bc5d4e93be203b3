/*
 * Reads a price reply in two dependent steps: the first market's status decides whether the race
 * is active, and that flag decides whether the outcomes' odds are read or replaced by a dash. The
 * helpers raise a FeedError on bad data, and ReadPriceFeed turns it into a logged nullopt, so the
 * caller gets no half-read feed.
 */
#include "racecard/PriceFeed.h"

#include "data/Feed.h"
#include "platform/Log.h"

#include <limits>

namespace hn {
namespace {

QString requiredAttribute(const xml::Node& node, std::string_view name) {
    auto value = node.qattribute(name);
    if (!value) throw FeedError::missing(std::string("price feed attribute ") + std::string(name));
    return *value;
}

// Parsed as 64 bits first, so that a value such as 3000000000 is refused by the range check
// instead of being narrowed to a wrong int.
int decimalInt(const QString& text, std::string_view what) {
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw FeedError::format(std::string("price feed ") + std::string(what) + " is no integer");
    return int(v);
}

constexpr int kMostPlacesPaid = 99;

} // namespace

bool ProcessMarketDetails(const std::vector<xml::Node>& markets, MarketTerms& terms) {
    // Reset before anything can raise, so terms of an earlier call do not survive an empty list or
    // a failed read.
    terms = {};
    if (markets.empty()) return true;
    const xml::Node& market = markets.front();
    if (requiredAttribute(market, "guarenteedPriceAvailable").trimmed() == QLatin1String("Y"))
        terms.IsBestPriceAvailable = true;
    // Only "S" suspends the market; another status value counts as active.
    const bool active = requiredAttribute(market, "status").trimmed() != QLatin1String("S");
    // Both each-way attributes are optional, but places count only beside a factor. Factor "1/4"
    // with places "3" gives "E/W: 1/4 odds - places 1, 2, 3".
    if (auto factor = market.qattribute("eachwayFactor")) {
        terms.BetEachWayString = QStringLiteral("E/W: ") + *factor + QStringLiteral(" odds ");
        if (auto places = market.qattribute("eachwayPlaces")) {
            terms.BetEachWayString += QStringLiteral("- places ");
            // No field pays more places than it has runners; a count past any field's size would
            // build a text of millions of numbers and hang the card, so the feed is unreadable.
            const int n = decimalInt(*places, "eachwayPlaces");
            if (n > kMostPlacesPaid) throw FeedError::range("price feed eachwayPlaces");
            QStringList numbers;
            for (int i = 1; i <= n; ++i)
                numbers << QString::number(i);
            terms.BetEachWayString += numbers.join(QStringLiteral(", "));
        }
    }
    return active;
}

std::vector<Runners> ProcessRunners(const std::vector<xml::Node>& outcomes, bool isActiveRace) {
    std::vector<Runners> list;
    list.reserve(outcomes.size());
    for (const auto& outcome : outcomes) {
        Runners r;
        r.id = decimalInt(requiredAttribute(outcome, "id"), "outcome id");
        // The odds attribute is required only in an active race, so a suspended outcome may lack
        // it; id and status are required either way.
        r.odds = isActiveRace ? requiredAttribute(outcome, "odds") : QStringLiteral("-");
        r.status = requiredAttribute(outcome, "status");
        list.push_back(std::move(r));
    }
    return list;
}

std::optional<PriceFeed> ReadPriceFeed(const QByteArray& body) {
    const auto parsed = xml::parse(body);
    if (!parsed.ok()) return std::nullopt;
    try {
        PriceFeed feed;
        const xml::Node doc = parsed.document;
        // Must run before ProcessRunners, which takes the active flag set here.
        feed.active = ProcessMarketDetails(doc.select("oxip/response/event/market"), feed.terms);
        feed.prices = ProcessRunners(doc.select("oxip/response/event/market/outcome"), feed.active);
        return feed;
    } catch (const FeedError& e) {
        Log::error(QStringLiteral("Price feed unreadable : ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

QByteArray PriceFeedUrl(const QString& xmlFeedUrl, const QString& dataRoot, const QString& bmRaceId) {
    // No separator is added before the race id, so a configured address has to end exactly where
    // the id begins.
    const QString prefix =
        xmlFeedUrl.isEmpty() ? dataRoot + QStringLiteral("version/4/quorvel/zelko/prices/0/") : xmlFeedUrl;
    return (prefix + bmRaceId).toUtf8();
}

} // namespace hn
