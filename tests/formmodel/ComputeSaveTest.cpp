/*
 * Checks how the Compute model is written to one preferences text and read back. The text holds an
 * entry for each race, found by its date and id. A save replaces or adds the entry of the race
 * whose model is held and leaves the others in place, while a read drops past days and malformed
 * entries and accepts saved runners only if they match the feed. The tests put a text in the
 * store, set the race and the time of day, and compare the model or the text afterwards.
 */
#include "ComputeFixture.h"

#include <gtest/gtest.h>

using namespace hoofnote::formmodel;
using namespace hoofnote::formmodel::testing;

namespace {

// The order of the Set calls matters: factors are saved in the order in which the map received
// them, and the texts are compared character by character.
FactorMap Runner(std::string id, std::string form, std::string potential) {
    FactorMap map;
    map.Set("runner_id", std::move(id));
    map.Set("form", std::move(form));
    map.Set("potential", std::move(potential));
    return map;
}

// The feed as the card sees it: runners 9001 and 9002 with their unfolded factors.
ComputeRace Feed(std::vector<std::string> ids = {"9001", "9002"}) {
    std::vector<FactorMap> compute;
    for (const auto& id : ids)
        compute.push_back(Factors(id, "80"));
    return Race(compute);
}

// The key before "$" is followed by five parts split by "*": runners, changes, switched-off
// columns, odds and percentages. Runners are split by "=" and their factors by ",". In the
// changes, "0@form^potential" means that runner 0 had form and then potential edited, and "#"
// starts the next runner. Odds and percentages are pairs of compute index and value.
const char* kExample =
    "17 Dec 2019&4711$runner_id:9001,form:12,potential:7.5=runner_id:9002,form:9,potential:6"
    "*0@form^potential#1@form*2*0:5/2,1:7/4*0:62.5,1:37.5";

// The model is built on references to the tables, the preferences and the random source, so those
// members are declared ahead of it and outlive it.
struct Saved {
    Saved() {
        // With every deviation at 0 a forecast depends on the coefficients alone, so the higher
        // one wins each race.
        EXPECT_EQ(tables.LoadTables(DeviationTable([](int) { return 0.f; }), "1\t1\t0.5"), std::nullopt);
    }
    // Unless a test says otherwise it is 17 Dec 2019, which makes entries of the 16th past days.
    void At(std::string date, std::string id, std::string now = "17 Dec 2019 14:05",
            ComputeRace race = Feed()) {
        compute.SetCurrentRace(std::move(race), RaceKey{std::move(date), std::move(id)}, std::move(now));
    }
    // Hands out a reference, so tests can both plant a text and read the result through it.
    // Looking at a missing key creates it empty.
    std::string& Stored() { return preferences.values[Compute::kSaveKey]; }
    ComputeCalculation tables;
    MemoryPreferences preferences;
    ScriptedRandom random;
    Compute compute{tables, preferences, random};
};

TEST(ComputeSave, WritesAndRestoresTheWholeState) {
    Saved s;
    s.At("17 Dec 2019", "4711");
    // A save does nothing until a model is held for the race, so one is built first and its
    // contents are then replaced.
    s.compute.GetComputeList();
    s.compute.m_ComputeList = {Runner("9001", "12", "7.5"), Runner("9002", "9", "6")};
    s.compute.m_ChangedIndxAndFactors.Set(0, "form^potential");
    s.compute.m_ChangedIndxAndFactors.Set(1, "form");
    s.compute.m_SelectedColumn = {2};
    s.compute.m_OddsAfterTissue.Set(0, "5/2");
    s.compute.m_OddsAfterTissue.Set(1, "7/4");
    s.compute.m_ProbablityPercentage.Set(0, "62.5");
    s.compute.m_ProbablityPercentage.Set(1, "37.5");
    s.compute.SaveCompute();
    EXPECT_EQ(s.Stored(), kExample);

    Saved other;
    other.Stored() = kExample;
    other.At("17 Dec 2019", "4711");
    ASSERT_TRUE(other.compute.ReadCompute());
    EXPECT_EQ(other.compute.m_ComputeList, s.compute.m_ComputeList);
    EXPECT_EQ(other.compute.m_ChangedIndxAndFactors, s.compute.m_ChangedIndxAndFactors);
    EXPECT_EQ(other.compute.m_SelectedColumn, std::vector<int>{2});
    EXPECT_EQ(other.compute.m_OddsAfterTissue, s.compute.m_OddsAfterTissue);
    EXPECT_EQ(other.compute.m_ProbablityPercentage, s.compute.m_ProbablityPercentage);
    // Writing the restored model again must give the same text, which shows that the read lost
    // nothing, order included.
    other.compute.SaveCompute();
    EXPECT_EQ(other.Stored(), kExample);
}

TEST(ComputeSave, RunnersOnlyRestoreAndTheCardMakesAForecast) {
    Saved s;
    // The four closing stars stand for four empty parts: no changes, no columns, no odds and no
    // percentages.
    s.Stored() = "17 Dec 2019&4711$runner_id:9001,rating:5,form:1=runner_id:9002,rating:,form:2****";
    s.At("17 Dec 2019", "4711");
    // A column left over from earlier, which the restore has to clear because the saved entry has
    // none switched off.
    s.compute.m_SelectedColumn = {1};
    s.compute.ForRaceCard();
    EXPECT_EQ(*s.compute.m_ComputeList[1].Find("rating"), ""); // an empty value survives
    EXPECT_TRUE(s.compute.m_SelectedColumn.empty());
    EXPECT_EQ(s.compute.GetWinChancePercentage("9001"), "100.0"); // 6 against 2, no deviation
    EXPECT_EQ(s.compute.GetWinChancePercentage("9002"), "0.0");
}

TEST(ComputeSave, RestoredForecastIsShownWithColumnsTakenOff) {
    Saved s;
    s.Stored() = "17 Dec "
                 "2019&4711$runner_id:9001,rating:5,form:1=runner_id:9002,rating:4,form:3*1@form^form*2-1*0:"
                 "2/1*0:33.3";
    s.At("17 Dec 2019", "4711");
    s.compute.ForRaceCard();
    // The saved forecast is used as it is. A single draw would mean that it had been made anew.
    EXPECT_EQ(s.random.draws, 0);
    EXPECT_EQ(*s.compute.m_ChangedIndxAndFactors.Find(1), "form^form");
    EXPECT_EQ(s.compute.m_SelectedColumn, (std::vector<int>{2, 1}));
    // Taking off both rating and form brings both runners down to 0, and the two must still have
    // separate keys or one would vanish from the table.
    EXPECT_EQ(s.compute.m_CoefficientSorted.size(), 2u);
    EXPECT_EQ(s.compute.m_CoefficientSorted.begin()->first, 0.f);
    EXPECT_EQ(s.compute.GetTrueOdds("9001"), "2/1");
    EXPECT_EQ(s.compute.GetWinChancePercentage("9001"), "33.3");
    // The saved odds name only runner 0, so the other one shows a dash even though a forecast was
    // restored.
    EXPECT_EQ(s.compute.GetTrueOdds("9002"), "-");
}

TEST(ComputeSave, EmptyRecordsAndOtherRacesLeaveTheModel) {
    Saved s;
    // The entry for this race is empty, and the one that has runners belongs to another race of
    // the same day; neither may be taken.
    s.Stored() = "17 Dec 2019&4711$****%17 Dec 2019&99$runner_id:9001,form:1****";
    s.At("17 Dec 2019", "4711");
    s.compute.m_SelectedColumn = {3};
    EXPECT_FALSE(s.compute.ReadCompute());
    // A read that finds nothing to use must leave the model as it was.
    EXPECT_EQ(s.compute.m_SelectedColumn, std::vector<int>{3});
    s.At("18 Dec 2019", "4711");
    EXPECT_FALSE(s.compute.ReadCompute());
}

TEST(ComputeSave, ReadDropsPastDaysAndKeepsTodayAndLater) {
    Saved s;
    s.Stored() = "16 Dec 2019&1$****%17 Dec 2019&2$****%3 Jan 2020&3$****";
    // The race being read is itself of a past day, so its own entry is dropped before it can be
    // found.
    s.At("16 Dec 2019", "1");
    EXPECT_FALSE(s.compute.ReadCompute());
    s.compute.GetComputeList();
    s.compute.SaveCompute();
    // Equal first and last positions mean a single entry for the race. It comes at the end because
    // the old one was dropped and the save had to add it again.
    EXPECT_EQ(s.Stored().find("16 Dec 2019&1$"), s.Stored().rfind("16 Dec 2019&1$"));
    EXPECT_EQ(s.Stored().rfind("17 Dec 2019&2$****%3 Jan 2020&3$****%16 Dec 2019&1$", 0), 0u);
}

TEST(ComputeSave, SavingWithoutAReadMergesIntoTheStoredText) {
    Saved s;
    s.Stored() = "17 Dec 2019&1$runner_id:9001,form:1****%17 Dec 2019&2$****";
    s.At("17 Dec 2019", "2");
    s.compute.GetComputeList();
    // No read came before, so the save has to take in the stored text by itself, or race 1 would
    // be lost.
    s.compute.SaveCompute();
    EXPECT_EQ(s.Stored().rfind("17 Dec 2019&1$runner_id:9001,form:1****%17 Dec 2019&2$runner_id:9001,", 0),
              0u);
}

TEST(ComputeSave, WritesNothingUntilAModelIsHeldAndFilesItUnderItsOwnRace) {
    Saved s;
    s.Stored() = "17 Dec 2019&1$****";
    // No model is held yet; a write here would touch the stored text with nothing to file.
    s.compute.SaveCompute();
    EXPECT_EQ(s.preferences.writes, 0);

    s.At("17 Dec 2019", "2");
    s.compute.GetComputeList();
    s.At("17 Dec 2019", "3"); // the race list's cursor moved on after the card was left
    // The entry goes to race 2, for which the model was built, and not to race 3, which is merely
    // the current one.
    s.compute.SaveCompute();
    EXPECT_NE(s.Stored().find("17 Dec 2019&2$runner_id"), std::string::npos);
    EXPECT_EQ(s.Stored().find("&3$"), std::string::npos);
}

TEST(ComputeSave, ChangedRunnersAreBuiltAfresh) {
    Saved s;
    s.Stored() = "17 Dec 2019&4711$runner_id:9001,form:1=runner_id:9002,form:2*0@form**0:1/1*0:50";
    s.At("17 Dec 2019", "4711", "17 Dec 2019 14:05", Feed({"9002", "9001"}));
    // The ids are compared as a set of runners, so a new order in the feed does not discard the
    // user's edits.
    EXPECT_TRUE(s.compute.ReadCompute()); // the same runners in another order
    s.At("17 Dec 2019", "4711", "17 Dec 2019 14:05", Feed({"9001", "9003"}));
    EXPECT_FALSE(s.compute.ReadCompute());
    // With the saved entry refused, the model is built from the feed, and the old edits go with
    // the old field.
    s.compute.ForRaceCard();
    EXPECT_TRUE(s.compute.m_ChangedIndxAndFactors.Empty());
    EXPECT_EQ(*s.compute.m_ComputeList[1].Find("runner_id"), "9003");
}

TEST(ComputeSave, RefusesTextsThatHoldASeparator) {
    // Each case puts a separator into a different place: an id, a value, a factor's name, the list
    // of changes and the odds. Written out, it would split the text in the wrong place at the next
    // read.
    const std::vector<std::function<void(Compute&)>> spoil = {
        [](Compute& c) { c.m_ComputeList[0].Set("runner_id", "90:01"); },
        [](Compute& c) { c.m_ComputeList[0].Set("form", "1,5"); },
        [](Compute& c) { c.m_ComputeList[0].Set("odd*name", "1"); },
        [](Compute& c) { c.m_ChangedIndxAndFactors.Set(0, "form#x"); },
        [](Compute& c) { c.m_OddsAfterTissue.Set(0, "5%2"); },
    };
    for (std::size_t i = 0; i < spoil.size(); ++i) {
        Saved s;
        s.Stored() = "17 Dec 2019&1$****";
        s.At("17 Dec 2019", "2");
        s.compute.GetComputeList();
        spoil[i](s.compute);
        s.compute.SaveCompute();
        // The whole save is given up, not just the spoilt field, so the entry of the other race
        // stays as it was.
        EXPECT_EQ(s.Stored(), "17 Dec 2019&1$****") << i;
    }
    Saved key;
    // The race id is part of the entry's key and is held to the same rule: a "$" in it would end
    // the key too early.
    key.At("17 Dec 2019", "2$3");
    key.compute.GetComputeList();
    key.compute.SaveCompute();
    EXPECT_EQ(key.preferences.writes, 0);
}

TEST(ComputeSave, SkipsMalformedEntriesAndKeepsTheRest) {
    const char* bad[] = {
        "no dollar",
        "17 Dec 2019&9$runner_id:1***",          // four parts
        "17 Dec 2019&9$runner_id*x@form***",     // index not a number
        "17 Dec 2019&9$runner_id:1*5@form***",   // index past the runners
        "17 Dec 2019&9$runner_id:1,form:1**7**", // column past the factors
        "17 Dec 2019&9$form:1****",              // no runner id
        "17 Dec 2019&9$runner_id:1,form****",    // pair without ":"
        "Someday&9$****",                        // not a date
        "17 Dek 2019&9$****",
    };
    for (const char* entry : bad) {
        Saved s;
        // The bad entry comes first, so the good one is reached only if reading goes on past it.
        s.Stored() = std::string(entry) + "%17 Dec 2019&4711$runner_id:9001=runner_id:9002****";
        s.At("17 Dec 2019", "4711");
        EXPECT_TRUE(s.compute.ReadCompute()) << entry;
        // A successful read is enough to hold a model, so no list has to be built before this
        // save.
        s.compute.SaveCompute();
        EXPECT_EQ(s.Stored(), "17 Dec 2019&4711$runner_id:9001=runner_id:9002****") << entry;
    }
}

TEST(ComputeSave, SameRaceKeepsItsPlaceAndTwoRacesOfADayAreTwoEntries) {
    Saved s;
    s.Stored() = "17 Dec 2019&1$****%17 Dec 2019&2$****";
    s.At("17 Dec 2019", "1");
    s.compute.ReadCompute();
    s.compute.GetComputeList();
    s.compute.SaveCompute();
    // Saving twice must replace the entry and not add another.
    s.compute.SaveCompute();
    EXPECT_EQ(s.Stored().rfind("17 Dec 2019&1$runner_id", 0), 0u);
    EXPECT_NE(s.Stored().find("%17 Dec 2019&2$****"), std::string::npos);
    // The date takes characters 0 to 10 and the first "&1$" starts at 11, so a search from 12
    // finds just a second entry.
    EXPECT_EQ(s.Stored().find("&1$", 12), std::string::npos);
}

} // namespace
