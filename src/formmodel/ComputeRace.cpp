#include "formmodel/ComputeRace.h"

#include <nlohmann/json.hpp>

namespace hoofnote::formmodel {
namespace {

using Json = nlohmann::ordered_json;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<std::string> textOf(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// A factor value: texts as they stand, numbers as JSON writes them, null as empty.
std::optional<std::string> factorText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    if (value.is_null()) return std::string();
    return std::nullopt;
}

std::optional<std::vector<FactorMap>> computeListOf(const Json& root) {
    const auto it = root.find("compute");
    if (it == root.end() || !it->is_array()) return std::nullopt;
    std::vector<FactorMap> list;
    for (const auto& object : *it) {
        if (!object.is_object()) return std::nullopt;
        FactorMap map;
        for (const auto& [key, value] : object.items()) {
            auto text = factorText(value);
            if (!text) return std::nullopt;
            map.Set(key, std::move(*text));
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

ComputeRace ParseComputeRace(std::string_view runnerListJson) {
    ComputeRace race;
    const Json root = Json::parse(runnerListJson, nullptr, false);
    if (!root.is_object()) return race;
    race.minorType = textOf(root, "minorType").value_or("");
    race.handicap = textOf(root, "hcap").value_or("");
    race.eventGrade = textOf(root, "eventGrade").value_or("");
    if (const auto it = root.find("runners"); it != root.end() && it->is_array()) {
        for (const auto& object : *it) {
            if (!object.is_object()) continue;
            ComputeRunner runner;
            runner.runnerId = textOf(object, "runner_id").value_or("");
            runner.horseName = textOf(object, "horse_name").value_or("");
            if (auto cfr = textOf(object, "cfr"); cfr && !cfr->empty()) runner.cfr = *cfr;
            runner.horseAge = textOf(object, "horse_age");
            runner.outing = textOf(object, "outing_number");
            race.runners.push_back(std::move(runner));
        }
    }
    race.computeList = computeListOf(root);
    return race;
}

} // namespace hoofnote::formmodel
