// The rating model's saved text read back for a race, then saved again.
#include "FuzzInput.h"
#include "formmodel/Compute.h"

#include <map>

using namespace hoofnote::formmodel;

namespace {

// Keeps saved text in memory, so a save can be planted before the model reads it. An unknown key
// gives an empty string.
class Store final : public ComputePreferences {
  public:
    std::string GetString(std::string_view key) const override {
        const auto it = values.find(std::string(key));
        return it == values.end() ? std::string() : it->second;
    }
    void SetString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = value;
    }
    std::map<std::string, std::string> values;
};

class Steady final : public ComputeRandom {
  public:
    // Takes the midpoint, rounded towards the minimum: 1 to 10 gives 1 + 9 / 2 = 5. Fixed answers
    // let the same input repeat the same run.
    int Range(int minInclusive, int maxInclusive) override {
        return minInclusive + (maxInclusive - minInclusive) / 2;
    }
    float Range(float minInclusive, float) override { return minInclusive; }
};

ComputeCalculation& tables() {
    // Built on the first call and shared by later inputs, which spares each one the table parsing.
    static ComputeCalculation loaded = [] {
        ComputeCalculation t;
        std::string deviations;
        for (int r = 0; r < ComputeCalculation::kDrawnRows; ++r) {
            for (int c = 0; c < ComputeCalculation::kColumns; ++c)
                deviations += c ? "\t0.5" : "0.5";
            deviations += "\n";
        }
        (void)t.LoadTables(deviations, "1\t1\t0.5");
        return t;
    }();
    return loaded;
}

// The id must equal a runner's id in the race, since that is what ties the factors to it.
FactorMap factors(const char* id) {
    FactorMap map;
    map.Set("runner_id", std::string(id));
    map.Set("form", std::string("12"));
    map.Set("potential", std::string("7.5"));
    return map;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Store store;
    // The raw bytes become the save before the model exists; the size is passed because they may
    // contain zeros and have no terminator.
    store.values[Compute::kSaveKey] = std::string(reinterpret_cast<const char*>(data), size);
    Steady random;
    Compute compute(tables(), store, random);
    ComputeRace race;
    race.minorType = "N";
    race.handicap = "Y";
    race.runners = {{"9001", "Horse 9001"}, {"9002", "Horse 9002"}};
    race.computeList = std::vector<FactorMap>{factors("9001"), factors("9002")};
    compute.SetCurrentRace(race, RaceKey{"17 Dec 2019", "4711"}, std::string("17 Dec 2019 14:05"));
    // The race is set first, as the save is read against it. Only a save that was accepted is
    // queried and written back.
    if (compute.ReadCompute()) {
        (void)compute.GetTrueOdds("9001");
        (void)compute.GetWinChancePercentage("9002");
        compute.SaveCompute();
    }
    return 0;
}
