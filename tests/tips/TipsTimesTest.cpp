// The feed-clock tests: race off by time of day, publication windows and the current best bet.
#include "tips/TipsTimes.h"
#include "TipsFixture.h"

namespace hn::test {
namespace {

// A result of 1 means the race is still ahead, 0 that it is off this very second, and -1 that its
// time has passed. The date plays no part.
TEST(CheckDate, ComparesTheTimeOfDayReadingRaceTimesAsAfternoon) {
    // "1:30" is read as 13:30 while "12:15" stays 12:15. "11:45" becomes 23:45, so at 11:50 it is
    // still ahead. "13:30" is not a form the feed uses, so it gives 1 even at 14:00.
    const struct {
        const char* now;
        const char* race;
        int result;
    } cases[] = {{"24 Aug 2020 13:29:59", "1:30", 1},
                 {"24 Aug 2020 13:30:00", "1:30", 0},
                 {"24 Aug 2020 13:30:01", "1:30", -1},
                 {"24 Aug 2020 11:00:00", "12:15", 1},
                 {"24 Aug 2020 12:20:00", "12:15", -1},
                 {"24 Aug 2020 11:50:00", "11:45", 1},
                 {"24 Aug 2020 00:05:00", "9:00", 1},
                 {"1 Jan 2019 14:00:00", "1:30", -1},
                 {"30 Dec 2031 14:00:00 GMT", "1:30", -1},
                 // Texts outside the feed's forms keep the price.
                 {"24 Aug 2020", "1:30", 1},
                 {"24 Aug 2020 14:00", "1:30", 1},
                 {"24 Aug 2020 14:00:00", "13:30", 1},
                 {"24 Aug 2020 14:00:00", "soon", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(CheckDate(c.now, c.race), c.result) << c.now << " / " << c.race;
}

// The reader hands the split time text to the presenter, so these tests use its own parsing of
// expiry times.
struct Times : TipsTest {
    FeedTimeReader reader = [this](const QStringList& t) { return presenter.GetExpiryTime(t); };
};

TEST_F(Times, WindowsAreStrictAtBothEndsAndIgnoreSeconds) {
    const Text publish = QStringLiteral("17 Dec 2026 14:00"), expiry = QStringLiteral("17 12 2026 16:00");
    // Without its seconds 14:00:59 equals the publish time of 14:00, and equal is still outside;
    // 14:01 is the first minute inside.
    EXPECT_FALSE(InWindow(publish, expiry, QStringLiteral("17 Dec 2026 14:00:59"), reader));
    EXPECT_TRUE(InWindow(publish, expiry, QStringLiteral("17 Dec 2026 14:01:00"), reader));
    EXPECT_FALSE(InWindow(publish, expiry, QStringLiteral("17 Dec 2026 16:00:00"), reader));
    // A publish time that is absent or unreadable closes the window, even at 15:00, between the
    // two ends.
    EXPECT_FALSE(InWindow(std::nullopt, expiry, QStringLiteral("17 Dec 2026 15:00:00"), reader));
    EXPECT_FALSE(InWindow(QStringLiteral("soon"), expiry, QStringLiteral("17 Dec 2026 15:00:00"), reader));
}

TEST_F(Times, TheChosenBestBetIsTheFirstWhoseExpiryIsAhead) {
    ASSERT_TRUE(context.races().SetRacesJasonFile(R"({"races":[],"bestBets":[{"Banker":[
        {"race_id":"1","expiry":"17 Dec 2026 12:00"},{"race_id":"2","expiry":"17 Dec 2026 14:00"},
        {"race_id":"3","expiry":"17 Dec 2026 16:00"}]}]})",
                                                  false, false));
    const Rows rows = context.races().GetBanker();
    // At 13:59 the 12:00 tip is over, so index 1 is chosen; at 14:00:30 that one is over as well.
    // At 16:00 the last expiry is reached but not ahead, giving -1. The date counts here: late on
    // the 16th all three are ahead and the first wins.
    const struct {
        const char* now;
        int chosen;
    } cases[] = {{"17 Dec 2026 13:59:00", 1},
                 {"17 Dec 2026 14:00:30", 2},
                 {"17 Dec 2026 16:00:00", -1},
                 {"16 Dec 2026 23:59:00", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GetBestBetChoosenIndex(rows, QString(c.now), reader), c.chosen) << c.now;
    EXPECT_EQ(GetBestBetChoosenIndex({}, QStringLiteral("17 Dec 2026 13:59:00"), reader), -1);
}

} // namespace
} // namespace hn::test
