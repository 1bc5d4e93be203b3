/*
 * Converts one runner of the feed into the nested maps and lists that the paddock page displays.
 * PageContent selects the runner, reads the heading fields directly, then builds each list inside
 * section(), so a feed error costs that part and not the page. The row functions turn feed
 * columns, addressed by number, into named values, with ChanceColour, FactorFill and PlaceOf
 * deriving the colours, bar lengths and badges.
 */
#include "paddock/PaddockPage.h"

#include "data/HexColor.h"
#include "data/RunnerJSON.h"
#include "platform/Log.h"

#include <algorithm>

namespace hn::paddock {

namespace {

QString str(const Text& t) {
    return t.value_or(QString());
}

// A row that is too short and a column without a value both read as empty text.
QString cell(const Row& row, std::size_t column) {
    return column < row.size() ? str(row.at(column)) : QString();
}

// A section whose list is missing or malformed is left out; the rest of the page still shows.
template <class Read> QVariantList section(const char* name, Read&& read) {
    // Only FeedError is absorbed; another exception type would pass through to the caller of
    // PageContent.
    try {
        return read();
    } catch (const FeedError& e) {
        Log::info(QStringLiteral("Paddock section %1 left out: %2").arg(QLatin1String(name), e.what()));
        return {};
    }
}

} // namespace

// The tests run in order, so a text holding both "Selection" and "Alternative" gets the first
// colour. Matching is case-sensitive and needs the feed's own casing.
QColor ChanceColour(const Text& chance) {
    const QString c = str(chance);
    if (c.contains(QLatin1String("Selective")) || c.contains(QLatin1String("Selection")))
        return QColor(103, 165, 25);
    if (c.contains(QLatin1String("Alternative"))) return QColor(52, 172, 183);
    if (c.contains(QLatin1String("Each-way"))) return QColor(254, 32, 32);
    return QColor(26, 26, 26);
}

// Scales a signed value to two bars, full at 5 either way: -2 fills the first to 0.4, 3 fills the
// second to 0.6, and 8 is capped at 1. Text that is not a number, like 0, gives the default bars.
FactorBars FactorFill(const Text& value) {
    bool ok = false;
    const double v = str(value).trimmed().toDouble(&ok);
    if (!ok) return {};
    if (v < 0) return {std::min(v / -5.0, 1.0), 0};
    if (v > 0) return {0, std::min(v / 5.0, 1.0)};
    return {};
}

// Looks only at the text before the first comma. "3rd" gives "3" as a numeric place; "pu" has no
// digits and gives "P" as a non-numeric one.
PlaceBadge PlaceOf(const Text& performance) {
    const QString first = str(performance).section(QLatin1Char(','), 0, 0);
    QString digits;
    for (QChar c : first)
        if (c.isDigit()) digits += c;
    if (!digits.isEmpty()) return {digits, true};
    return {first.left(1).toUpper(), false};
}

QVariantMap PerformanceRow(const Row& run, bool expanded) {
    QVariantMap row;
    const PlaceBadge place = PlaceOf(run.at(5));
    const QString course = cell(run, 7);
    row["expanded"] = expanded;
    row["colour"] = HexToColor(run.at(8));
    row["place"] = place.text;
    row["placeNumeric"] = place.numeric;
    row["date"] = cell(run, 0);
    // The row shows at most four characters, "Newmarket" as "Newm", while the expanded details use
    // the full name.
    row["course"] = course.size() > 4 ? course.left(4) : course;
    row["raceCode"] = cell(run, 15);
    row["raceClass"] = QStringLiteral("Cl") + cell(run, 9);
    row["distance"] = cell(run, 16);
    row["going"] = cell(run, 17);
    row["rating"] = cell(run, 14);
    if (expanded) {
        row["raceDetails"] = course + QStringLiteral("; ") + cell(run, 1) + QStringLiteral("; ") +
                             cell(run, 12) + QStringLiteral("; ") + cell(run, 13);
        row["analysisLabel"] = QStringLiteral("Analysis:");
        row["analysis"] = cell(run, 6);
    } else {
        // The keys are set in the collapsed state too, so both states offer the view the same set
        // of values.
        row["raceDetails"] = row["analysisLabel"] = row["analysis"] = QString();
    }
    return row;
}

QVariantMap FactorRow(const Row& row) {
    const FactorBars bars = FactorFill(row.at(3));
    return {{"name", cell(row, 0)},
            {"text", cell(row, 1)},
            {"colour", HexToColor(row.at(2))},
            {"minus", bars.minus},
            {"plus", bars.plus}};
}

// SetIndex has to come first because the getters below read the selected runner. The index stays
// selected in `r` after the return.
QVariantMap PageContent(RunnerJSON& r, int index, const QString& odds) {
    r.SetIndex(index);
    QVariantMap page;
    QStringList chips;
    for (const Text& d : {r.GetHorseSizeDesc(), r.GetHorseSubtanceDesc(), r.GetHorseAthleticismDesc()})
        if (d && !d->isEmpty()) chips << d->toUpper();
    page["chips"] = chips;
    page["name"] = str(r.GetHorseNo()) + QStringLiteral(". ") + str(r.GetHorseName());
    const Text chance = r.GetChance();
    page["chance"] = str(chance).toUpper();
    // Uses the feed's text, not the upper-case one shown, which ChanceColour would not recognise.
    page["chanceColour"] = ChanceColour(chance);
    page["price"] = odds;
    // The rating becomes a fraction of five stars: 3.5 gives 0.7, and values outside 0 to 5 are
    // clamped.
    page["stars"] = std::clamp(r.GetStarRating() / 5.0, 0.0, 1.0);

    page["vibes"] = section("vibes", [&] {
        QVariantList vibes;
        for (const Row& v : r.GetRunnerVibes())
            vibes << QVariantMap{{"name", cell(v, 0)}, {"colour", HexToColor(v.at(2))}, {"text", cell(v, 3)}};
        return vibes;
    });

    // All keys get defaults first, so if a getter fails below, the values already read stay and
    // the rest remain blank.
    QVariantMap summary{{"text", QString()},
                        {"trainer", QString()},
                        {"trainerForm", QString()},
                        {"trainerFormColour", QColor()},
                        {"jockey", QString()},
                        {"jockeyRating", QString()},
                        {"jockeyRatingColour", QColor()}};
    // Called only for its error handling; the empty list it returns is dropped.
    section("summary", [&] {
        summary["text"] = str(r.GetRunnerProRatingData()[0]);
        summary["trainer"] = str(r.GetTrainer());
        summary["trainerForm"] = str(r.GetTrainerFormIndex());
        summary["trainerFormColour"] = HexToColor(r.GetTrainerFormIndexColor());
        summary["jockey"] = str(r.GetJocky());
        summary["jockeyRating"] = str(r.GetJockyAbilityDescription());
        summary["jockeyRatingColour"] = HexToColor(r.GetJockyAbilityColor());
        return QVariantList();
    });
    page["summary"] = summary;

    page["performances"] = section("performances", [&] {
        QVariantList rows;
        const Rows runs = r.GerRunnerPerformances();
        // Only the first run in feed order starts expanded.
        for (std::size_t k = 0; k < runs.size(); ++k)
            rows << PerformanceRow(runs[k], k == 0);
        return rows;
    });

    page["technical"] = section("technical", [&] {
        QVariantList lines;
        for (const Row& t : r.GetRunnerTechnicalStuff()) {
            // The line reads "heading: text", its heading in bold; the feed's text stays plain.
            const QString heading = cell(t, 0), text = cell(t, 1);
            // "styled" is markup, so the feed's parts are escaped to keep a "<" or "&" as literal
            // text, while "text" holds the same line unescaped. Both parts go into one arg call,
            // so a "%2" inside the heading is not taken for a placeholder.
            lines << QVariantMap{
                {"heading", heading + QStringLiteral(":")},
                {"text", heading + QStringLiteral(": ") + text},
                {"styled",
                 QStringLiteral("<b>%1:</b> %2").arg(heading.toHtmlEscaped(), text.toHtmlEscaped())}};
        }
        return lines;
    });
    return page;
}

} // namespace hn::paddock
