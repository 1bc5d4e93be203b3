#pragma once
// One runner's past performances as the Form view shows them: the cells of a performance row with
// their texts and colours, the row's colour record, and the order of the rows under a sort tab.

#include "formmodel/ComputeCells.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hoofnote::formmodel {

// The feed's 23 values of one performance, in this order: date, courseShort, distance_furlongs,
// abbreviated_going, class, raceType, pace, tactics, draw, sp, finished, runners, jockey_name,
// weightCarriedStLbs, OR, rating, rating_colour, insight, tacticsColourFlag, spColourFlag,
// goingColourFlag, principalHeadGear, distanceColourFlag. A missing key is nullopt.
using PerformanceRecord = std::array<std::optional<std::string>, 23>;

struct PerformanceCell {
    std::string name; // "date", "crs", "dist", ... as the row's cells are named
    std::string text;
    // The colour a rule gives the cell; nullopt keeps the row template's colour.
    std::optional<Rgb> color;
};

struct PerformanceRow {
    std::vector<PerformanceCell> cells; // in column order, "AdditionalTxt" last
    // The colours of "going", "tactics", "SP", "dist", "Rating" and "AdditionalTxt" as the row was
    // built, as "going:RGBA(...)#tactics:RGBA(...)...": a restored row takes them back from here.
    std::string colorRecord;
};

namespace performance {
inline constexpr Rgb kTemplateText{51, 51, 51};       // cells without a colour rule
inline constexpr Rgb kTemplateInsight{115, 115, 115}; // the "AdditionalTxt" cell
inline constexpr Rgb kRestoredText{0, 0, 0};
inline constexpr Rgb kMarkedText{199, 200, 202};
inline constexpr Rgb kActiveBackground{255, 255, 255};
inline constexpr Rgb kMarkedBackground{245, 245, 245};
inline constexpr const char* kUnknownText = "-"; // pace and tactics outside their tables
} // namespace performance

PerformanceRow BuildPerformanceRow(const PerformanceRecord& record);

// The text form of a colour in a colour record: "RGBA(0.498, 0.722, 0.745, 1.000)".
std::string ColorRecordText(const Rgb& color);
// The colours of a colour record by cell name, read back from their text form.
std::vector<std::pair<std::string, Rgb>> ReadColorRecord(std::string_view record);

// The tabs "Tab (1)" to "Tab (16)" that sort: 1 date, 3 distance, 4 going, 5 class, 7 pace,
// 8 tactics, 16 rating.
bool IsSortingTab(std::string_view tabName);
// Reorders `order` (indexes into `records`) by the tab's key; equal keys keep their order. Values
// that do not read in their form come after every value that does.
void SortPerformances(std::vector<int>& order, const std::vector<PerformanceRecord>& records,
                      std::string_view tabName);

} // namespace hoofnote::formmodel
