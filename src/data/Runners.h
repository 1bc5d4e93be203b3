#pragma once
// One bookmaker price of a race's outcome, the price feed that fills a race's list of them, and the
// look-up of an outcome's price text.
#include <QString>
#include <optional>
#include <vector>

namespace hn {

struct Runners {
    int id = 0;     // the bookmaker's outcome id
    QString odds;   // as the feed writes it, or "-" while the market is suspended
    QString status; // "S" means suspended

    // The outcomes of a price feed in document order; nullopt when the text is no XML document or
    // an outcome's id is no whole number, so that the caller keeps the prices it had.
    static std::optional<std::vector<Runners>> FromPriceFeed(const QString& xml);
    // The price text of the outcome whose decimal id equals `bmOutcomeId`: "-" when suspended or
    // not listed; the last matching record wins.
    static QString OddsValue(const std::vector<Runners>& prices, const QString& bmOutcomeId);
    // Debug dump: id, odds and a separator line per record.
    static void printRunners(const std::vector<Runners>& runners);
};

} // namespace hn
