/*
 * Reads a runner list's JSON into a ComputeRace for the rating model. The text overload parses and
 * hands over to the Value overload, which fills the race values, then the runners, then the factor
 * list. Bad runner entries are dropped one by one, while one bad factor entry discards the whole
 * factor list.
 */
#include "formmodel/ComputeRace.h"

namespace hoofnote::formmodel {
namespace {

using hn::json::Value;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // The last kept character is found from the end, so " 12 " has first 1 and last 2 and yields
    // two characters.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A feed value as text: texts as they stand, anything else as JSON writes it; absent or null is none.
std::optional<std::string> textOf(const Value& object, std::string_view key) {
    const Value value = object[key];
    if (value.isAbsentOrNull()) return std::nullopt;
    // A string has to be taken directly, because dump() would put JSON quotes around it; the
    // number 7 becomes "7" through the last line.
    if (const auto text = value.string()) return std::string(*text);
    return value.dump();
}

// A factor value: texts as they stand, numbers as JSON writes them, null as empty.
std::optional<std::string> factorText(const Value& value) {
    if (const auto text = value.string()) return std::string(*text);
    if (value.isNumber()) return value.dump();
    if (value.isNull()) return std::string();
    // Booleans, arrays and nested objects have no factor text, and the caller then gives up the
    // list.
    return std::nullopt;
}

// An empty array gives an empty list, not nullopt.
std::optional<std::vector<FactorMap>> computeListOf(const Value& root) {
    const Value compute = root["compute"];
    if (!compute.isArray()) return std::nullopt;
    std::vector<FactorMap> list;
    list.reserve(compute.size());
    for (const Value& object : compute.items()) {
        // Skipping a bad object instead would shift the index of those after it.
        if (!object.isObject()) return std::nullopt;
        FactorMap map;
        for (const auto& [key, value] : object.members()) {
            auto text = factorText(value);
            if (!text) return std::nullopt;
            map.Set(std::string(key), std::move(*text));
        }
        list.push_back(std::move(map));
    }
    return list;
}

} // namespace

int ComputeRace::RunnerIndexForId(std::string_view runnerId) const {
    const auto wanted = trimmed(runnerId);
    for (std::size_t i = 0; i < runners.size(); ++i)
        if (trimmed(runners[i].runnerId) == wanted) return static_cast<int>(i);
    return -1;
}

ComputeRace ParseComputeRace(const hn::json::Value& root) {
    ComputeRace race;
    if (!root.isObject()) return race;
    race.minorType = textOf(root, "minorType").value_or("");
    race.handicap = textOf(root, "hcap").value_or("");
    race.eventGrade = textOf(root, "eventGrade").value_or("");
    if (const Value runners = root["runners"]; runners.isArray()) {
        race.runners.reserve(runners.size());
        for (const Value& object : runners.items()) {
            // Indexes count the kept runners, so they differ from feed positions after a skipped
            // entry.
            if (!object.isObject()) continue;
            ComputeRunner runner;
            runner.runnerId = textOf(object, "runner_id").value_or("");
            runner.horseName = textOf(object, "horse_name").value_or("");
            if (auto cfr = textOf(object, "cfr"); cfr && !cfr->empty()) runner.cfr = *cfr;
            // Age and outing stay optional, so an absent value can be told from an empty one.
            runner.horseAge = textOf(object, "horse_age");
            runner.outing = textOf(object, "outing_number");
            race.runners.push_back(std::move(runner));
        }
    }
    race.computeList = computeListOf(root);
    return race;
}

ComputeRace ParseComputeRace(std::string_view runnerListJson) {
    return ParseComputeRace(hn::json::parse(runnerListJson).value);
}

} // namespace hoofnote::formmodel
