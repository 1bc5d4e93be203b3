/*
 * Reads the runner details and past performances that the Form view shows from the runner list's
 * JSON. The text overload parses and passes on to the Value overload, which builds each runner and
 * calls performancesOf for its records. Missing fields stay nullopt instead of becoming empty
 * text.
 */
#include "formmodel/FormRace.h"

#include "data/PerformanceColumns.h"

namespace hoofnote::formmodel {
namespace {

using hn::json::Value;

std::optional<std::string> textOf(const Value& object, std::string_view key) {
    const Value value = object[key];
    if (value.isAbsentOrNull()) return std::nullopt;
    if (const auto text = value.string()) return std::string(*text);
    return value.dump();
}

// Records are filled by position from the column table, so a differing length would leave slots
// unfilled or read past the table.
static_assert(hn::kPerformanceColumnsByIndex.size() == std::tuple_size_v<PerformanceRecord>);

std::vector<PerformanceRecord> performancesOf(const Value& runner) {
    std::vector<PerformanceRecord> records;
    const Value list = runner["runnerPerformances"];
    if (!list.isArray()) return records;
    records.reserve(list.size());
    for (const Value& object : list.items()) {
        // The first empty or non-object entry ends the list, and later entries are not read even
        // if they are filled.
        if (!object.isObject() || object.empty()) break;
        PerformanceRecord record;
        for (std::size_t i = 0; i < record.size(); ++i)
            record[i] = textOf(object, hn::kPerformanceColumnsByIndex[i]);
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace

std::vector<FormRunnerFacts> ParseFormRunners(const hn::json::Value& root) {
    std::vector<FormRunnerFacts> runners;
    const Value list = root["runners"];
    if (!list.isArray()) return runners;
    runners.reserve(list.size());
    for (const Value& object : list.items()) {
        // ParseComputeRace skips the same entries, so for one document a runner has the same index
        // in both lists.
        if (!object.isObject()) continue;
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

std::vector<FormRunnerFacts> ParseFormRunners(std::string_view runnerListJson) {
    return ParseFormRunners(hn::json::parse(runnerListJson).value);
}

} // namespace hoofnote::formmodel
