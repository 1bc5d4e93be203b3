/*
 * Checks how ComputeCalculation reads its two tab-separated tables and turns a probability into
 * fractional odds. LoadTables takes the deviation table and the odds table together and returns
 * null on success or a message on failure, so tests about odds pass a flat deviation table beside
 * their own lines. The lookup answers with the entry whose probability is nearest, the earlier one
 * on a tie. Most tests use a local object; the last one fills the shared instance from the shipped
 * tables.
 */
#include "ComputeFixture.h"

#include <gtest/gtest.h>

using namespace hoofnote::formmodel;
using namespace hoofnote::formmodel::testing;

namespace {

const std::string kFlatTable = DeviationTable([](int) { return 0.f; });

TEST(ComputeCalculation, AnswersTheNearestOddsEarliestFirst) {
    ComputeCalculation tables;
    ASSERT_EQ(
        tables.LoadTables(kFlatTable, "1\t1\t0.5\n2\t1\t0.333\n1\t2\t0.667\n11\t4\t0.5\r\n9\t4\t0.3076"),
        std::nullopt);
    struct Case {
        float probability;
        const char* odds;
    };
    // 0.4 is 0.067 from 0.333 and 0.1 from 0.5, so 2/1 wins. 0.32 is a close call: 0.0124 from
    // 0.3076 against 0.013 from 0.333, which gives 9/4.
    const Case cases[] = {
        {0.4f, "2/1"},  {0.5f, "1/1"},  // the later 11/4 ties with 1/1 and loses
        {0.f, "9/4"},   {1.f, "1/2"},   // beyond the ends
        {0.6f, "1/2"},  {0.49f, "1/1"}, // entry 0 again after another answer
        {0.32f, "9/4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tables.GetOddsFromProbablity(c.probability), c.odds) << c.probability;
}

TEST(ComputeCalculation, HalfWayAnswersTheEarlierEntry) {
    ComputeCalculation tables;
    // 0.75, 0.25 and 0.5 are exact in binary, so both distances are exactly 0.25 and rounding
    // cannot break the tie.
    ASSERT_EQ(tables.LoadTables(kFlatTable, "1\t3\t0.75\n3\t1\t0.25"), std::nullopt);
    EXPECT_EQ(tables.GetOddsFromProbablity(0.5f), "1/3");
}

TEST(ComputeCalculation, OneEntryAnswersEverything) {
    ComputeCalculation tables;
    ASSERT_EQ(tables.LoadTables(kFlatTable, "7\t2\t0.222"), std::nullopt);
    EXPECT_EQ(tables.GetOddsFromProbablity(0.9f), "7/2");
    EXPECT_EQ(tables.GetOddsFromProbablity(0.f), "7/2");
}

TEST(ComputeCalculation, ReadsRowsOnceWithCrLfAndATrailingBreak) {
    std::string crlf;
    for (int r = 0; r < 1000; ++r)
        crlf += "1.5\t-2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t" + std::to_string(r) + "\r\n";
    ComputeCalculation tables;
    ASSERT_EQ(tables.LoadTables(crlf, "1\t1\t0.5\r\n2\t1\t0.333\r"), std::nullopt);
    EXPECT_EQ(tables.Deviation(0, 0), 1.5f);
    EXPECT_EQ(tables.Deviation(999, 1), -2.f);
    EXPECT_EQ(tables.Deviation(999, 14), 999.f);
    EXPECT_EQ(tables.GetRatingDistributionStringForIndex(3).substr(0, 4), "1.5\t");
    EXPECT_EQ(tables.GetOddsFromProbablity(0.3f), "2/1");
}

TEST(ComputeCalculation, RefusesMalformedTablesWithAMessage) {
    const std::string shortRow = "1\t2\n" + kFlatTable;
    std::string badNumber = kFlatTable;
    // The table starts with "0.000000", which becomes "x.000000" here and "0,000000" below. A
    // parser that stopped at the comma would accept the second as 0, so the whole field has to be
    // read.
    badNumber.replace(0, 1, "x");
    std::string commaNumber = kFlatTable;
    commaNumber.replace(1, 1, ",");
    struct Case {
        std::string rating, odds, mentions;
    };
    const std::vector<Case> cases = {
        {"", "1\t1\t0.5", "RatingDistribution"},
        {kFlatTable.substr(0, kFlatTable.size() / 2), "1\t1\t0.5", "rows"},
        {shortRow, "1\t1\t0.5", "row 0"},
        {badNumber, "1\t1\t0.5", "not a number"},
        {commaNumber, "1\t1\t0.5", "not a number"},
        {kFlatTable, "", "OddsProbablity"},
        {kFlatTable, "1\t1\t0.5\n", "line 1"},
        {kFlatTable, "1\t1", "line 0"},
        {kFlatTable, "1\t1\t0,5", "line 0"},
    };
    for (const auto& c : cases) {
        ComputeCalculation tables;
        const auto error = tables.LoadTables(c.rating, c.odds);
        ASSERT_TRUE(error) << c.mentions;
        EXPECT_NE(error->find(c.mentions), std::string::npos) << *error;
        EXPECT_FALSE(tables.IsLoaded());
    }
}

TEST(ComputeCalculation, ShippedTablesLoadAndFollowTheLadder) {
    ComputeCalculation& tables = ComputeCalculation::GetInstace();
    // This fills the process-wide instance, which stays loaded for whatever runs later.
    ASSERT_EQ(tables.InitiateComputeData(), std::nullopt);
    EXPECT_EQ(tables.GetOddsFromProbablity(0.5f), "1/1");
    // Odds of a/b stand for a probability of b / (a + b): 2/1 is 1/3 and 4/1 is 1/5. Probabilities
    // of 0 and 1 fall to the ends of the ladder.
    EXPECT_EQ(tables.GetOddsFromProbablity(1.f / 3), "2/1");
    EXPECT_EQ(tables.GetOddsFromProbablity(0.2f), "4/1");
    EXPECT_EQ(tables.GetOddsFromProbablity(0.f), "500/1");
    EXPECT_EQ(tables.GetOddsFromProbablity(1.f), "1/100");
}

} // namespace
