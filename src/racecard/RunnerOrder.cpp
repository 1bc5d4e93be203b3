/*
 * Reads prices as numbers and sorts runner indexes by them in two passes. The first pass fixes a
 * build order, by price or by saddle-cloth number. The second puts priced runners in front and
 * leans on stable sorting, so that equal prices fall back to the build order.
 */
#include "racecard/RunnerOrder.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

namespace hn {

// "5/2" gives 2.5 and a plain "3" gives 3, while "1/0" gives nullopt rather than a division by
// zero.
std::optional<double> FractionValue(const QString& price) {
    if (!std::any_of(price.begin(), price.end(), [](QChar c) { return c.isDigit(); })) return std::nullopt;
    const auto parts = price.split(QLatin1Char('/'));
    bool okN = false;
    const double n = parts.value(0).trimmed().toDouble(&okN);
    if (parts.size() == 1) return okN ? std::optional<double>(n) : std::nullopt;
    bool okD = false;
    const double d = parts.value(1).trimmed().toDouble(&okD);
    if (!okN || !okD || d == 0) return std::nullopt;
    return n / d;
}

std::vector<int> CardOrder(const std::vector<RunnerPriceKey>& runners) {
    std::vector<int> order(runners.size());
    std::iota(order.begin(), order.end(), 0);
    if (runners.empty()) return order;
    const bool byPrice = runners.front().price.contains(QLatin1Char('/'));
    auto buildKey = [&](int i) {
        // A runner without a readable fraction gets key 0, so the unpriced ones tie and keep their
        // list order.
        if (byPrice)
            return runners[i].price.contains(QLatin1Char('/')) ? FractionValue(runners[i].price).value_or(0)
                                                               : 0.0;
        return runners[i].saddleCloth.trimmed().toDouble();
    };
    std::vector<double> buildKeys(runners.size());
    for (int i = 0; i < int(runners.size()); ++i)
        buildKeys[i] = buildKey(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return buildKeys[a] < buildKeys[b]; });

    // Filing: priced rows by value (ties in build order), then the rest in build order.
    std::vector<int> priced, unpriced;
    for (int i : order)
        (FractionValue(runners[i].price) ? priced : unpriced).push_back(i);
    // Prices "5/2", "SP", "2/1" have build order 1, 2, 0 and end as 2, 0, 1. Dereferencing holds
    // because only prices that parsed were filed in this list.
    std::stable_sort(priced.begin(), priced.end(), [&](int a, int b) {
        return *FractionValue(runners[a].price) < *FractionValue(runners[b].price);
    });
    priced.insert(priced.end(), unpriced.begin(), unpriced.end());
    return priced;
}

} // namespace hn
