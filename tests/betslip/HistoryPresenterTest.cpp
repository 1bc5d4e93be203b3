// The bet history from the account panel's tap to the list: the window, the bookmaker's pages and
// batches, "Show More", refresh, failures, and rows that open into their details.
#include "HistoryFixture.h"

#include <gtest/gtest.h>

namespace hn::betslip {
namespace {

using Kind = BetHistoryListModel::Kind;

TEST_F(HistoryFixture, FirstLookReadsTheWindowThenListsFiveHorseRacingBets) {
    data.m_RaceDayCode = -1;
    openHistory();
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0].url, "http://127.0.0.1:9/data/version/4/quorvel/messages/lists/-1");
    answerServerTime("28 Dec 2026 13:05:59");
    ASSERT_EQ(http.sent.size(), 2u);
    // 13:05:59 becomes 13:06:00, so the window ends on a whole minute that still covers the
    // server's time, and it starts seven days before that end.
    EXPECT_EQ(http.sent[1].url, "http://127.0.0.1:9/bookmaker/v1/bets?from-date=2026-12-21+13:06:00"
                                "&to-date=2026-12-28+13:06:00");
    EXPECT_FALSE(history.shown());

    // The token brings a second summary page before any bet is fetched. Its space goes out as %20,
    // although the dates in the same address use a plus sign.
    http.answer(200, summary(1, 4, "p 2"));
    EXPECT_TRUE(http.sent.back().url.endsWith("&page-token=p%202"));
    http.answer(200, summary(5, 9));
    http.answer(200, kFootball); // bet 1: fetched once, never listed
    http.answer(200, betDetail("Single", "A", nullptr, "Harrow Gold", "E"));
    http.answer(200, betDetail("Single", "S", "0.00", "Salt Meadow"));
    http.answer(200, betDetail("Single", "X", "5.00", "Ferry Road"));
    http.answer(200, betDetail("Single", "S", "12.50", "Winter Parade", "P"));
    http.answer(200, betDetail("Double", "A", nullptr, "Old Almanac", "W", 2));
    // Six details were read to list five bets, because the football bet does not count towards the
    // batch. Bets 7 to 9 stay unfetched, which is why the last item offers Show More.
    EXPECT_EQ(http.waiting(), 0);
    settle();

    EXPECT_TRUE(history.shown());
    EXPECT_TRUE(history.refreshShown());
    EXPECT_EQ(account.accountDismissed, 1);
    EXPECT_EQ(account.bars, QStringList{"13 BET HISTORY green"});
    EXPECT_EQ(host.cover, 0);
    EXPECT_FALSE(data.EventTriggered);
    // Status A reads as Pending, X as Void even with winnings of 5.00, and S goes by the winnings:
    // 0.00 is Lost, 12.50 is a win. Leg codes E, W and P give each-way, win and place; the Double
    // shows its type instead, and no horse.
    EXPECT_EQ(rowTexts(), (QStringList{"Harrow Gold|£5.00 - each-way|Pending", "Salt Meadow|£5.00 - win|Lost",
                                       "Ferry Road|£5.00 - win|Void",
                                       "Winter Parade|£5.00 - place|Win £12.50", "£5.00 - Double|Pending"}));
    const auto& items = history.list().items();
    EXPECT_EQ(items.front().text, "Shows horse racing bets from last 7 days");
    EXPECT_EQ(items.back().kind, Kind::More);
    EXPECT_EQ(history.moreLabel(), "Show More");
    // The list ends in its own More item, so the fixed button is hidden; a window without bets has
    // no such item and shows the fixed one.
    EXPECT_FALSE(history.fixedMoreShown());
}

