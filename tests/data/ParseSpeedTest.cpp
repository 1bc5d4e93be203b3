/*
 * Compares the time to load a feed into its model with the time to parse the same text alone. The
 * helpers build a document with a chosen number of rows and fields, and each figure is the fastest
 * of repeated runs. Because the limit is a ratio between two measurements on the same machine, it
 * doesn't depend on how fast that machine is.
 */
#include "data/RacesJS.h"
#include "data/RunnerJSON.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace hn;

namespace {

// Builds one row with the given number of text fields plus a nested list. Each field can end in a
// comma because the list always follows, so even zero fields give valid JSON.
QString object(int fields, int index) {
    QString out = "{";
    for (int f = 0; f < fields; ++f)
        out += QString(R"("key_%1": "value %2 of %3",)").arg(f).arg(index).arg(f);
    out += R"("list": [{"a": "1", "b": "2"}, {"a": "3", "b": "4"}]})";
    return out;
}

QString sampleFeed(const char* listKey, int rows, int fields) {
    QString out = QString("{\"%1\": [").arg(listKey);
    // The comma goes before each row except the first, so there is none after the last, which JSON
    // wouldn't allow.
    for (int i = 0; i < rows; ++i)
        out += (i ? "," : "") + object(fields, i);
    return out + R"(], "currentTimestamp": "28 Dec 2026 13:05"})";
}

template <class F> double bestOf(F&& f) {
    // A start value in seconds far above any real run, so the first measurement replaces it.
    double best = 1e9;
    for (int i = 0; i < 31; ++i) { // many runs, so a busy machine does not decide the figure
        auto start = std::chrono::steady_clock::now();
        f();
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

} // namespace

// A day's list of 60 races and a card of 40 runners load in under twice the bare parse.
TEST(data_parse_speed, LoadCostsLittleMoreThanTheParse) {
    const QString day = sampleFeed("races", 60, 30);
    const QString card = sampleFeed("runners", 40, 60);
    RacesJS races;
    RunnerJSON runners;
    // A failed ASSERT inside the lambda leaves only the lambda; the test records the failure and
    // goes on to the next measurement.
    double bareDay = bestOf([&] { ASSERT_TRUE(json::parse(day).ok()); });
    double loadDay = bestOf([&] { ASSERT_TRUE(races.SetRacesJasonFile(day, false, false)); });
    double bareCard = bestOf([&] { ASSERT_TRUE(json::parse(card).ok()); });
    double loadCard = bestOf([&] { ASSERT_TRUE(runners.SetRunnerJSON(card)); });
    EXPECT_EQ(races.GetDataCount(), 60);
    EXPECT_EQ(runners.GetDataCount(), 40);
    EXPECT_LT(loadDay, 2 * bareDay);
    EXPECT_LT(loadCard, 2 * bareCard);
}
