#include "formmodel/FormRace.h"

#include <nlohmann/json.hpp>

namespace hoofnote::formmodel {
namespace {

using Json = nlohmann::ordered_json;

std::optional<std::string> textOf(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    return it->is_string() ? it->get<std::string>() : it->dump();
}

constexpr const char* kPerformanceKeys[] = {"date",
                                            "courseShort",
                                            "distance_furlongs",
                                            "abbreviated_going",
                                            "class",
                                            "raceType",
                                            "pace",
                                            "tactics",
                                            "draw",
                                            "sp",
                                            "finished",
                                            "runners",
                                            "jockey_name",
                                            "weightCarriedStLbs",
                                            "OR",
                                            "rating",
                                            "rating_colour",
                                            "insight",
                                            "tacticsColourFlag",
                                            "spColourFlag",
                                            "goingColourFlag",
                                            "principalHeadGear",
                                            "distanceColourFlag"};
static_assert(std::size(kPerformanceKeys) == std::tuple_size_v<PerformanceRecord>);

std::vector<PerformanceRecord> performancesOf(const Json& runner) {
    std::vector<PerformanceRecord> records;
    const auto it = runner.find("runnerPerformances");
    if (it == runner.end() || !it->is_array()) return records;
    for (const auto& object : *it) {
        if (!object.is_object() || object.empty()) break;
        PerformanceRecord record;
        for (std::size_t i = 0; i < record.size(); ++i)
            record[i] = textOf(object, kPerformanceKeys[i]);
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace

std::vector<FormRunnerFacts> ParseFormRunners(std::string_view runnerListJson) {
    std::vector<FormRunnerFacts> runners;
    const Json root = Json::parse(runnerListJson, nullptr, false);
    if (!root.is_object()) return runners;
    const auto it = root.find("runners");
    if (it == root.end() || !it->is_array()) return runners;
    for (const auto& object : *it) {
        if (!object.is_object()) continue;
        FormRunnerFacts runner;
        runner.number = textOf(object, "number");
        runner.horseName = textOf(object, "horse_name");
        runner.trainer = textOf(object, "trainer_name");
        runner.trainerRtf = textOf(object, "tfi_desc");
        runner.jockey = textOf(object, "jockey_name");
        runner.jockeyUplift = textOf(object, "jockey_ability_desc");
        runner.breeding = textOf(object, "breeding");
        runner.horseAction = textOf(object, "horse_action");
        runner.saleComment = textOf(object, "saleComment");
        runner.damBest = textOf(object, "damBestRunnerRating");
        runner.performances = performancesOf(object);
        runners.push_back(std::move(runner));
    }
    return runners;
}

} // namespace hoofnote::formmodel
