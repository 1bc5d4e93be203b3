#pragma once
// What the Form view shows of one race besides the model: the race's facts from the race list and
// each runner's facts and past performances from the runner list.

#include "formmodel/PastPerformances.h"
#include "platform/json/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hoofnote::formmodel {

// The race list's texts of the open race; nullopt where the race has no such field.
struct FormRaceFacts {
    std::optional<std::string> time;            // "time"
    std::optional<std::string> course;          // "course"
    std::optional<std::string> title;           // "title"
    std::optional<std::string> topography;      // "course_topography"
    char direction = 'S';                       // from "course_direction": 'L', 'R' or 'S'
    std::optional<std::string> distanceRounded; // "distance_rounded"
    std::optional<std::string> goingShort;      // "goingShort"
    std::optional<std::string> quality;         // "quality"
    std::optional<std::string> category;        // "category", "Flat" for a flat race
    std::optional<std::string> pace;            // "pace"
    std::optional<std::string> draw;            // "draw"
};

struct FormRunnerFacts {
    std::optional<std::string> number;       // "number"
    std::optional<std::string> horseName;    // "horse_name"
    std::optional<std::string> trainer;      // "trainer_name"
    std::optional<std::string> trainerRtf;   // "tfi_desc"
    std::optional<std::string> jockey;       // "jockey_name"
    std::optional<std::string> jockeyUplift; // "jockey_ability_desc"
    std::optional<std::string> breeding;     // "breeding"
    std::optional<std::string> horseAction;  // "horse_action"
    std::optional<std::string> saleComment;  // "saleComment"
    std::optional<std::string> damBest;      // "damBestRunnerRating"
    // "runnerPerformances" in feed order up to the first empty object; empty when absent.
    std::vector<PerformanceRecord> performances;
};

// The runners of a parsed runner list, or of its text, in feed order; anything that is not a JSON
// object gives none.
std::vector<FormRunnerFacts> ParseFormRunners(const hn::json::Value& runnerList);
std::vector<FormRunnerFacts> ParseFormRunners(std::string_view runnerListJson);

} // namespace hoofnote::formmodel