TEST_F(HistoryFixture, ShowMoreAddsTheNextBatchUntilOneComesUpShort) {
    openHistory();
    answerServerTime();
    http.answer(200, summary(1, 8));
    for (int i = 0; i < 5; ++i)
        http.answer(200, betDetail("Single", "A", nullptr));
    settle();
    ASSERT_EQ(history.moreLabel(), "Show More");

    history.moreClicked();
    history.moreClicked(); // the busy flag drops the second tap
    settle();
    EXPECT_EQ(host.events, QStringList{"Bet History/Show More Button"});
    // Bets 6, 7 and 8 are due, yet one request is open: details are fetched one after another, so
    // the answers below have to follow that order.
    ASSERT_EQ(http.waiting(), 1);
    EXPECT_TRUE(http.sent.back().url.endsWith("/v1/bets/6"));
    for (int i = 0; i < 3; ++i)
        http.answer(200, betDetail("Single", "A", nullptr));
    settle();
    EXPECT_EQ(rowTexts().size(), 8);
    // Two batches of five make 10 expected, but only 5 + 3 = 8 bets came. That shortfall marks the
    // end of the window's bets and changes the label.
    EXPECT_EQ(history.expectedCount(), 10);
    EXPECT_EQ(history.moreLabel(), "Full bet history");
    EXPECT_EQ(history.list().items().back().text, "Full bet history");
    EXPECT_FALSE(data.EventTriggered);

    // Now the More button opens the bookmaker's own page under bar 15.
    data.zelkoURLDic =
        std::map<QString, QString>{{"BetHistoryUrl", "http://127.0.0.1:9/web/pages/bet-history.html"}};
    const std::size_t sent = http.sent.size();
    history.moreClicked();
    settle();
    EXPECT_EQ(http.sent.size(), sent);
    EXPECT_EQ(host.pages, QStringList{"http://127.0.0.1:9/web/pages/bet-history.html"});
    // The heading is empty, which leaves two spaces between number and colour in the recorded
    // text.
    EXPECT_EQ(account.bars.back(), "15  white");
    EXPECT_FALSE(history.refreshShown());
}

TEST_F(HistoryFixture, AWindowWithoutBetsShowsTheNoBetsLineAndReleasesTheBusyFlag) {
    openHistory();
    answerServerTime();
    http.answer(200, "<response/>");
    settle();
    EXPECT_TRUE(history.shown());
    EXPECT_FALSE(data.EventTriggered);
    EXPECT_EQ(host.cover, 0);
    ASSERT_EQ(history.list().items().size(), 1u);
    EXPECT_EQ(history.list().items()[0].text, "No horse racing bets in last 7 days");
    EXPECT_TRUE(history.fixedMoreShown());
    EXPECT_EQ(history.moreLabel(), "Full bet history");
}

TEST_F(HistoryFixture, ARefreshThatFindsNoBetsEmptiesTheShownList) {
    openHistory();
    answerServerTime();
    http.answer(200, summary(1, 2));
    http.answer(200, betDetail("Single", "A", nullptr));
    http.answer(200, betDetail("Single", "A", nullptr));
    settle();
    ASSERT_EQ(rowTexts().size(), 2);

    history.refreshClicked();
    settle();
    EXPECT_EQ(host.cover, 1);
    answerServerTime();
    http.answer(200, "<response/>");
    settle();
    EXPECT_TRUE(history.shown());
    EXPECT_TRUE(rowTexts().isEmpty());
    EXPECT_TRUE(history.fixedMoreShown());
    // No bet detail arrives on this path, so the empty summary itself has to end the busy hold and
    // take the cover away.
    EXPECT_FALSE(data.EventTriggered);
    EXPECT_EQ(host.cover, 0);
}

TEST_F(HistoryFixture, AFailedRefreshKeepsTheListAndItsHeading) {
    openHistory();
    answerServerTime();
    http.answer(200, summary(1, 1));
    http.answer(200, betDetail("Single", "S", "0.00"));
    settle();
    // Drops the heading set by the first look, so that anything recorded from here on comes from
    // the refresh.
    account.bars.clear();

    history.refreshClicked();
    settle();
    answerServerTime();
    http.fail(RequestState::TimedOut); // the first summary page
    settle();
    // The history is already on screen, so unlike a failed first look this must not put the
    // account's heading back.
    EXPECT_TRUE(account.bars.isEmpty()) << account.bars.join(", ").toStdString();
    EXPECT_EQ(host.noInternet, QStringList{"1"});
    EXPECT_EQ(rowTexts(), QStringList{"Harrow Gold|£5.00 - win|Lost"});
    EXPECT_FALSE(data.EventTriggered);
    EXPECT_EQ(host.cover, 0);
}

TEST_F(HistoryFixture, OnlyAFailedFirstSummaryPageReturnsTheHeadingToTheAccount) {
    openHistory();
    answerServerTime();
    http.answer(500);
    // The BET HISTORY heading is absent as well: it had not been set by the time the first summary
    // page failed.
    EXPECT_EQ(account.bars, QStringList{"0 MY ACCOUNT green"});
    EXPECT_FALSE(history.shown());
    EXPECT_EQ(host.noInternet, QStringList{"1"});

    // A failed detail after the summary leaves the bar as the account panel set it.
    account.bars.clear();
    host.noInternet.clear();
    openHistory();
    answerServerTime();
    http.answer(200, summary(1, 1));
    http.answer(500);
    EXPECT_TRUE(account.bars.isEmpty()) << account.bars.join(", ").toStdString();
    EXPECT_EQ(host.noInternet, QStringList{"1"});
}

