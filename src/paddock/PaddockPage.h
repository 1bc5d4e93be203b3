#pragma once
// What one runner's paddock page shows, read from the open race's runner list: the main card, the
// vibes, the summary, the past performances and the technical notes, as rows the views draw.
#include "data/Feed.h"

#include <QColor>
#include <QVariantList>
#include <QVariantMap>

namespace hn {

class RunnerJSON;

namespace paddock {

// The chance line's colour, by case-sensitive words of the chance as the feed writes it.
QColor ChanceColour(const Text& chance);

// A factor's signed value as the fills of its minus and plus bars: ±5 fills a bar, beyond stays full;
// an absent or unreadable value leaves both empty.
struct FactorBars {
    double minus = 0, plus = 0;
};
FactorBars FactorFill(const Text& value);

// The place badge of a past run: the digits of the first comma-separated part, or its first letter
// in capitals when it has no digit.
struct PlaceBadge {
    QString text;
    bool numeric = false;
};
PlaceBadge PlaceOf(const Text& performance);

// One past run in its collapsed or expanded form; the expanded one adds the race details and analysis.
QVariantMap PerformanceRow(const Row& run, bool expanded);

// One factor row of the main card: name, text, name colour and the two bar fills.
QVariantMap FactorRow(const Row& row);

// Everything of the page but the factor rows, which the main card adds one per frame. Moves the
// runner cursor to `index`. `odds` is the runner's price text ("-" without a price).
QVariantMap PageContent(RunnerJSON& runners, int index, const QString& odds);

} // namespace paddock
} // namespace hn
