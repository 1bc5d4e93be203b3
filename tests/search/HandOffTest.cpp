// A result's price to the bet slip: the price refresh, the slip opened at once or after a silent
// sign-in, one hand-off at a time, the terms of a race that could not be priced, and the flag
// that tells the slip and the receipt the search's runner.
#include "SearchFixture.h"

namespace hn::test {
namespace {

const QByteArray kPrices = R"(<oxip><response><event><market guarenteedPriceAvailable="Y" status="A" )"
                           R"(eachwayFactor="1/5" eachwayPlaces="3"><outcome id="1" odds="5/2" status="A"/>)"
                           R"(</market></event></response></oxip>)";

struct HandOff : SearchTest {
    HandOff() {
        data.IsAndroidNonBetting = false;
        open(10);
        tap("btnWinnerCourse");
        presenter.viewMatches();
        settle(1);
        rec.log.clear();
        http.sent.clear();
    }
    // The first result with a price.
    int priced() {
        for (const auto& item : presenter.results()->items())
            if (item.row.odds != "-") return item.row.index;
        return -1;
    }
};

TEST_F(HandOff, SignedOutWithoutCredentialsOpensTheSlipWithTheSearchRunner) {
    const int row = priced();
    presenter.OddsBtnClick(row);
    ASSERT_EQ(http.sent.size(), 1u);
    const auto& item = presenter.results()->items()[size_t(row)].row;
    EXPECT_TRUE(http.sent[0].url.startsWith("http://sb/data/version/4/quorvel/zelko/prices/0/EV"));
    EXPECT_EQ(http.sent[0].headers, (QList<QPair<QByteArray, QByteArray>>{{"Accept", "application/xml"}}));
    EXPECT_FALSE(presenter.tapsEnabled());
    // A second tap during the price request starts nothing and keeps the runner.
    presenter.OddsBtnClick(row + 1);
    EXPECT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(presenter.Selection().VexlorHorseName, item.horse);

    http.answer(200, kPrices);
    EXPECT_TRUE(presenter.tapsEnabled());
    EXPECT_TRUE(data.IsBestPriceAvailable);
    EXPECT_EQ(data.BetEachWayString, "E/W: 1/5 odds - places 1, 2, 3");
    EXPECT_TRUE(
        rec.log.contains(QStringLiteral("slip from Vexlor %1 5/2 OUT%2").arg(item.horse, item.horse.mid(6))));
    EXPECT_EQ(rec.log.last().left(10), "ping Vexlo");
    EXPECT_FALSE(presenter.shown());
    EXPECT_FALSE(presenter.isVexlorPanelPresent());
    EXPECT_TRUE(presenter.Selection().VexlorCalledBetSlip);
    EXPECT_FALSE(presenter.handOffRunning());
    clock.advance(0.4);
    EXPECT_TRUE(presenter.resultListShown());
    clock.advance(0.2);
    EXPECT_FALSE(presenter.resultListShown());
    // The list stays for the way back from the slip.
    EXPECT_EQ(presenter.results()->rowCount(), 10);
}

TEST_F(HandOff, AFailedPriceRequestClearsTheTermsOfAnotherRace) {
    data.IsBestPriceAvailable = true;
    data.BetEachWayString = "E/W: 1/4 odds - places 1, 2";
    for (int attempt = 0; attempt < 2; ++attempt) {
        presenter.OddsBtnClick(priced());
        attempt == 0 ? http.fail(RequestState::Error) : http.answer(200, "not xml");
        EXPECT_FALSE(data.IsBestPriceAvailable);
        EXPECT_EQ(data.BetEachWayString, "");
        EXPECT_TRUE(rec.slipUp);
        rec.slipUp = false;
    }
}

TEST_F(HandOff, SavedCredentialsSignInFirstAndTheSlipKeepsTheRunner) {
    data.ZelkoSavedUserName = "demo";
    data.ZelkoSavedPassword = "secret";
    rec.onLogin = [this] { rec.BringInBetSlipPanel("from sign-in", "", ""); };
    presenter.OddsBtnClick(priced());
    http.answer(200, kPrices);
    EXPECT_TRUE(rec.log.contains("overlay Signing In"));
    EXPECT_TRUE(rec.log.contains("from Vexlor"));
    EXPECT_TRUE(rec.log.contains("login demo"));
    EXPECT_FALSE(rec.log.join(' ').contains("ping"));
    // However long the sign-in takes, the hand-off lasts until it says it has ended.
    clock.advance(5);
    EXPECT_TRUE(presenter.handOffRunning());
    presenter.SilentSignInEnded();
    EXPECT_FALSE(presenter.handOffRunning());
    EXPECT_TRUE(presenter.Selection().VexlorCalledBetSlip);
    // The account screens' route takes the overlay away with the slip.
    EXPECT_FALSE(rec.log.contains("overlay gone"));
}

TEST_F(HandOff, AFailedSignInEndsTheHandOffWithoutTheFlagOrTheOverlay) {
    data.ZelkoSavedUserName = "demo";
    data.ZelkoSavedPassword = "secret";
    presenter.OddsBtnClick(priced());
    http.answer(200, kPrices);
    clock.advance(3);
    presenter.OddsBtnClick(priced());
    EXPECT_EQ(http.sent.size(), 1u);

    presenter.SilentSignInEnded();
    EXPECT_FALSE(presenter.handOffRunning());
    EXPECT_FALSE(presenter.Selection().VexlorCalledBetSlip);
    EXPECT_EQ(rec.log.last(), "overlay gone");
    presenter.OddsBtnClick(priced());
    EXPECT_EQ(http.sent.size(), 2u);
    // Another screen's sign-in ending later is no concern of this hand-off.
    rec.log.clear();
    presenter.SilentSignInEnded();
    EXPECT_TRUE(rec.log.isEmpty());
}

TEST_F(HandOff, WithoutASlipTheFlagDoesNotOutliveTheHandOff) {
    context.ports().betSlip = nullptr;
    presenter.OddsBtnClick(priced());
    http.answer(200, kPrices);
    EXPECT_FALSE(presenter.Selection().VexlorCalledBetSlip);
}

TEST_F(HandOff, NoPriceOrTheNonBettingEditionDoesNothing) {
    int unpriced = -1;
    for (const auto& item : presenter.results()->items())
        if (item.row.odds == "-") unpriced = item.row.index;
    ASSERT_GE(unpriced, 0);
    presenter.OddsBtnClick(unpriced);
    data.IsAndroidNonBetting = true;
    presenter.OddsBtnClick(priced());
    EXPECT_TRUE(http.sent.empty());
    EXPECT_FALSE(presenter.Selection().VexlorCalledBetSlip);
}

TEST_F(HandOff, TheConfiguredFeedAddressWins) {
    data.zelkoURLDic = std::map<QString, QString>{{"xmlFeedUrl", "https://feed/prices/"}};
    presenter.OddsBtnClick(priced());
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_TRUE(http.sent[0].url.startsWith("https://feed/prices/EV"));
}

} // namespace
} // namespace hn::test