TEST_F(HistoryFixture, NoServerTimeAsksNothingOfTheBookmaker) {
    // These replies all come with status 200, so the status alone does not decide: an empty body,
    // a time that cannot be read and JSON that is not an object end like a failed request.
    for (const char* reply : {"", "{\"currentTimestamp\":\"soon\"}", "[1]"}) {
        SCOPED_TRACE(reply);
        http.sent.clear();
        host.noInternet.clear();
        openHistory();
        http.answer(200, reply);
        EXPECT_EQ(http.sent.size(), 1u);
        EXPECT_EQ(host.noInternet, QStringList{"1"});
        // The account panel keeps its bar and its back number.
        EXPECT_TRUE(account.bars.isEmpty()) << account.bars.join(", ").toStdString();
        EXPECT_EQ(host.cover, 0);
        EXPECT_FALSE(data.EventTriggered);
    }
    openHistory();
    http.fail(RequestState::ConnectionTimedOut);
    EXPECT_EQ(http.waiting(), 0);
    EXPECT_FALSE(data.EventTriggered);
}

TEST_F(HistoryFixture, ARowOpensIntoItsDetailsAndClosesAgainInPlace) {
    openHistory();
    answerServerTime();
    http.answer(200, summary(1, 2));
    http.answer(200, betDetail("Single", "S", "12.50"));
    http.answer(200, betDetail("Treble", "A", nullptr, "Old Almanac", "W", 3));
    settle();
    // The items are the heading, bets 1 and 2, and the More item. The reference is kept across the
    // clicks below, which relies on a click changing the items in place.
    const auto& items = history.list().items();
    ASSERT_EQ(items.size(), 4u);

    history.rowClicked(2);
    EXPECT_FALSE(items[1].expanded);
    ASSERT_TRUE(items[2].expanded);
    QStringList lines;
    for (const auto& line : items[2].lines)
        lines << line.text;
    EXPECT_EQ(lines.size(), 10); // three legs of two lines, placed, lines, stake, receipt
    EXPECT_EQ(lines[0], "Old Almanac@7/2");
    // Three legs of two lines fill 0 to 5, so the placed line is number 6; the reply's 14:05:33 is
    // shown in twelve-hour form.
    EXPECT_EQ(lines[6], "Bet placed: 02:05:33pm, 27/12/2026");
    EXPECT_EQ(items[2].row.status, "Pending");

    history.rowClicked(1);
    EXPECT_EQ(items[1].lines.size(), 7u); // a settled single has its winnings line
    history.rowClicked(2);
    // Rows open and close independently: closing the treble drops its lines and leaves the single
    // open.
    EXPECT_FALSE(items[2].expanded);
    EXPECT_TRUE(items[2].lines.empty());
    EXPECT_TRUE(items[1].expanded);
    history.rowClicked(0); // the heading is not a row
    history.rowClicked(3); // nor the More item
    EXPECT_FALSE(items[3].expanded);

    // A rebuild brings every row back closed.
    history.AfterBetHistoryRefreshed();
    EXPECT_FALSE(history.list().items()[1].expanded);
}

TEST_F(HistoryFixture, ThePortSendsHistoryOperationsHereAndTheRestToTheSlip) {
    struct Slip : hn::testing::IdleBetSlip {
        int dismissed = 0;
        void DismissBetSlipPanel() override { ++dismissed; }
        // A history call that the port passed on to the slip would fail the test here.
        void BringInBetHistoryPanel() override { FAIL(); }
        void AfterBetHistoryRefreshed() override { FAIL(); }
    } slip;
    BetSlipPort& port = history.port(slip);
    port.DismissBetSlipPanel();
    EXPECT_EQ(slip.dismissed, 1);
    port.BringInBetHistoryPanel();
    EXPECT_TRUE(port.IsBetHistoryPanelPresent());
    port.DismissBetHistoryPanel();
    EXPECT_FALSE(history.shown());
    EXPECT_FALSE(history.refreshShown());
    port.CallMVPMessageToGetCurrentTime(false);
    // A call through the port, with no busy hold handed over, still sends the server time request.
    EXPECT_EQ(http.waiting(), 1);
}

} // namespace
} // namespace hn::betslip
