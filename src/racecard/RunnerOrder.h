#pragma once
// The order of a card's runners: priced runners from the shortest price, then those without one.
#include <QString>
#include <optional>
#include <vector>

namespace hn {

// The value of a fractional price "n/d"; nullopt when the text has no digit or does not parse.
std::optional<double> FractionValue(const QString& price);

struct RunnerPriceKey {
    QString price;       // the text the row shows
    QString saddleCloth; // "number"
};

// Runner indexes in card order. When the first runner has a fractional price, ties and the
// unpriced runners keep runner-list order; otherwise they go by saddle-cloth number. The sort is
// stable: equal prices never need separating.
std::vector<int> CardOrder(const std::vector<RunnerPriceKey>& runners);

} // namespace hn
