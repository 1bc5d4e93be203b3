// The tips price button's road to the bet slip, and the row taps that open a race of another day.
#include "TipsFixture.h"

namespace hn::test {
namespace {

// Race 10 is in the loaded list, so Harrow Gold can be opened straight away. Race 99 is not: Salt
// Meadow's "rd" of 1 sends the code to load another day. The best bet's expiry lies after
// currentTimestamp, so it still counts as current.
const QByteArray kToday = R"({"currentTimestamp":"17 Dec 2026 12:00:00",
 "races":[{"race_id":"10","bm_race_id":"B10","time":"1:30","course":"Stanbeck"},
          {"race_id":"12","bm_race_id":"B12","time":"3:00","course":"Stanbeck"}],
 "horsesToFollow":[{"hn":"Harrow Gold","rt":"1:30","race_id":"10","rc":"Stanbeck","odds":"7/2","bm_race_id":"B10","bm_outcome_id":"77","rd":"0"},
                   {"hn":"Salt Meadow","rt":"1:15","race_id":"99","rc":"Hollow Park","odds":"9/1","bm_race_id":"B99","bm_outcome_id":"91","rd":"1"}],
 "bestBets":[{"Value":[{"race_id":"99","expiry":"18 Dec 2026 18:00","course":"Hollow Park","time":"1:15","horse_name":"Salt Meadow","odds":"9/1","bm_race_id":"B99","bm_outcome_id":"91","rd":"1"}]}]})";

// Race 99 stands second on purpose: its index is 1 here, so a lookup that merely took the first
// race would not pass.
const QByteArray kTomorrow = R"({"currentTimestamp":"17 Dec 2026 12:00:00",
 "races":[{"race_id":"98","bm_race_id":"B98","course":"Hollow Park"},{"race_id":"99","bm_race_id":"B99","course":"Hollow Park"}]})";

// The first test traces these attributes: "Y" becomes IsBestPriceAvailable, and 1/4 with 3 places
// becomes "E/W: 1/4 odds - places 1, 2, 3".
const QByteArray kMarket =
    R"(<oxip><response><event><market guarenteedPriceAvailable="Y" status="A" eachwayFactor="1/4" eachwayPlaces="3"/></event></response></oxip>)";

// SetUp writes the text "null" for both saved credentials, which stands for none saved; with real
// values a tap ends at the sign-in instead of the slip. harrow() looks up the first eye-catcher
// row on the current page, and harrow() + 1 is Salt Meadow's row, the one whose race needs another
// day.
struct Price : TipsTest {
    void SetUp() override {
        data.ZelkoSavedUserName = data.ZelkoSavedPassword = "null";
        load(kToday, 4);
    }
    int harrow() { return rowOf(tips.page(), "eyecatcher"); }
};

TEST_F(Price, ATapReadsTheMarketAndOpensTheSlipAtTheButtonsOdds) {
    // The blanks around the odds are deliberate: the slip, the ping and CalledFromRaceOdds must
    // all carry the trimmed "7/2".
    tips.OnTipsDataPriceBtnClicked({"Harrow Gold", "7/2", "77", "B10"}, {0, 0, 10}, "  7/2 ");
    http.reply("zelko/prices/0/B10", 200, kMarket);
    run();
    EXPECT_EQ(http.requests, QStringList{"http://sb/data/version/4/quorvel/zelko/prices/0/B10"});
    EXPECT_EQ(http.last.headers.value(0), (QPair<QByteArray, QByteArray>{"Accept", "application/xml"}));
    EXPECT_TRUE(data.IsBestPriceAvailable);
    EXPECT_EQ(data.BetEachWayString, "E/W: 1/4 odds - places 1, 2, 3");
    // The whole log is compared, so the order counts too: the slip opens first, then the ping goes
    // out.
    EXPECT_EQ(tipsHost.log, (QStringList{"slip Harrow Gold 7/2 77 race 0", "ping Tips B10 77 7/2"}));
    EXPECT_EQ(data.CalledFromRaceOdds, "7/2");
    EXPECT_TRUE(data.IsBetSlipCalledFromRaces);
    EXPECT_EQ(analytics.events(), QStringList{"Eye-catchers price button"});
}

