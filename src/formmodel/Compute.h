#pragma once
// The rating model of one race: factor maps per runner, their ranking by coefficient, the 2000-race
// tissue forecast with the race card's true odds and win chance, the state saved per race, and the
// value formats of the Form view.

#include "formmodel/ComputeCalculation.h"
#include "formmodel/ComputePorts.h"
#include "formmodel/ComputeRace.h"
#include "formmodel/InsertionMap.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hoofnote::formmodel {

// A race's entry key in the saved state: the race list's "race_date" ("17 Dec 2019") and "race_id".
struct RaceKey {
    std::string date;
    std::string id;
    friend bool operator==(const RaceKey&, const RaceKey&) = default;
};

// Red, green, blue and alpha from 0 to 1.
struct ComputeColor {
    float r = 0, g = 0, b = 0, a = 1;
    friend bool operator==(const ComputeColor&, const ComputeColor&) = default;
};

class Compute {
  public:
    static constexpr int kTissueRaces = 2000;
    static constexpr const char* kSaveKey = "ComputeSave";

    Compute(const ComputeCalculation& tables, ComputePreferences& preferences, ComputeRandom& random);

    // The race under the race list's cursor: its runner list, its entry key (none while no race is
    // under the cursor) and the race list's "currentTimestamp" ("17 Dec 2019 14:05").
    void SetCurrentRace(ComputeRace race, std::optional<RaceKey> key, std::optional<std::string> currentTime);
    const ComputeRace& CurrentRace() const { return m_Race; }
    // The key of the race whose model is held, if any.
    const std::optional<RaceKey>& HeldRace() const { return m_HeldKey; }

    // Factor maps afresh from the current race's "compute" list, with no user state. An unusable list
    // leaves the model without runners, so every figure reads "-".
    void GetComputeList();
    // Factor names in column order: the keys of the first factor map without "runner_id".
    void RefillFactorNameList();
    void SortCoefficientList();
    // After a value edit (`rowBtnClick`) the fresh ranking loses every switched-off column; after a
    // column switch the named factor is taken off (`substract`) or put back. False when nothing is
    // ranked, and then the ranking is unchanged.
    bool CalculateCoefficient(std::string_view selectedColoumn, bool substract, bool rowBtnClick);
    std::string GetCoiefficiantValue(std::string_view runnerId) const;

    // Restores or builds the current race's model and makes a forecast when none is held.
    void ForRaceCard();
    // The whole forecast in one step, stored for every ranked runner.
    void MakeTissues();
    // The simulated races only: compute index and wins, in ascending coefficient order.
    std::vector<std::pair<int, int>> RunTissueRaces();
    // Stores one runner's forecast from its wins; returns the odds text.
    std::string StoreTissue(int computeIndex, int wins);
    // Deviation column of the table for a factor map's runner.
    int DeviationColumn(const FactorMap& factors) const;

    std::string GetTrueOdds(std::string_view runnerId) const;
    std::string GetWinChancePercentage(std::string_view runnerId) const;

    // Restores the current race's saved state; false leaves the model as it was.
    bool ReadCompute();
    // Files the held race's state in the stored text, keeping every other race's entry.
    void SaveCompute();
    static std::string GetLine(const FactorMap& d);

    // Value formats of the Form view.
    static std::string FormatDay(int day);
    static std::string FormatMonthIfOneDigit(int month);
    static std::string FormatMonth(int month);
    // "05.03.21" to "05Mar21"; nullopt when the text has fewer than three parts.
    static std::optional<std::string> FormatDateTimeForPerformancesDate(std::string_view date);
    static int ReturnGoingIntegerValue(std::string_view going);
    static int ReturnPaceIntegerValue(std::string_view pace);
    static int ReturnTacticsIntegerValue(std::string_view tactics);
    static std::string ReturnOriginalPaceValue(std::string_view pace);
    static std::string ReturnTacticsStringValue(std::string_view tactics);
    static ComputeColor HexToColor(std::optional<std::string_view> hexColor);
    // "RGBA(0.498, 0.722, 0.745, 1.000)" to a colour with alpha 1; nullopt when it does not read.
    static std::optional<ComputeColor> FormatColorForGivenString(std::string_view text);
    static constexpr ComputeColor BlackColor{51 / 255.f, 51 / 255.f, 51 / 255.f, 1};

    // The model state, read and changed by the Compute and Form screens.
    std::vector<FactorMap> m_ComputeList;
    std::vector<std::string> m_FactorNameList;
    std::map<float, int> m_CoefficientSorted;
    std::map<float, int> m_TempCoefficientSorted;
    std::vector<int> m_SelectedColumn;
    InsertionMap<int, std::string> m_ChangedIndxAndFactors;
    InsertionMap<int, std::string> m_OddsAfterTissue;
    InsertionMap<int, std::string> m_ProbablityPercentage;
    std::vector<std::pair<int, int>> m_RunnerCountsFromRaceVersions;

  private:
    void InsertUnique(std::map<float, int>& target, float key, int index);
    void FactorPass(std::string_view factor, bool takeOff);
    void TakeOffSelectedColumns();
    const std::string* FigureFor(const InsertionMap<int, std::string>& figures,
                                 std::string_view runnerId) const;
    const ComputeRunner* RunnerOf(const FactorMap& factors) const;
    void LoadSavedEntries(bool prune);

    const ComputeCalculation& m_Tables;
    ComputePreferences& m_Preferences;
    ComputeRandom& m_Random;

    ComputeRace m_Race;
    std::optional<RaceKey> m_CurrentKey;
    std::optional<std::string> m_CurrentTime;
    std::optional<RaceKey> m_HeldKey;

    InsertionMap<std::string, std::string> m_SavingDictionary;
    bool m_SavingDictionaryLoaded = false;
};

} // namespace hoofnote::formmodel
