/*
 * Checks the arithmetic behind the panel: how a race's factors are folded and added up into
 * coefficients, how those rank the runners, and how simulated races turn the ranking into
 * percentages and odds. The model needs its steps in order: set the race, build the list, refill
 * the factor names, then sort. Most tests use small tables and a scripted random source so that
 * results can be worked out by hand; one runs the shipped tables with real random numbers and
 * checks ranges instead. The feed parser that supplies the race is tested last.
 */
#include "ComputeFixture.h"

#include "formmodel/ComputeRace.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace hoofnote::formmodel;
using namespace hoofnote::formmodel::testing;

namespace {

struct Model {
    explicit Model(std::string odds = "1\t1\t0.5") {
        // The deviation is a whole-number division of the row, so rows 0 to 249 give 0, row 250
        // gives 1 and row 750 gives 3. A scripted row therefore chooses an exact deviation.
        EXPECT_EQ(
            tables.LoadTables(DeviationTable([](int row) { return static_cast<float>(row / 250); }), odds),
            std::nullopt);
    }
    // Builds the ranking without reading a saved state or making a forecast, so a test can look at
    // the coefficients on their own.
    void Open(ComputeRace race) {
        compute.SetCurrentRace(std::move(race), RaceKey{"17 Dec 2019", "4711"}, "17 Dec 2019 14:05");
        compute.GetComputeList();
        compute.RefillFactorNameList();
        compute.SortCoefficientList();
    }
    // The map is ordered by coefficient, so the keys come lowest first, the reverse of the table.
    std::vector<float> Keys() const {
        std::vector<float> keys;
        for (const auto& [key, index] : compute.m_CoefficientSorted)
            keys.push_back(key);
        return keys;
    }
    ComputeCalculation tables;
    MemoryPreferences preferences;
    ScriptedRandom random;
    Compute compute{tables, preferences, random};
};

TEST(Compute, FoldsCompanionFactorsIntoFormAndPotential) {
    FactorMap map = Factors("1", "80");
    map.Set("form", "3");
    map.Set("fitness", "-1");
    map.Set("potential", "1");
    map.Set("settle", "2");
    map.Set("attitude", "0.5");
    Model m;
    const ComputeRace race = Race({map});
    m.Open(race);
    const FactorMap& folded = m.compute.m_ComputeList.at(0);
    // Form takes in fitness, 3 - 1 = 2, and potential takes in settle and attitude, 1 + 2 + 0.5 =
    // 3.5. The companions then leave the list, so they are not counted twice.
    EXPECT_EQ(*folded.Find("form"), "2");
    EXPECT_EQ(*folded.Find("potential"), "3.5");
    EXPECT_EQ(folded.Find("fitness"), nullptr);
    EXPECT_EQ(folded.Find("settle"), nullptr);
    EXPECT_EQ(m.compute.m_FactorNameList,
              (std::vector<std::string>{"rating", "form", "potential", "pace", "draw", "trainer", "jockey",
                                        "going", "course"}));
    EXPECT_NE(m.compute.CurrentRace().computeList->at(0).Find("fitness"),
              nullptr); // the feed's copy is intact
}

TEST(Compute, SeparatesEqualCoefficients) {
    Model m;
    // The coefficient is the map's key, so runners on the same value would overwrite each other
    // unless their keys are moved apart.
    m.Open(Race({Factors("a", "97"), Factors("b", "97"), Factors("c", "97"), Factors("z1", "0"),
                 Factors("z2", "0")}));
    const auto keys = m.Keys();
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(keys[0], 0.f);
    EXPECT_EQ(keys[1], 0.0001f); // a random key between 0.0001 and 0.001
    EXPECT_EQ(keys[2], 97.f);
    EXPECT_EQ(keys[3], 97.f + 0.00001f);
    // Written as two additions because the model adds the step again for each key already taken;
    // adding 0.00002 at once could round to another float.
    EXPECT_EQ(keys[4], 97.f + 0.00001f + 0.00001f);
    EXPECT_EQ(m.compute.m_CoefficientSorted.rbegin()->second, 2); // the last inserted heads the table

    Model far;
    // Near 300 neighbouring floats are about 0.00003 apart, so adding 0.00001 changes nothing.
    // Both runners must still get a key of their own.
    far.Open(Race({Factors("a", "300"), Factors("b", "300")}));
    EXPECT_EQ(far.compute.m_CoefficientSorted.size(), 2u);
}

TEST(Compute, RanksRoundedValuesAndSwitchesOffExactOnes) {
    Model m;
    FactorMap half = Factors("h", "10");
    half.Set("pace", "2.5");
    FactorMap odd = Factors("o", "");
    odd.Set("pace", "3.5");
    odd.Set("draw", "+7");
    m.Open(Race({half, odd}));
    // Each factor is rounded before it is added, and halves go to the even number: 2.5 counts as
    // 2, which gives 10 + 2 = 12, and 3.5 counts as 4, which gives 4 + 7 = 11.
    EXPECT_EQ(m.compute.GetCoiefficiantValue("h"), "12");
    EXPECT_EQ(m.compute.GetCoiefficiantValue("o"), "11"); // empty rating counts 0
    // The id has to match exactly; a leading space makes it unknown.
    EXPECT_EQ(m.compute.GetCoiefficiantValue(" h"), "-");

    m.compute.m_SelectedColumn = {4};
    ASSERT_TRUE(m.compute.CalculateCoefficient("pace", true, false));
    // Switching off takes away the exact value and not the rounded one: 12 - 2.5 = 9.5 and 11 -
    // 3.5 = 7.5. Switching on adds the same exact value, so the coefficients come back to 12 and
    // 11.
    EXPECT_EQ(m.Keys(), (std::vector<float>{7.5f, 9.5f}));
    ASSERT_TRUE(m.compute.CalculateCoefficient("pace", false, false));
    EXPECT_EQ(m.Keys(), (std::vector<float>{11.f, 12.f}));
}

TEST(Compute, ValueEditTakesOffSwitchedColumnsInTheirOrder) {
    Model m;
    FactorMap a = Factors("a", "10", "1");
    a.Set("potential", "4");
    a.Set("attitude", "0");
    a.Set("settle", "0");
    m.Open(Race({a}));
    // Columns count from 1 in the list of factor names, so 3 is potential and 1 is rating.
    m.compute.m_SelectedColumn = {3, 1};
    ASSERT_TRUE(m.compute.CalculateCoefficient("", true, true));
    // 10 + form 2 + potential 4 + six others = 22; less potential, less rating.
    EXPECT_EQ(m.Keys(), (std::vector<float>{8.f}));

    Model empty;
    empty.Open(Race({}));
    // Without runners there is nothing to calculate, and the call says so by returning false.
    EXPECT_FALSE(empty.compute.CalculateCoefficient("", true, true));
}

TEST(Compute, ChoosesTheDeviationColumnByRaceAndRunner) {
    struct Case {
        const char* kind;
        const char* handicap;
        const char* grade;
        const char* cfr;
        const char* age;
        const char* outing;
        int column;
    };
    // Some cases differ in a single field. For a 2yo in a Flat race with cfr 110, outing 1 gives
    // column 8 and outing 4 gives 13; at cfr 100, "Gp2" gives 14 and no grade gives 11. The last
    // row of the table also holds a grade in lower case and a cfr that is not a number, and both
    // end at 11.
    const Case cases[] = {
        {"H", "Y", "", "0", "5", "9", 2},      {"H", "", "", "0", "5", "1", 4},
        {"C", "Y", "", "0", "5", "9", 1},      {"C", "N", "", "0", "5", "9", 5},
        {"F", "Y", "", "0", "2yo", "1", 7},    {"X", "Y", "", "130", "4", "1", 0},
        {"F", "", "", "125", "2yo", "1", 12},  {"F", "", "", "110", "2yo", "1", 8},
        {"F", "", "", "110", "2yo", "4", 13},  {"F", "", "Gp2", "100", "4", "5", 14},
        {"F", "", "", "100", "4", "5", 11},    {"F", "", "Listed", "125", "4", "5", 12},
        {"F", "", "Gp1", "94", "4", "5", 11},  {"X", "", "", "0", "3", "2", 9},
        {"N", "", "", "0", "5", "3", 10},      {"N", "Y", "", "0", "5", "1", 11},
        {"F", "", "gp1", "130", "4", "5", 11}, {"F", "", "Gp3", "x", "4", "5", 11},
    };
    for (const auto& c : cases) {
        Model m;
        ComputeRace race = Race({Factors("r", "80")}, c.kind, c.handicap);
        race.eventGrade = c.grade;
        race.runners[0].cfr = c.cfr;
        race.runners[0].horseAge = c.age;
        race.runners[0].outing = c.outing;
        m.Open(race);
        EXPECT_EQ(m.compute.DeviationColumn(m.compute.m_ComputeList[0]), c.column)
            << c.kind << " " << c.handicap << " " << c.grade << " cfr " << c.cfr << " " << c.age << " outing "
            << c.outing;
    }
}

// Two runners a point apart over deviations 0 to 3 met in every pairing equally often: the lower
// wins when it draws at least one more than the higher (ties go to the lower), 6 pairings of 16.
TEST(Compute, ForecastMatchesExactlyComputedShares) {
    Model m("3\t5\t0.375\n5\t3\t0.625\n1\t1\t0.5");
    // The draws alternate between the two runners, and each pair of draws is one race. Races step
    // through 16 pairings: draws 10 and 11 belong to pairing 5, where both get row 250 and so a
    // deviation of 1.
    m.random.row = [](long long draw) {
        const long long cell = (draw / 2) % 16;
        return static_cast<int>((draw % 2 == 0 ? cell / 4 : cell % 4) * 250);
    };
    m.Open(Race({Factors("low", "0"), Factors("high", "1")}));
    m.compute.MakeTissues();
    // The 2000 races go through the 16 pairings 125 times, so the lower runner wins 6 x 125 = 750
    // and the higher 10 x 125 = 1250.
    EXPECT_EQ(m.compute.m_RunnerCountsFromRaceVersions,
              (std::vector<std::pair<int, int>>{{0, 750}, {1, 1250}}));
    EXPECT_EQ(m.compute.GetWinChancePercentage("low"), "37.5");
    EXPECT_EQ(m.compute.GetTrueOdds("low"), "3/5");
    EXPECT_EQ(m.compute.GetWinChancePercentage("high"), "62.5");
    EXPECT_EQ(m.compute.GetTrueOdds("high"), "5/3");
    EXPECT_EQ(m.compute.GetTrueOdds(" high"), "-");
    EXPECT_EQ(m.random.draws, 4000);
}

TEST(Compute, WritesPercentagesAsStoredAndOneDecimalOnTheCard) {
    Model m;
    m.Open(Race({Factors("a", "1")}));
    struct Case {
        int wins;
        const char* stored;
        const char* shown;
    };
    // The percentage is the wins out of 2000: 123 wins are 6.15, stored as that and shown as 6.2.
    // One win, 0.05, is shown as 0.1, so a half goes up.
    const Case cases[] = {{123, "6.15", "6.2"},
                          {3, "0.15", "0.2"},
                          {0, "0", "0.0"},
                          {2000, "100", "100.0"},
                          {1, "0.05", "0.1"}};
    for (const auto& c : cases) {
        m.compute.StoreTissue(0, c.wins);
        EXPECT_EQ(*m.compute.m_ProbablityPercentage.Find(0), c.stored);
        EXPECT_EQ(m.compute.GetWinChancePercentage("a"), c.shown);
    }
}

TEST(Compute, ShippedTablesGiveARacingLikeHandicap) {
    ComputeCalculation& tables = ComputeCalculation::GetInstace();
    ASSERT_EQ(tables.InitiateComputeData(), std::nullopt);
    MemoryPreferences preferences;
    DeviceRandom random;
    Compute compute(tables, preferences, random);
    std::vector<FactorMap> field;
    // Ratings fall by one from 84 to 73 and the other factors are 0, so the ranking is known
    // beforehand even though the draws are not.
    for (int i = 0; i < 12; ++i)
        field.push_back(Factors(std::to_string(100 + i), std::to_string(84 - i), "0"));
    compute.SetCurrentRace(Race(field, "F", "Y"), RaceKey{"17 Dec 2019", "1"}, "17 Dec 2019 12:00");
    compute.ForRaceCard();

    int total = 0;
    float favourite = 0;
    float sum = 0;
    for (const auto& [index, wins] : compute.m_RunnerCountsFromRaceVersions)
        total += wins;
    for (int i = 0; i < 12; ++i) {
        const float chance = std::stof(compute.GetWinChancePercentage(std::to_string(100 + i)));
        // Adds the stored values and not the shown ones: twelve figures rounded to one decimal
        // could together miss 100 by more than the margin allowed here.
        sum += std::stof(*compute.m_ProbablityPercentage.Find(i));
        favourite = std::max(favourite, chance);
        EXPECT_NE(compute.GetTrueOdds(std::to_string(100 + i)), "-");
    }
    // Each simulated race has exactly one winner.
    EXPECT_EQ(total, 2000);
    EXPECT_NEAR(sum, 100.f, 0.01f);
    EXPECT_GE(favourite, 12.f);
    EXPECT_LE(favourite, 35.f);
    EXPECT_GT(std::stof(compute.GetWinChancePercentage("100")),
              std::stof(compute.GetWinChancePercentage("111")));
}

TEST(Compute, OneRunnerWinsEveryRace) {
    Model m("1\t100\t0.990099\n1\t1\t0.5");
    ComputeRace race = Race({Factors("solo", "50")});
    m.compute.SetCurrentRace(race, RaceKey{"17 Dec 2019", "1"}, "17 Dec 2019 12:00");
    m.compute.ForRaceCard();
    EXPECT_EQ(m.compute.GetWinChancePercentage("solo"), "100.0");
    // A chance of 1 has no row of its own, so the nearest one is taken: 0.990099, which stands for
    // 1/100, and not 0.5.
    EXPECT_EQ(m.compute.GetTrueOdds("solo"), "1/100");
}

TEST(Compute, UnusableComputeListShowsDashes) {
    FactorMap missing = Factors("a", "80");
    missing.Remove("settle");
    FactorMap word = Factors("b", "80");
    word.Set("form", "good");
    ComputeRace absent = Race({Factors("c", "80")});
    absent.computeList.reset();
    // One unusable runner empties the whole list, so even "ok", whose own factors are complete,
    // shows dashes. A missing factor, a word in place of a number, an absent list and an empty one
    // all end the same way.
    for (const ComputeRace& race : {Race({Factors("ok", "1"), missing}), Race({word}), absent, Race({})}) {
        Model m;
        m.compute.SetCurrentRace(race, RaceKey{"17 Dec 2019", "1"}, "17 Dec 2019 12:00");
        m.compute.ForRaceCard();
        EXPECT_TRUE(m.compute.m_ComputeList.empty());
        EXPECT_EQ(m.compute.GetTrueOdds("ok"), "-");
        EXPECT_EQ(m.compute.GetWinChancePercentage("ok"), "-");
    }
}

TEST(ComputeRace, ReadsTheRunnerListFeed) {
    const ComputeRace race = ParseComputeRace(R"({
        "minorType": "F", "hcap": "Y", "eventGrade": null,
        "runners": [{"runner_id": " 9001 ", "horse_name": "Hoof Hearted", "cfr": "", "horse_age": "2yo",
                     "outing_number": "1"}, {"runner_id": "9002", "cfr": "101"}],
        "compute": [{"runner_id": "9001", "rating": "80", "form": 2.5, "fitness": null}]})");
    EXPECT_EQ(race.minorType, "F");
    EXPECT_EQ(race.handicap, "Y");
    EXPECT_EQ(race.eventGrade, "");
    ASSERT_EQ(race.runners.size(), 2u);
    // An empty cfr is read as "0", while an age that is not in the feed stays unset.
    EXPECT_EQ(race.runners[0].cfr, "0");
    EXPECT_EQ(race.runners[0].horseAge, "2yo");
    EXPECT_EQ(race.runners[1].horseAge, std::nullopt);
    // The feed has spaces around this id, and they are trimmed when it is read, so the plain id
    // finds the runner.
    EXPECT_EQ(race.RunnerIndexForId("9001"), 0);
    EXPECT_EQ(race.RunnerIndexForId("9003"), -1);
    ASSERT_TRUE(race.computeList);
    const auto& keys = race.computeList->at(0).Entries();
    EXPECT_EQ(keys[1], (FactorMap::Entry{"rating", "80"}));
    // Numbers are kept as text, and a null becomes an empty text, so the factor keeps its place in
    // the order of the feed.
    EXPECT_EQ(keys[2], (FactorMap::Entry{"form", "2.5"}));
    EXPECT_EQ(keys[3], (FactorMap::Entry{"fitness", ""}));

    // An entry that is not an object, a factor that is not a plain value and a text that is not
    // JSON each leave the list absent instead of partly filled.
    EXPECT_FALSE(ParseComputeRace(R"({"compute": [["x"]]})").computeList);
    EXPECT_FALSE(ParseComputeRace(R"({"compute": [{"rating": {}}]})").computeList);
    EXPECT_FALSE(ParseComputeRace("not json").computeList);
}

} // namespace
