#pragma once
// The part of one race's runner list that the rating model reads: the race kind, each runner's
// identity and rating facts, and the feed's "compute" factor objects in feed order.

#include "formmodel/InsertionMap.h"
#include "platform/json/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hoofnote::formmodel {

// A runner's factors: text keys to text values in feed order.
using FactorMap = InsertionMap<std::string, std::string>;

struct ComputeRunner {
    std::string runnerId;                // "runner_id"
    std::string horseName;               // "horse_name"
    std::string cfr = "0";               // "cfr", "0" when absent or empty
    std::optional<std::string> horseAge; // "horse_age", "2yo" for a two-year-old
    std::optional<std::string> outing;   // "outing_number"
};

struct ComputeRace {
    std::string minorType;  // "minorType": "F", "X", "H", "C", "N", ...
    std::string handicap;   // "hcap", "Y" for a handicap
    std::string eventGrade; // "eventGrade"
    std::vector<ComputeRunner> runners;
    // The "compute" objects; nullopt when the feed has none or they are not objects of texts.
    std::optional<std::vector<FactorMap>> computeList;

    // Index of the first runner whose trimmed "runner_id" equals the trimmed id; -1 when none.
    int RunnerIndexForId(std::string_view runnerId) const;
};

// Reads the race-level values, the runners and the "compute" list from a parsed runner list, or from
// its text. Anything that is not a JSON object gives an empty race.
ComputeRace ParseComputeRace(const hn::json::Value& runnerList);
ComputeRace ParseComputeRace(std::string_view runnerListJson);

} // namespace hoofnote::formmodel
