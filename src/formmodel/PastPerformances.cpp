/*
 * Turns one past-performance record into the cells, colours and colour record of a display row,
 * and orders such records under a tab. BuildPerformanceRow reads the record by fixed position,
 * passes coded texts through the small helpers and writes its colours out with ColorRecordText, in
 * the form ReadColorRecord parses back. SortPerformances gives each index one key from sortKey and
 * sorts on those keys. Nothing here keeps state between calls.
 */
#include "formmodel/PastPerformances.h"

#include "formmodel/Compute.h"
#include "formmodel/TextSplit.h"
#include "platform/format/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hoofnote::formmodel {
namespace {

// Positions in PerformanceRecord. They must follow the feed order listed there, because a shifted
// value would silently read the neighbouring field.
enum Pos {
    kDate = 0,
    kCourse = 1,
    kDistance = 2,
    kGoing = 3,
    kClass = 4,
    kRaceType = 5,
    kPace = 6,
    kTactics = 7,
    kDraw = 8,
    kSp = 9,
    kFinished = 10,
    kRunners = 11,
    kJockey = 12,
    kWeight = 13,
    kOr = 14,
    kRating = 15,
    kRatingColour = 16,
    kInsight = 17,
    kTacticsColour = 18,
    kSpColour = 19,
    kGoingColour = 20,
    kHeadGear = 21,
    kDistanceColour = 22,
};

std::string text(const PerformanceRecord& record, int pos) {
    return record[static_cast<std::size_t>(pos)].value_or("");
}

// Channels arrive as fractions of 1 and are rounded to 0..255: 0.498 gives 126.99, so 127. Alpha
// is not taken over. A missing flag goes to HexToColor as nullopt, so the cell still gets a colour
// of its own rather than the template's.
Rgb flagColor(const PerformanceRecord& record, int pos) {
    const auto& value = record[static_cast<std::size_t>(pos)];
    const ComputeColor c =
        Compute::HexToColor(value ? std::optional<std::string_view>(*value) : std::nullopt);
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

// Matches the feed's wording exactly, case included; a missing pace arrives as empty text and
// shows the dash too.
std::string paceShown(const std::string& pace) {
    if (pace == "very strongly run") return "vfst";
    if (pace == "strongly run") return "fast";
    if (pace == "steadily run") return "avg";
    if (pace == "slowly run") return "slow";
    if (pace == "very slowly run") return "vslw";
    return performance::kUnknownText;
}

std::string tacticsShown(const std::string& tactics) {
    if (tactics == "led") return "Led";
    if (tactics == "prominent") return "Prom";
    if (tactics == "midfield") return "Mid";
    if (tactics == "rear") return "Rear";
    return performance::kUnknownText;
}

// The first 16 characters and "..." for a name of 17 characters or more (characters, not bytes).
std::string jockeyShown(const std::string& name) {
    std::size_t characters = 0;
    std::size_t cut = name.size();
    for (std::size_t i = 0; i < name.size(); ++i) {
        // UTF-8 continuation bytes (10xxxxxx) belong to a character that is already counted.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        // The byte offset where the 17th character starts, so the cut cannot split a multi-byte
        // character.
        if (characters == 16) cut = i;
        ++characters;
    }
    return characters >= 17 ? name.substr(0, cut) + "..." : name;
}

// Accepts digits only: a sign, space or decimal point gives nullopt, which sortKey passes on as
// "sort last".
std::optional<long long> wholeNumber(const std::optional<std::string>& value) {
    if (!value || value->empty() ||
        !std::all_of(value->begin(), value->end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return format::parseInt64(*value);
}

// Sort key of one performance under a tab: a number ordered ascending, or nullopt for last.
std::optional<double> sortKey(const PerformanceRecord& record, std::string_view tab) {
    const auto& at = [&](int pos) -> const std::optional<std::string>& {
        return record[static_cast<std::size_t>(pos)];
    };
    if (tab == "Tab (1)") {
        if (!at(kDate)) return std::nullopt;
        const auto parts = SplitText(*at(kDate), '.');
        // Day and month need two digits each, so "5.3.2024" does not read as a date and sorts
        // last.
        if (parts.size() != 3 || parts[0].size() != 2 || parts[1].size() != 2) return std::nullopt;
        const auto day = wholeNumber(std::string(parts[0]));
        const auto month = wholeNumber(std::string(parts[1]));
        const auto year = wholeNumber(std::string(parts[2]));
        if (!day || !month || !year) return std::nullopt;
        // "05.03.2024" becomes -20240305; year, month and day weigh in that order, and the minus
        // puts later dates first.
        return -static_cast<double>(*year * 10000 + *month * 100 + *day); // newest first
    }
    if (tab == "Tab (3)") {
        const auto& distance = at(kDistance);
        // "8f" gives 8, while "7.5f" fails the digits-only test and sorts last.
        if (!distance || distance->size() < 2 || distance->back() != 'f') return std::nullopt;
        const auto furlongs = wholeNumber(distance->substr(0, distance->size() - 1));
        return furlongs ? std::optional<double>(static_cast<double>(*furlongs)) : std::nullopt;
    }
    // The minus puts the largest going value first. A missing going is valued as empty text, so it
    // still gets a number and is not forced to the end.
    if (tab == "Tab (4)") return -Compute::ReturnGoingIntegerValue(at(kGoing).value_or(""));
    if (tab == "Tab (5)") {
        const auto cls = wholeNumber(at(kClass));
        return cls ? std::optional<double>(static_cast<double>(*cls)) : std::nullopt;
    }
    if (tab == "Tab (7)") return -Compute::ReturnPaceIntegerValue(at(kPace).value_or(""));
    if (tab == "Tab (8)") return Compute::ReturnTacticsIntegerValue(at(kTactics).value_or(""));
    if (tab == "Tab (16)") {
        const auto rating = wholeNumber(at(kRating));
        return rating ? std::optional<double>(-static_cast<double>(*rating)) : std::nullopt;
    }
    // Equal keys leave the order as it was. A tab added to IsSortingTab needs its own branch
    // above, or it will sort nothing.
    return 0.0;
}

} // namespace

PerformanceRow BuildPerformanceRow(const PerformanceRecord& r) {
    PerformanceRow row;
    const std::string date = text(r, kDate);
    std::string distance = text(r, kDistance);
    // Drops the unit letter, so "8f" shows as "8"; pop_back on an empty string would be undefined.
    if (!distance.empty()) distance.pop_back();
    const std::string runners = text(r, kRunners);
    // The names are also the lookup keys for the colour record below, so a renamed cell must be
    // renamed there as well. The "mrs" text ends before the first space, or is taken whole when
    // there is none.
    row.cells = {
        {"date", Compute::FormatDateTimeForPerformancesDate(date).value_or(date), std::nullopt},
        {"crs", text(r, kCourse), std::nullopt},
        {"dist", distance, flagColor(r, kDistanceColour)},
        {"going", text(r, kGoing), flagColor(r, kGoingColour)},
        {"cls", "Cl" + text(r, kClass), std::nullopt},
        {"type", text(r, kRaceType), std::nullopt},
        {"pace", paceShown(text(r, kPace)), std::nullopt},
        {"tactics", tacticsShown(text(r, kTactics)), flagColor(r, kTacticsColour)},
        {"drw", text(r, kDraw), std::nullopt},
        {"SP", text(r, kSp), flagColor(r, kSpColour)},
        {"pos", text(r, kFinished), std::nullopt},
        {"mrs", runners.substr(0, runners.find(' ')), std::nullopt},
        {"Jockey", jockeyShown(text(r, kJockey)), std::nullopt},
        {"wgt", text(r, kWeight) + text(r, kHeadGear), std::nullopt},
        {"OR", text(r, kOr), std::nullopt},
        {"Rating", text(r, kRating), flagColor(r, kRatingColour)},
        {"AdditionalTxt", text(r, kInsight), std::nullopt},
    };
    // Resolves the colour a cell really shows, falling back to the template colour when no rule
    // gave one.
    const auto colorOf = [&](std::string_view name) {
        for (const auto& cell : row.cells)
            if (cell.name == name)
                return cell.color.value_or(name == "AdditionalTxt" ? performance::kTemplateInsight
                                                                   : performance::kTemplateText);
        return performance::kTemplateText;
    };
    bool first = true;
    // This order is the record's own, not the column order. '#' parts the entries and ':' ends the
    // name, so neither may occur in a name.
    for (const char* name : {"going", "tactics", "SP", "dist", "Rating", "AdditionalTxt"}) {
        row.colorRecord += (first ? "" : "#") + std::string(name) + ":" + ColorRecordText(colorOf(name));
        first = false;
    }
    return row;
}

std::string ColorRecordText(const Rgb& color) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", color.r / 255.0, color.g / 255.0,
                  color.b / 255.0, color.a / 255.0);
    return buffer;
}

// Entries without a colon or with an unreadable colour are skipped, so an empty record gives an
// empty list. Alpha is not read back.
std::vector<std::pair<std::string, Rgb>> ReadColorRecord(std::string_view record) {
    std::vector<std::pair<std::string, Rgb>> colors;
    for (const auto part : SplitText(record, '#')) {
        const auto colon = part.find(':');
        if (colon == std::string_view::npos) continue;
        const auto color = Compute::FormatColorForGivenString(part.substr(colon + 1));
        if (!color) continue;
        colors.emplace_back(std::string(part.substr(0, colon)),
                            Rgb{static_cast<int>(std::lround(color->r * 255)),
                                static_cast<int>(std::lround(color->g * 255)),
                                static_cast<int>(std::lround(color->b * 255))});
    }
    return colors;
}

bool IsSortingTab(std::string_view tabName) {
    for (const char* tab : {"Tab (1)", "Tab (3)", "Tab (4)", "Tab (5)", "Tab (7)", "Tab (8)", "Tab (16)"})
        if (tabName == tab) return true;
    return false;
}

// Each entry of `order` must be a valid index into `records`, as it is not range-checked; `order`
// may hold just some of the records.
void SortPerformances(std::vector<int>& order, const std::vector<PerformanceRecord>& records,
                      std::string_view tabName) {
    if (!IsSortingTab(tabName)) return;
    std::vector<std::pair<std::optional<double>, int>> keyed;
    for (const int index : order)
        keyed.emplace_back(sortKey(records[static_cast<std::size_t>(index)], tabName), index);
    // Two missing keys compare as equal, which keeps the ordering consistent and their sequence
    // unchanged. Ratings "95", missing and "102" have keys -95, none and -102, so order 0, 1, 2
    // becomes 2, 0, 1.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (!a.first || !b.first) return a.first.has_value() && !b.first.has_value();
        return *a.first < *b.first;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        order[i] = keyed[i].second;
}

} // namespace hoofnote::formmodel
