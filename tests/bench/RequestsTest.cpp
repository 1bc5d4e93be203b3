/*
 * Checks how a journey's requests are matched against its written needs, and how matched journeys
 * turn into one ratio of sent to needed. The first test parses the needs from text and then
 * matches; the second builds its results by hand, so it depends on the ratio alone.
 */
#include "Requests.h"

#include <gtest/gtest.h>

using bench::JourneyRequests;
using bench::Need;

namespace {
std::vector<Need> needs(const char* text) {
    std::vector<Need> out;
    QString error;
    EXPECT_TRUE(bench::readNeeds(QString::fromUtf8(text), &out, &error)) << qPrintable(error);
    return out;
}
} // namespace

TEST(BenchRequests, SetsEachRequestAgainstOneNeed) {
    const auto list = needs("# the card\nGET /runners/0/* 1\nGET /web/img/news/* 2\nGET /probe/\n");
    const JourneyRequests r = bench::matchRequests(list, {{"GET", "/probe/"},
                                                          {"GET", "/runners/0/41028"},
                                                          {"GET", "/runners/0/41028"},
                                                          {"GET", "/web/img/news/1.png"},
                                                          {"POST", "/probe/"}});
    // The needs add up to 1 + 2 + 1 = 4, the # line adding none. The second request for runner
    // 41028 finds its need used up and a POST does not meet a GET need, so both are extra.
    EXPECT_EQ(r.seen, 5);
    EXPECT_EQ(r.needed, 4);
    EXPECT_EQ(r.extra, (QStringList{"GET /runners/0/41028", "POST /probe/"}));
    EXPECT_EQ(r.missing, (QStringList{"GET /web/img/news/* (1 of 2)"}));
}

TEST(BenchRequests, RatioIsReadOnlyWhenEveryJourneyPlayedItsNeeds) {
    const JourneyRequests whole{.name = "start", .seen = 9, .needed = 9};
    const JourneyRequests twice{.name = "card", .seen = 5, .needed = 4, .extra = {"GET /silks/1"}};
    // One request sent twice and another never sent: as many requests as needed, yet not what is needed.
    const JourneyRequests swapped{.name = "search",
                                  .seen = 4,
                                  .needed = 4,
                                  .extra = {"GET /silks/1"},
                                  .missing = {"GET /probe/ (1 of 1)"}};
    const JourneyRequests failed{.name = "slip", .failed = true};
    EXPECT_DOUBLE_EQ(bench::requestsRatio({whole}), 1.0);
    // The counts are summed before dividing, (9 + 5) / (9 + 4), so this is not a mean of the
    // journeys' own ratios.
    EXPECT_DOUBLE_EQ(bench::requestsRatio({whole, twice}), 14.0 / 13.0);
    EXPECT_EQ(bench::requestsRatio({whole, swapped}), -1);
    EXPECT_EQ(bench::requestsRatio({whole, failed}), -1);
    EXPECT_EQ(bench::requestsRatio({}), -1);
}
