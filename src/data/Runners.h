#pragma once
// One bookmaker price of a race's outcome and the look-up of an outcome's price text in a race's list
// of them (the race card reads the price feed that fills it).
#include <QString>
#include <vector>

namespace hn {

struct Runners {
    int id = 0;     // the bookmaker's outcome id
    QString odds;   // as the feed writes it, or "-" while the market is suspended
    QString status; // "S" means suspended

    // The price text of the outcome whose decimal id equals `bmOutcomeId`: "-" when suspended or
    // not listed; the last matching record wins.
    static QString OddsValue(const std::vector<Runners>& prices, const QString& bmOutcomeId);
    // Debug dump: id, odds and a separator line per record.
    static void printRunners(const std::vector<Runners>& runners);
};

} // namespace hn
