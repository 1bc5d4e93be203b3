/*
 * Ranks a race's runners by the sum of their factor weights, then simulates races around those
 * sums to get each runner's win percentage and odds. `SetCurrentRace` supplies the input, and
 * `ForRaceCard` drives the steps: factor rows, factor names, sorted coefficients, switched-off
 * columns, tissues. `m_CoefficientSorted` ties these together by mapping a coefficient to a row
 * index of `m_ComputeList`, so it must be rebuilt whenever that list changes. The text getters go
 * from runner id to row index to figure.
 */
#include "formmodel/Compute.h"

#include "platform/format/Format.h"

#include <cmath>
#include <limits>

namespace hoofnote::formmodel {
namespace {

constexpr std::string_view kRunnerId = "runner_id";

// A factor's weight in the ranking: its value rounded to an integer, halves to even; 0 when absent.
float rankedValue(const std::string* text) {
    if (!text) return 0.f;
    // "2.5" weighs 2 and "3.5" weighs 4; text that is not a number weighs 0.
    const auto value = format::parseDouble(*text);
    return value ? static_cast<float>(format::roundHalfEven(*value)) : 0.f;
}

// A factor's exact value, as a switched-off column takes it off; 0 when absent.
float exactValue(const std::string* text) {
    if (!text) return 0.f;
    return format::parseFloat(*text).value_or(0.f);
}

// "form" and "potential" absorb their companions; false when a value is missing or not a number.
bool fold(FactorMap& map, std::string_view into, std::initializer_list<std::string_view> parts) {
    // The map is changed only after every part has parsed, so a failure leaves it as it was. Form
    // "3" with fitness "2" becomes form "5" and fitness disappears; `into` is itself among the
    // parts and is spared from removal.
    float sum = 0.f;
    for (const auto part : parts) {
        const std::string* text = map.Find(part);
        const auto value = text ? format::parseFloat(*text) : std::nullopt;
        if (!value) return false;
        sum += *value;
    }
    map.Set(into, format::general7(sum));
    for (const auto part : parts)
        if (part != into) map.Remove(part);
    return true;
}

bool isGraded(std::string_view grade) {
    return grade == "Gp1" || grade == "Gp2" || grade == "Gp3" || grade == "Listed";
}

} // namespace

Compute::Compute(const ComputeCalculation& tables, ComputePreferences& preferences, ComputeRandom& random)
    : m_Tables(tables), m_Preferences(preferences), m_Random(random) {}

// Only stores the input. Rows, coefficients and odds of the earlier race remain until they are
// rebuilt.
void Compute::SetCurrentRace(ComputeRace race, std::optional<RaceKey> key,
                             std::optional<std::string> currentTime) {
    m_Race = std::move(race);
    m_CurrentKey = std::move(key);
    m_CurrentTime = std::move(currentTime);
}

// Resets the column selection and the tissues along with the rows, and notes the race they now
// belong to, even if no rows follow. `m_CoefficientSorted` is not touched, so
// `SortCoefficientList` must run before anything uses its indices again.
void Compute::GetComputeList() {
    m_ComputeList.clear();
    m_ChangedIndxAndFactors.Clear();
    m_SelectedColumn.clear();
    m_OddsAfterTissue.Clear();
    m_ProbablityPercentage.Clear();
    m_HeldKey = m_CurrentKey;
    if (!m_Race.computeList) return;
    // Collected apart so that one unusable row leaves the whole list empty instead of ranking part
    // of the field. Each row is a copy, because folding would otherwise alter the race's own data.
    std::vector<FactorMap> list;
    for (FactorMap map : *m_Race.computeList) {
        if (!map.Find(kRunnerId) || !fold(map, "form", {"form", "fitness"}) ||
            !fold(map, "potential", {"potential", "attitude", "settle"}))
            return;
        list.push_back(std::move(map));
    }
    m_ComputeList = std::move(list);
}

// Names come from the first row alone, so a factor found only in later rows is never summed. The
// order matters: a selected column number is a position in this list plus one.
void Compute::RefillFactorNameList() {
    m_FactorNameList.clear();
    if (m_ComputeList.empty()) return;
    for (const auto& [key, value] : m_ComputeList.front().Entries())
        if (key != kRunnerId) m_FactorNameList.push_back(key);
}

// The map holds one entry per key, so equal coefficients must be moved apart or a runner would
// vanish. Two runners on 12 are stored at 12 and about 12.00001; a third steps on again, which is
// why this loops. A second 0 takes a small random key instead.
void Compute::InsertUnique(std::map<float, int>& target, float key, int index) {
    while (target.contains(key)) {
        if (key == 0.f) {
            key = m_Random.Range(0.0001f, 0.001f);
        } else {
            // At 300, for example, adding 0.00001 gives 300 again, and without the next line the
            // loop would never end.
            const float stepped = key + 0.00001f;
            // Far from zero the step is lost in rounding; then take the next float up.
            key = stepped != key ? stepped : std::nextafter(key, std::numeric_limits<float>::infinity());
        }
    }
    target.emplace(key, index);
}

void Compute::SortCoefficientList() {
    m_CoefficientSorted.clear();
    for (std::size_t i = 0; i < m_ComputeList.size(); ++i) {
        float coefficient = 0.f;
        for (const auto& name : m_FactorNameList)
            coefficient += rankedValue(m_ComputeList[i].Find(name));
        InsertUnique(m_CoefficientSorted, coefficient, static_cast<int>(i));
    }
}

// Writes to the temporary map because the sorted one is being walked; the caller copies the result
// back. The exact value is used here: a coefficient of 14 less a factor of "2.5" becomes 11.5.
void Compute::FactorPass(std::string_view factor, bool takeOff) {
    m_TempCoefficientSorted.clear();
    for (const auto& [key, index] : m_CoefficientSorted) {
        const float value = exactValue(m_ComputeList[static_cast<std::size_t>(index)].Find(factor));
        InsertUnique(m_TempCoefficientSorted, takeOff ? key - value : key + value, index);
    }
}

void Compute::TakeOffSelectedColumns() {
    for (const int column : m_SelectedColumn) {
        // Columns count from 1, so column 3 is the name at position 2; numbers outside the list
        // are skipped.
        if (column < 1 || column > static_cast<int>(m_FactorNameList.size())) continue;
        FactorPass(m_FactorNameList[static_cast<std::size_t>(column - 1)], true);
        // Copied back inside the loop so that the next column is taken off this result and the
        // reductions add up.
        m_CoefficientSorted = m_TempCoefficientSorted;
    }
}

bool Compute::CalculateCoefficient(std::string_view selectedColoumn, bool substract, bool rowBtnClick) {
    m_TempCoefficientSorted.clear();
    // A row click ignores the named factor and works from the selected columns, starting from the
    // coefficients as they stand. The tissues are not run again here.
    if (rowBtnClick) {
        if (m_SelectedColumn.empty())
            m_TempCoefficientSorted = m_CoefficientSorted;
        else
            TakeOffSelectedColumns();
    } else {
        FactorPass(selectedColoumn, substract);
    }
    // Empty when there are no runners, or when a row click found only out-of-range columns; the
    // coefficients then stay as they were.
    if (m_TempCoefficientSorted.empty()) return false;
    m_CoefficientSorted = m_TempCoefficientSorted;
    return true;
}

std::string Compute::GetCoiefficiantValue(std::string_view runnerId) const {
    for (const auto& [key, index] : m_CoefficientSorted) {
        const std::string* id = m_ComputeList[static_cast<std::size_t>(index)].Find(kRunnerId);
        // Printing without decimals also hides the small offsets that separate ties.
        if (id && *id == runnerId) return format::fixedHalfEven(key, 0);
    }
    return "-";
}

void Compute::ForRaceCard() {
    // When this succeeds the selection may still hold columns, so they are taken off again. The
    // other branch has just cleared the selection. In both, names come before sorting, which sums
    // over them.
    if (ReadCompute()) {
        RefillFactorNameList();
        SortCoefficientList();
        TakeOffSelectedColumns();
    } else {
        GetComputeList();
        RefillFactorNameList();
        SortCoefficientList();
    }
    // Tissues already held are kept, so the simulation is not repeated on each call.
    if (m_OddsAfterTissue.Empty()) MakeTissues();
}

// Null when the row has no id or the id is not in the runner list. The pointer goes into `m_Race`
// and must not outlive the next `SetCurrentRace`.
const ComputeRunner* Compute::RunnerOf(const FactorMap& factors) const {
    const std::string* id = factors.Find(kRunnerId);
    const int index = id ? m_Race.RunnerIndexForId(*id) : -1;
    return index < 0 ? nullptr : &m_Race.runners[static_cast<std::size_t>(index)];
}

// Picks the deviation table column. The first two kinds need only the race; the rest also look at
// the runner, and the order of the tests decides.
int Compute::DeviationColumn(const FactorMap& factors) const {
    const std::string& kind = m_Race.minorType;
    const bool handicap = m_Race.handicap == "Y";
    if (kind == "H") return handicap ? 2 : 4;
    if (kind == "C") return handicap ? 1 : 5;
    // A runner missing from the runner list counts as an older horse of cfr 0 with no outing.
    const ComputeRunner* runner = RunnerOf(factors);
    const bool twoYearOld = runner && runner->horseAge == "2yo";
    const int cfr = runner ? format::parseInt(runner->cfr).value_or(0) : 0;
    const std::optional<std::string> outing = runner ? runner->outing : std::nullopt;
    const auto byOuting = [&]() -> std::optional<int> {
        if (outing == "1") return 8;
        if (outing == "2") return 9;
        if (outing == "3") return 10;
        return std::nullopt;
    };
    if (kind == "F" || kind == "X") {
        if (handicap) return twoYearOld ? 7 : 0;
        // Stands before the outing test, so a two-year-old with cfr 121 gets 12 even on outing
        // "1". With cfr 90, outing "2" gives 9 and outing "5" falls through to 13.
        if (twoYearOld && cfr >= 120) return 12;
        if (const auto column = byOuting()) return *column;
        if (twoYearOld) return 13;
        // The higher limit must come first: in a "Gp1" race, cfr 130 gives 12, 100 gives 14 and 80
        // gives 11.
        if (isGraded(m_Race.eventGrade) && cfr >= 125) return 12;
        if (isGraded(m_Race.eventGrade) && cfr >= 95) return 14;
        return 11;
    }
    if (kind == "N" && !handicap)
        if (const auto column = byOuting()) return *column;
    return 11;
}

std::vector<std::pair<int, int>> Compute::RunTissueRaces() {
    struct Entrant {
        float coefficient;
        int column;
        int index;
    };
    // The column is worked out once per runner, before the races, since it does not change between
    // them.
    std::vector<Entrant> field;
    field.reserve(m_CoefficientSorted.size());
    for (const auto& [key, index] : m_CoefficientSorted)
        field.push_back({key, DeviationColumn(m_ComputeList[static_cast<std::size_t>(index)]), index});

    std::vector<int> wins(field.size(), 0);
    if (!field.empty())
        for (int race = 0; race < kTissueRaces; ++race) {
            std::size_t leader = 0;
            float best = 0.f;
            for (std::size_t r = 0; r < field.size(); ++r) {
                const int row = m_Random.Range(0, ComputeCalculation::kDrawnRows - 1);
                const float performance = field[r].coefficient + m_Tables.Deviation(row, field[r].column);
                // The first runner always takes the lead, so a field of negative performances
                // still has a proper winner. A tie stays with the earlier runner, the one with the
                // lower coefficient.
                if (r == 0 || performance > best) {
                    best = performance;
                    leader = r;
                }
            }
            ++wins[leader];
        }

    m_RunnerCountsFromRaceVersions.clear();
    // Reports rows of `m_ComputeList`, not positions in the field; the wins add up to
    // `kTissueRaces` unless the field is empty.
    for (std::size_t r = 0; r < field.size(); ++r)
        m_RunnerCountsFromRaceVersions.emplace_back(field[r].index, wins[r]);
    return m_RunnerCountsFromRaceVersions;
}

std::string Compute::StoreTissue(int computeIndex, int wins) {
    // A quarter of the races won gives share 0.25: the percentage is stored as 25, while the odds
    // table is asked with the share itself.
    const float share = static_cast<float>(wins) / static_cast<float>(kTissueRaces);
    m_ProbablityPercentage.Set(computeIndex, format::general7(share * 100.f));
    std::string odds = m_Tables.GetOddsFromProbablity(share);
    m_OddsAfterTissue.Set(computeIndex, odds);
    return odds;
}

void Compute::MakeTissues() {
    const auto counts = RunTissueRaces();
    m_OddsAfterTissue.Clear();
    m_ProbablityPercentage.Clear();
    for (const auto& [index, wins] : counts)
        StoreTissue(index, wins);
}

const std::string* Compute::FigureFor(const InsertionMap<int, std::string>& figures,
                                      std::string_view runnerId) const {
    for (const auto& [key, index] : m_CoefficientSorted) {
        const std::string* id = m_ComputeList[static_cast<std::size_t>(index)].Find(kRunnerId);
        // Goes on past a matching row that has no figure, in case the id occurs again.
        if (!id || *id != runnerId) continue;
        if (const std::string* figure = figures.Find(index)) return figure;
    }
    return nullptr;
}

std::string Compute::GetTrueOdds(std::string_view runnerId) const {
    const std::string* odds = FigureFor(m_OddsAfterTissue, runnerId);
    return odds ? *odds : "-";
}

std::string Compute::GetWinChancePercentage(std::string_view runnerId) const {
    const std::string* percentage = FigureFor(m_ProbablityPercentage, runnerId);
    // The percentage is kept as text, so it is parsed again to show one decimal.
    const auto value = percentage ? format::parseDouble(*percentage) : std::nullopt;
    return value ? format::fixedHalfAway(*value, 1) : "-";
}

} // namespace hoofnote::formmodel