TEST_F(Price, ASecondTapDuringTheRoadIsIgnored) {
    tips.OnTipsDataPriceBtnClicked({"Harrow Gold", "7/2", "77", "B10"}, {0, 0, 10}, "7/2");
    run();
    tips.OnTipsDataPriceBtnClicked({"Winter Parade", "4/1", "80", "B12"}, {1, 0, 12}, "4/1");
    // Both markets get an answer, so a request for B12 would show up in the count below instead of
    // going unnoticed.
    http.reply("prices/0/B10", 200, kMarket);
    http.reply("prices/0/B12", 200, kMarket);
    run();
    EXPECT_EQ(http.requests.size(), 1);
    EXPECT_EQ(tipsHost.log.first(), "slip Harrow Gold 7/2 77 race 0");
    EXPECT_EQ(data.CalledFromRaceHorseName, "Harrow Gold");
}

// The values set first play the part of an earlier race's terms. A reply with status 200 that does
// not parse counts as a failed read: the terms are emptied rather than carried over to this race,
// and the slip still opens at the odds of the button.
TEST_F(Price, AFailedMarketReadClearsTheTermsOfTheLastRace) {
    data.IsBestPriceAvailable = true;
    data.BetEachWayString = "E/W: 1/5 odds ";
    tips.OnTipsDataPriceBtnClicked({"Harrow Gold", "7/2", "77", "B10"}, {0, 0, 10}, "7/2");
    http.reply("prices/0/B10", 200, "not xml");
    run();
    EXPECT_FALSE(data.IsBestPriceAvailable);
    EXPECT_EQ(data.BetEachWayString, "");
    EXPECT_EQ(tipsHost.log.first(), "slip Harrow Gold 7/2 77 race 0");
}

TEST_F(Price, NothingHappensForADashTheNonBettingEditionOrWithSavedCredentialsBeforeSignIn) {
    tips.OnTipsDataPriceBtnClicked({"Harrow Gold", "-", "77", "B10"}, {0, 0, 10}, " - ");
    data.IsAndroidNonBetting = true;
    tips.OnTipsDataPriceBtnClicked({"Harrow Gold", "7/2", "77", "B10"}, {0, 0, 10}, "7/2");
    run();
    EXPECT_TRUE(http.requests.isEmpty());

    // Reaching the sign-in also shows that the two refused taps left EventTriggered free, as a
    // busy flag would swallow this tap. The failed market read does not stop the sign-in either.
    data.IsAndroidNonBetting = false;
    data.ZelkoSavedUserName = "demo";
    data.ZelkoSavedPassword = "secret";
    tips.OnTipsDataPriceBtnClicked({"Harrow Gold", "7/2", "77", "B10"}, {0, 0, 10}, "7/2");
    http.reply("prices/0/B10", 500);
    run();
    EXPECT_EQ(tipsHost.log, QStringList{"sign in for Harrow Gold 7/2"});
    EXPECT_TRUE(data.EventTriggered); // held until the slip is up or the sign-in fails
}

// The market read fails here, yet the slip opens, since only the day's list is essential. That
// list has to arrive first because race 99 can be found only in it, and the cover is gone before
// the slip appears.
TEST_F(Price, ARaceOfAnotherDayLoadsThatDayFirst) {
    const int value = rowOf(tips.page(), "eyecatcher") + 1;
    tips.OnPriceClicked("page", value);
    http.reply("prices/0/B99", -1);
    http.reply("races/lists/1/", 200, kTomorrow);
    run();
    EXPECT_EQ(http.requests.last(), "http://sb/data/version/4/quorvel/races/lists/1/");
    EXPECT_EQ(data.m_RaceDayCode, 1);
    EXPECT_EQ(tipsHost.log, (QStringList{"cover L", "cover gone", "slip Salt Meadow 9/1 91 race 1",
                                         "ping Tips B99 91 9/1"}));
}

