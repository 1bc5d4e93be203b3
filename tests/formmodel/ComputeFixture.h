#pragma once
// Stand-ins for the device and small races for the rating model's tests.

#include "formmodel/Compute.h"

#include <functional>
#include <map>
#include <string>

namespace hoofnote::formmodel::testing {

class MemoryPreferences : public ComputePreferences {
  public:
    std::string GetString(std::string_view key) const override {
        const auto it = values.find(std::string(key));
        return it == values.end() ? std::string() : it->second;
    }
    void SetString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = std::string(value);
        ++writes;
    }
    std::map<std::string, std::string> values;
    int writes = 0;
};

// Rows come from a function of the draw's number; float draws give the lower bound.
class ScriptedRandom : public ComputeRandom {
  public:
    int Range(int minInclusive, int maxInclusive) override {
        return row ? row(draws++) : (draws++, minInclusive + (maxInclusive - minInclusive) / 2);
    }
    float Range(float minInclusive, float) override { return minInclusive; }
    std::function<int(long long)> row;
    long long draws = 0;
};

// A deviation table whose every column reads `value(row)`, and an odds table from its lines.
inline std::string DeviationTable(const std::function<float(int)>& value) {
    std::string text;
    for (int r = 0; r < ComputeCalculation::kDrawnRows; ++r) {
        for (int c = 0; c < ComputeCalculation::kColumns; ++c)
            text += (c ? "\t" : "") + std::to_string(value(r));
        text += "\n";
    }
    return text;
}

// One compute object per runner: id, rating, and the other factors at the given value.
inline FactorMap Factors(std::string id, std::string rating, std::string others = "0") {
    FactorMap map;
    map.Set("runner_id", std::move(id));
    map.Set("rating", std::move(rating));
    for (const char* name : {"form", "fitness", "potential", "attitude", "settle", "pace", "draw", "trainer",
                             "jockey", "going", "course"})
        map.Set(std::string_view(name), others);
    return map;
}

inline ComputeRace Race(std::vector<FactorMap> compute, std::string kind = "N", std::string handicap = "Y") {
    ComputeRace race;
    race.minorType = std::move(kind);
    race.handicap = std::move(handicap);
    for (const auto& map : compute)
        race.runners.push_back(
            {*map.Find(std::string_view("runner_id")), "Horse " + *map.Find(std::string_view("runner_id"))});
    race.computeList = std::move(compute);
    return race;
}

} // namespace hoofnote::formmodel::testing