// The reverse of the test above: the market answers but the day does not. The day code and the two
// races of today must stay together, as a new code over the old list would point at the wrong
// races.
TEST_F(Price, AFailedLoadOfAnotherDayKeepsTheDayAndOpensNoSlip) {
    tips.OnPriceClicked("page", harrow() + 1);
    http.reply("prices/0/B99", 200, kMarket);
    http.reply("races/lists/1/", 500);
    run();
    EXPECT_EQ(data.m_RaceDayCode, 0);
    EXPECT_EQ(context.races().GetDataCount(), 2);
    EXPECT_FALSE(data.EventTriggered);
    EXPECT_EQ(tipsHost.log, (QStringList{"cover L", "cover gone", "no internet 1"}));

    // The day loads but the race is not in it: no slip on another race, and the flag is free.
    tipsHost.log.clear();
    // This tap gets through only because the failed load released the flag.
    tips.OnPriceClicked("page", harrow() + 1);
    http.reply("prices/0/B99", 200, kMarket);
    http.reply("races/lists/1/", 200, R"({"races":[{"race_id":"98"}]})");
    run();
    EXPECT_EQ(tipsHost.log, (QStringList{"cover L", "cover gone"}));
    EXPECT_FALSE(data.EventTriggered);
}

// Harrow Gold's race is in the loaded list, so its card opens without a request. The second tap
// finds the flag still set and is dropped.
TEST_F(Price, RowAndBestBetTapsOpenTheirRaceLoadingItsDayWhenNeeded) {
    tips.OnHorsesToFollowItemBtnClicked(harrow());
    tips.OnHorsesToFollowItemBtnClicked(harrow() + 1); // busy: ignored
    run();
    EXPECT_EQ(tipsHost.log, QStringList{"race card 0"});
    EXPECT_TRUE(http.requests.isEmpty());
    EXPECT_TRUE(data.EventTriggered); // the card clears it when it is up

    // A best bet whose race the loaded day lacks: its day is loaded; still missing, nothing opens.
    data.EventTriggered.endAny();
    // The flag was ended by hand just above because no real card is there to clear it; otherwise
    // the best bet tap would be ignored.
    tipsHost.log.clear();
    load(kToday, 0);
    tips.OnBestBetBtnClicked("bestBets", rowOf(tips.bestBets(), "bestBet"));
    http.reply("races/lists/1/", 200, R"({"races":[{"race_id":"98"}]})");
    run();
    EXPECT_EQ(tipsHost.log, (QStringList{"cover L", "cover gone", "cover gone"}));
    EXPECT_FALSE(data.EventTriggered);
    EXPECT_EQ(data.m_RaceDayCode, 0); // the race list stays on its own day
    // Race 98 exists only in the fetched list, so -1 proves that list was not put in place of the
    // shared one.
    EXPECT_EQ(context.races().GetIndexForRaceId(QStringLiteral("98")), -1);

    // Found there, the card gets the other day's list; the shared list and day move only once the
    // card has drawn the race, so a card that fails leaves them as they were.
    tipsHost.log.clear();
    tips.OnBestBetBtnClicked("bestBets", rowOf(tips.bestBets(), "bestBet"));
    http.reply("races/lists/1/", 200, R"({"races":[{"race_id":"98"},{"race_id":"99"}]})");
    run();
    ASSERT_EQ(tipsHost.log, (QStringList{"cover L", "cover gone", "race card 1"}));
    // An assertion that stops the test, as the lines below read through opened and call drawn.
    ASSERT_TRUE(tipsHost.opened && tipsHost.opened->list && tipsHost.opened->drawn);
    EXPECT_EQ(tipsHost.opened->day, 1);
    EXPECT_EQ(data.m_RaceDayCode, 0);
    EXPECT_EQ(context.races().GetIndexForRaceId(QStringLiteral("98")), -1);
    // Calling drawn plays the card's part once it has shown the race. Only then do the day code
    // and the list change, and they change together; on the price road above the day has already
    // moved when the slip is up.
    tipsHost.opened->drawn();
    EXPECT_EQ(data.m_RaceDayCode, 1);
    EXPECT_EQ(context.races().GetIndexForRaceId(QStringLiteral("98")), 0);
}

} // namespace
} // namespace hn::test
