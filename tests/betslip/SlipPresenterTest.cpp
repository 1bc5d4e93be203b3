// The slip's rules about money: the bet placed is the bet priced and shown, and it is placed once.
#include "SlipHostDouble.h"
#include "betslip/BetReceiptPresenter.h"
#include "betslip/BetSlipPresenter.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/AccountPort.h"
#include "core/ports/PaddockPort.h"
#include "core/ports/RaceCardPort.h"
#include "core/ports/RaceListPort.h"
#include "core/ports/SearchPort.h"
#include "support/Announced.h"

#include <gtest/gtest.h>

namespace hn::betslip {
namespace {

// Each test starts signed in, with a balance of 250.00 and an open slip for Harrow Gold at 7/2.
// The context gets no HTTP service: prices, placements and session checks are answered by
// ScriptedHost. Members are declared in the order they depend on each other, as the context points
// at the clock and the slip refers to host and receipt.
struct SlipFixture : ::testing::Test {
    Clock clock;
    Activity activity;
    Settings settings = Settings::defaults(QStringLiteral("http://127.0.0.1:9/"));
    AppContext context{AppServices{.clock = &clock, .activity = &activity, .settings = &settings}};
    SingletonDataClass& data = context.data();
    ScriptedHost host{clock};
    BetReceiptPresenter receipt{context, host};
    BetSlipPresenter slip{context, host, receipt};

    SlipFixture() {
        data.IsAndroidNonBetting = false;
        data.sessionStore().signIn(QStringLiteral("T"), data.Token_Signature, QStringLiteral("punter"));
        // The balance is set before the slip opens, because stakes are checked against it.
        data.amount = QStringLiteral("250.00");
        slip.BringInBetSlipPanel("Harrow Gold", "7/2", "OUT1");
        settle();
    }
    // Runs frames and time until nothing waits.
    void settle(double seconds = 5) {
        // The default of 5 seconds is 100 steps of 0.05 on the test's clock, without real waiting.
        // That outlasts the session check (0.1), a default price (0.5) and a placement (1)
        // together, as well as the slowest scripted price (2.0).
        for (int i = 0; i < int(seconds * 20); ++i) {
            clock.runFrame();
            clock.advance(0.05);
        }
    }
    // This runs the placement to its end; a test that looks at the slip during one has to call
    // placeBetClicked itself.
    void tapPlace() {
        slip.placeBetClicked();
        settle();
    }
};

TEST_F(SlipFixture, PlacesOnlyTheStakeAndTypeThatWerePriced) {
    // Choosing each-way before a stake is entered asks for no price, which is why a single pricing
    // is expected below.
    slip.eachWayClicked();
    slip.stakeCommitted("5");
    settle();
    ASSERT_EQ(host.priced.size(), 1u);
    // The typed stake is per part: 5 each way costs 10.00. The return is the scripted 22.5, not
    // something worked out from the odds.
    EXPECT_EQ(slip.totalStakeText(), "£10.00");
    EXPECT_EQ(slip.estimatedReturnText(), "£22.50");

    // Typed but not committed: the place tap prices 8 and waits for a new tap.
    slip.stakeEdited("8");
    // The slip holds a valid price for 5 at this moment, so placing now would send a bet other
    // than the one on screen.
    tapPlace();
    EXPECT_TRUE(host.placed.empty());
    ASSERT_EQ(host.priced.size(), 2u);
    EXPECT_EQ(host.priced[1].stake, 8);
    EXPECT_TRUE(host.priced[1].eachWay);

    tapPlace();
    ASSERT_EQ(host.placed.size(), 1u);
    EXPECT_EQ(host.placed[0].bet.stake, 8);
    EXPECT_TRUE(host.placed[0].bet.eachWay);
    EXPECT_EQ(host.placed[0].bet.outcomeId, "OUT1");
    EXPECT_EQ(host.placed[0].bet.odds, "7/2");
    // The last field is the total, 2 × 8. The second is the event id, empty because the slip was
    // opened without one. The single entry shows that the tap which only priced was not reported.
    EXPECT_EQ(host.pings, QStringList({"Bet Slip||OUT1|7/2|16.00"}));
    EXPECT_TRUE(receipt.shown());
    EXPECT_EQ(receipt.horse(), "Harrow Gold");
}

// The receipt's rows as the view draws them, and its close takes it down on either road back.
TEST_F(SlipFixture, TheReceiptKeepsItsRowOrderAndItsCloseTakesItDown) {
    // The rows are read through the model's roles, as a view reads them, so a wrong role or
    // position fails here too.
    auto values = [](const ReceiptRowModel& model) {
        QStringList out;
        for (int i = 0; i < model.rowCount(); ++i) {
            const QModelIndex at = model.index(i);
            out << model.data(at, ReceiptRowModel::NameRole).toString() + QLatin1Char('=') +
                       model.data(at, ReceiptRowModel::LabelRole).toString() + QLatin1Char('|') +
                       model.data(at, ReceiptRowModel::ValueRole).toString();
        }
        return out;
    };
    // The second bet used a free bet: its row stands between the estimated return and the bet id.
    for (const bool fromRaces : {false, true}) {
        SCOPED_TRACE(fromRaces);
        if (fromRaces) {
            // The change stays in the host's reply, so only the second round carries an offer.
            host.placeReply.accepted.offerId = QStringLiteral("FB7");
            host.placeReply.accepted.offerValue = QStringLiteral("5.00");
        }
        slip.BringInBetSlipPanel("Harrow Gold", "7/2", "OUT1");
        settle();
        slip.stakeCommitted("5");
        settle();
        tapPlace();
        ASSERT_TRUE(receipt.shown());
        // The rows follow the accepted bet, not the slip. The slip asked for a win bet of 5, yet
        // the scripted reply says EACH_WAY and 10.00, and that is what shows. The return is £0.00
        // because that reply carries none, although the pricing said 22.5.
        QStringList rows{"BetRacePriceTxt=Price|7/2",
                         "BetWinEachWayTxt=Bet type|EACH-WAY",
                         "BetStakeValTxt=Unit stake|£5.00",
                         "BetStakeTxt=Total stake|£10.00",
                         "EstimateReturnTxt=Estimated return|£0.00",
                         "BetIDTxt=Bet ID|B1",
                         "BetDateTxt=Date placed|2026-12-28",
                         "BetTimeTxt=Time placed|14:05:09(GMT +00:00)"};
        // Index 5 is the place just before BetIDTxt.
        if (fromRaces) rows.insert(5, "FreeBetTxt=Free bet used|£5.00");
        EXPECT_EQ(values(receipt.rowModel()), rows);

        // The flag is set only after the placement, so what is tested is how the close handles
        // each value; it must end false both times.
        data.IsBetSlipCalledFromRaces = fromRaces;
        receipt.closeClicked();
        EXPECT_FALSE(receipt.shown());
        EXPECT_FALSE(receipt.closeShown());
        EXPECT_FALSE(data.IsBetSlipCalledFromRaces);
    }
}

TEST_F(SlipFixture, ASecondTapWhilePlacingIsIgnored) {
    slip.stakeCommitted("5");
    settle();
    slip.placeBetClicked();
    // Frames run but the clock stands still, so the host's one-second answer cannot arrive and the
    // placement stays open for the second tap.
    for (int i = 0; i < 4; ++i)
        clock.runFrame(); // the request is in flight
    EXPECT_TRUE(slip.placing());
    slip.placeBetClicked();
    settle();
    // By this third tap the first placement has been accepted and the receipt has replaced the
    // slip, so there is nothing left to place.
    slip.placeBetClicked();
    settle();
    EXPECT_EQ(host.placed.size(), 1u);
}

// The balance after the bet is the bookmaker client's to read and keep; the slip leaves it alone.
TEST_F(SlipFixture, APlacedBetShowsTheReceiptAndLeavesTheBalanceToTheClient) {
    slip.stakeCommitted("5");
    settle();
    tapPlace();
    EXPECT_TRUE(receipt.shown());
    EXPECT_FALSE(slip.shown());
    EXPECT_EQ(slip.stakeText(), "");
    EXPECT_EQ(slip.totalStakeText(), "£0.00");
    // The amount is neither reduced by the stake nor read again here; a deduction by the slip
    // would show as 245.00.
    EXPECT_EQ(data.amount, "250.00");
    EXPECT_TRUE(host.messages.empty());
}

// A placement answered "Session Expired" keeps the slip; once signed out and in again, the pricing
// of the ended session is not placed: the same runner's slip opens empty and is priced afresh.
TEST_F(SlipFixture, APricingDoesNotOutliveItsSession) {
    slip.stakeCommitted("2");
    settle();
    // Only the message is set and the kind keeps its default. The stake must survive this answer,
    // so the pricing made for it is still at hand when the session ends.
    host.placeReply = PlaceReply{.message = {QStringLiteral("Session Expired"), QStringLiteral("...")}};
    tapPlace();
    ASSERT_EQ(host.placed.size(), 1u);
    EXPECT_EQ(slip.stakeText(), "2");
    slip.DismissBetSlipPanel();
    // The slip learns of a change of session only through sessionChanged, so it is told after the
    // sign-out and again after the sign-in.
    data.sessionStore().signOut();
    slip.sessionChanged();
    data.sessionStore().signIn(QStringLiteral("T2"), data.Token_Signature, QStringLiteral("punter"));
    data.amount = QStringLiteral("250.00"); // the sign-in's balance read
    slip.sessionChanged();
    slip.BringInBetSlipPanel("Harrow Gold", "7/2", "OUT1");
    EXPECT_EQ(slip.stakeText(), "");
    // Were the old pricing still held, this tap would place a second bet. Instead the empty stake
    // is reported and the count stays at one.
    tapPlace();
    EXPECT_EQ(host.placed.size(), 1u);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().heading, "No Stake");
    slip.stakeCommitted("2");
    settle();
    host.placeReply.kind = PlaceReply::Kind::Placed;
    host.placeReply.accepted.betId = "B2";
    tapPlace();
    // Two pricings for two placements: the second session asked for its own price although runner,
    // odds and stake were the same.
    EXPECT_EQ(host.priced.size(), 2u);
    EXPECT_EQ(host.placed.size(), 2u);
}

TEST_F(SlipFixture, ASupersededPricingIsDropped) {
    // The first price takes longer than the second, so the replies arrive in reverse: 27 first,
    // then the outdated 99.
    host.priceReplies = {{2.0, PriceReply{PriceReply::Kind::Priced, Pricing{.estimatedReturn = 99}, {}}},
                         {0.2, PriceReply{PriceReply::Kind::Priced, Pricing{.estimatedReturn = 27}, {}}}};
    slip.stakeCommitted("5");
    clock.runFrame();
    // The session check takes 0.1, so by now the first pricing has been asked for; a change of
    // stake before that would not leave two requests open.
    clock.advance(0.2); // the session check
    // The quick stake adds to the field, 5 + 1 = 6, and that is the stake placed below. settle
    // runs past the late reply, so 99 has had its chance to overwrite 27.
    slip.quickStakeClicked(1);
    settle();
    ASSERT_EQ(host.priced.size(), 2u);
    EXPECT_EQ(slip.estimatedReturnText(), "£27.00");
    tapPlace();
    ASSERT_EQ(host.placed.size(), 1u);
    EXPECT_EQ(host.placed[0].bet.stake, 6);
}

TEST_F(SlipFixture, AnOfferIsUsedOnlyWhileTheLastPricingCarriesIt) {
    const FreeBet offer{"F1", "5.00", ""};
    // The price for 5 carries the offer and the price for 6 does not, so the punter's yes is given
    // to an offer that the next pricing withdraws.
    host.priceReplies = {{0.2, PriceReply{PriceReply::Kind::Priced, Pricing{.offer = offer}, {}}},
                         {0.2, PriceReply{PriceReply::Kind::Priced, Pricing{}, {}}}};
    slip.stakeCommitted("5");
    settle();
    ASSERT_TRUE(slip.offerShown());
    EXPECT_EQ(slip.offerText(), "Use my £5.00 free bet?");
    slip.offerClicked(true);
    slip.stakeCommitted("6");
    settle();
    EXPECT_FALSE(slip.offerShown());
    // The answer is cleared as well as the question hidden; otherwise the bet would claim a free
    // bet that its own pricing did not include.
    EXPECT_FALSE(data.UserBetOffer);
    tapPlace();
    ASSERT_EQ(host.placed.size(), 1u);
    EXPECT_FALSE(host.placed[0].bet.useOffer);
}

TEST_F(SlipFixture, AnAcceptedPriceChangeResendsTheSameBetAtTheNewPrice) {
    const FreeBet offer{"F1", "5.00", ""};
    // The offer goes into the default price, so it is there however often the slip asks.
    host.defaultPrice.pricing.offer = offer;
    slip.eachWayClicked();
    slip.stakeCommitted("5");
    settle();
    slip.offerClicked(true);
    host.placeReply =
        PlaceReply{PlaceReply::Kind::PriceChanged, {}, "4/1", {"Price Change", "now 4/1", 2, "Place Bet"}};
    tapPlace();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].action, 2);
    // The cover has to be gone while the question is up, or the punter could not answer it.
    EXPECT_EQ(host.covers, 0);

    host.placeReply.kind = PlaceReply::Kind::Placed;
    // placeAgain resends the bet that was refused for its price, with only the odds replaced: 7/2
    // becomes 4/1, while type, stake, offer and outcome stay as they were.
    slip.placeAgain();
    settle();
    ASSERT_EQ(host.placed.size(), 2u);
    const SlipBet& again = host.placed[1].bet;
    EXPECT_EQ(again.odds, "4/1");
    EXPECT_TRUE(again.eachWay);
    EXPECT_EQ(again.stake, 5);
    EXPECT_TRUE(again.useOffer);
    EXPECT_EQ(again.outcomeId, "OUT1");
}

TEST_F(SlipFixture, EveryEndingOfAPlacementRemovesTheCoverAndFreesTheButtons) {
    for (auto kind : {PlaceReply::Kind::Refused, PlaceReply::Kind::Kept, PlaceReply::Kind::Suspended,
                      PlaceReply::Kind::PriceChanged, PlaceReply::Kind::Placed}) {
        SCOPED_TRACE(int(kind));
        // The Suspended round signs the account out, so each round signs in again before it opens
        // the slip.
        data.sessionStore().signIn(QStringLiteral("T"), data.Token_Signature, data.Username);
        slip.DismissBetSlipPanel();
        receipt.DismissBetReceiptPanel();
        slip.BringInBetSlipPanel("Harrow Gold", "7/2", "OUT1");
        settle();
        host.placeReply.kind = kind;
        slip.stakeCommitted("5");
        settle();
        tapPlace();
        // All three are checked because each can block the screen by itself: a cover left up, a
        // slip still placing, or the shared EventTriggered flag still raised.
        EXPECT_EQ(host.covers, 0);
        EXPECT_FALSE(slip.placing());
        EXPECT_FALSE(data.EventTriggered);
    }
    // A suspended account signs out and says so on the one-button panel.
    EXPECT_EQ(host.messages[2].action, 0);
}

TEST_F(SlipFixture, StakeChecksBeforePricing) {
    // A decimal comma is refused at once and the text stays for correction. The stake that is a
    // penny over the balance is cleared instead. Neither reaches the host, as the single pricing
    // counted further down shows.
    slip.stakeCommitted("2,50");
    EXPECT_EQ(host.messages.back().heading, "Invalid Stake");
    EXPECT_EQ(slip.stakeText(), "2,50");
    slip.stakeCommitted("250.01");
    settle();
    EXPECT_EQ(host.messages.back().heading, "Insufficient Funds");
    EXPECT_EQ(slip.stakeText(), "");
    // Each-way compares the unit stake: 5 each way on a balance of 7 passes.
    data.amount = QStringLiteral("7");
    slip.eachWayClicked();
    slip.stakeCommitted("5");
    settle();
    EXPECT_EQ(slip.totalStakeText(), "£10.00");
    EXPECT_TRUE(host.priced.size() == 1u && host.priced[0].eachWay);
    // Quick stakes add.
    data.amount = QStringLiteral("100");
    // The field already holds 5 from the commit above, so two taps of 5 make 15. The second tap
    // builds on the first without waiting for its price.
    slip.quickStakeClicked(5);
    slip.quickStakeClicked(5);
    settle();
    EXPECT_EQ(slip.stakeText(), "15");
}

// A search screen that only holds a selection and lets the slip change its flag. The selection is
// public so that a test can raise the flag and see who lowers it. Its runner, OUT9, differs from
// the outcomes of the card taps, so a mixed-up name shows.
struct Search : SearchPort {
    VexlorSelection selection{true, "Search Horse", "5/1", "OUT9", "15:15", "Eastmere"};
    void BringInVexlor() override {}
    void DismissVexlor() override {}
    bool IsVexlorPanelPresent() const override { return false; }
    VexlorSelection Selection() const override { return selection; }
    void SetVexlorCalledBetSlip(bool on) override { selection.VexlorCalledBetSlip = on; }
    void SetResultListShown(bool) override {}
};

TEST_F(SlipFixture, UpdatingStandsUntilThePriceArrivesAlsoAcrossTheSessionCheck) {
    slip.stakeCommitted("4");
    // Six steps make 0.3 seconds: the session check ended at about 0.1 and the price is not due
    // until about 0.6.
    for (int i = 0; i < 6; ++i) { // past the session check, before the price
        clock.runFrame();
        clock.advance(0.05);
    }
    ASSERT_EQ(host.sessionChecks, 1);
    // The host's session check takes the cover down as it ends, so a cover standing here means
    // that the slip saw to it again for the price.
    EXPECT_EQ(host.covers, 1);
    EXPECT_FALSE(slip.estimatedReturnShown());
    settle();
    EXPECT_EQ(host.covers, 0);
    EXPECT_TRUE(slip.estimatedReturnShown());
}

TEST_F(SlipFixture, ACardPriceTapNeverNamesTheSearchesRunner) {
    Search search;
    context.ports().search = &search;
    slip.DismissBetSlipPanel();
    // A tip earlier left its selection in the shared state; the card's price goes back to the card.
    data.IsBetSlipCalledFromRaces = true;
    data.CalledFromRaceOutCome = QStringLiteral("OUT7");
    // The scope holds the running coroutine, which settle then carries through the session check
    // to the opened slip.
    TaskScope tasks;
    tasks.start(QStringLiteral("tap"),
                slip.OnRunPriceBtnClickedCoroutine(PriceTapFrom::Card, "Winter Parade", "4/1", "OUT2"));
    settle();
    EXPECT_TRUE(slip.shown());
    EXPECT_EQ(slip.horseName(), "Winter Parade");
    EXPECT_FALSE(search.selection.VexlorCalledBetSlip);
    EXPECT_FALSE(data.IsBetSlipCalledFromRaces);
    EXPECT_EQ(data.CalledFromRaceOutCome, "");
    ASSERT_EQ(host.sessionChecks, 1);

    // Even while the flag stands, a slip for another outcome names its own runner.
    search.selection.VexlorCalledBetSlip = true;
    // The flag alone must not decide the name: the search's selection is for OUT9 and this slip is
    // for OUT3.
    slip.DismissBetSlipPanel();
    slip.BringInBetSlipPanel("Salt Meadow", "13/2", "OUT3");
    EXPECT_EQ(slip.horseName(), "Salt Meadow");

    // A tip's price clears it too, and keeps the tip's selection for the receipt's way back.
    search.selection.VexlorCalledBetSlip = true;
    slip.DismissBetSlipPanel();
    // This is the step after the session check, called directly, so no settling is needed.
    slip.OpenBetSlipFromPrice(PriceTapFrom::Tips, "Search Horse", "5/1", "OUT9", 0);
    EXPECT_FALSE(search.selection.VexlorCalledBetSlip);
    EXPECT_TRUE(data.IsBetSlipCalledFromRaces);
    EXPECT_EQ(data.CalledFromRaceOutCome, "OUT9");
    // search is a local that ends before the fixture's slip and context, so the port must not go
    // on pointing at it.
    context.ports().search = nullptr;
}

// The screens a price comes from, recording what the slip asks of them.
struct Screens : AccountPort, RaceListPort, RaceCardPort, PaddockPort {
    // One log serves all four ports, so the comparison covers the order of steps across screens as
    // well as their presence.
    QStringList log;
    void SetZelkoTopObject(int no, QString heading, QString) override {
        log << QStringLiteral("bar %1 %2").arg(no).arg(heading);
    }
    void UnSetZelkoTopObject() override {}
    void OnZelkoBackButtonPressed(int) override {}
    Task<void> OnZelkoAccBtnOnRaceTopMenuClicked() override { co_return; }
    void BringInZelkoSignInPanel() override {}
    void DismissZelkoSignInPanel() override { log << "sign-in away"; }
    bool IsZelkoSignInPanelPresent() const override { return false; }
    void BringInZelkoAccountPanel() override {}
    void DismissZelkoAccountPanel() override { log << "account away"; }
    void BringInZelkoRegistrationPage() override {}
    void BringBetSlipAfterAutoSignIn() override {}
    void BringInZelkoErrorMsgPanel(QString, QString) override {}
    void BringInLoadingAnimation(QString) override {}
    void DismissLoadingAnimation() override {}
    Task<void> CheckInternet(QString, int) override { co_return; }
    void SetPropertiesBeforeBringingRace(int) override {}
    void SetRacePanelProperties() override {}
    void SetRacesScroll() override {}
    void UnSetRacesScroll(bool) override {}
    void DownloadRacesList() override {}
    void DissmissRacePanel() override { log << "race list away"; }
    QDateTime GetExpiryTime(QStringList&) const override { return {}; }
    Task<void> InitiateRunnerList(QString, RaceRequest) override { co_return; }
    Task<void> GetPricesFromZelko(QString) override { co_return; }
    void BringInRaceCondPanel() override {}
    void DismissRaceCondPanel() override { log << "card away"; }
    bool IsRaceCondPanelPresent() const override { return false; }
    void BringInFullResultPanel(bool) override {}
    void OpenFullResult(bool, int) override {}
    void DismissFullResultPanel() override {}
    bool HasTopMenu() const override { return true; }
    void ScrollTopTabsToStart() override {}
    void BringInPaddockPanel(int, BusyFlag::Hold) override {}
    void DismissPaddockPanel() override { log << "paddock away"; }
    bool IsPaddockPanelPresent() const override { return false; }
};

// The last step of every road from a price: what each origin takes down, the bar's number, and the
// selection the receipt's close goes back by.
TEST_F(SlipFixture, EachOriginOfAPriceOpensTheSlipOverItsOwnScreens) {
    struct Case {
        PriceTapFrom from;
        QStringList log;
        bool fromRaces;
        bool searchRunner;
    };
    // A card or paddock price takes down just those two screens and leaves no way back by the
    // races. A tip takes down the race list and uses bar 12. A search price can be tapped over any
    // of the five screens, so it clears them all, and it alone keeps the search's runner flag.
    const Case cases[] = {
        {PriceTapFrom::Card, {"card away", "paddock away", "bar 4 BET SLIP"}, false, false},
        {PriceTapFrom::Paddock, {"card away", "paddock away", "bar 4 BET SLIP"}, false, false},
        {PriceTapFrom::Tips, {"race list away", "bar 12 BET SLIP"}, true, false},
        {PriceTapFrom::Vexlor,
         {"race list away", "card away", "paddock away", "account away", "sign-in away", "bar 4 BET SLIP"},
         true,
         true},
    };
    Screens screens;
    Search search;
    Ports& ports = context.ports();
    ports.account = &screens;
    ports.raceList = &screens;
    ports.raceCard = &screens;
    ports.paddock = &screens;
    ports.search = &search;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.from));
        slip.DismissBetSlipPanel();
        // Cleared after the dismissal, so that only the steps of opening are compared.
        screens.log.clear();
        // Both flags start from values that the slip has to deal with: the search flag is up each
        // time and must fall except for a search price, and the races flag starts as the opposite
        // of what is expected, so leaving it untouched fails.
        search.selection.VexlorCalledBetSlip = true;
        data.IsBetSlipCalledFromRaces = !c.fromRaces;
        slip.OpenBetSlipFromPrice(c.from, "Search Horse", "5/1", "OUT9", -1);
        EXPECT_EQ(screens.log, c.log);
        EXPECT_TRUE(slip.shown());
        EXPECT_EQ(slip.horseName(), "Search Horse");
        EXPECT_EQ(data.IsBetSlipCalledFromRaces, c.fromRaces);
        EXPECT_EQ(data.CalledFromRaceOutCome, c.fromRaces ? "OUT9" : "");
        EXPECT_EQ(data.CalledFromRaceOdds, c.fromRaces ? "5/1" : "");
        EXPECT_EQ(search.selection.VexlorCalledBetSlip, c.searchRunner);
    }
    // The screens and the search end with this body while the fixture's slip lives on, so all five
    // ports are emptied first.
    ports.account = nullptr;
    ports.raceList = nullptr;
    ports.raceCard = nullptr;
    ports.paddock = nullptr;
    ports.search = nullptr;
}

TEST_F(SlipFixture, BringingTheSlipBackClearsTheSignInAskedByIt) {
    // The flags are raised while the fixture's slip is open; it is then dismissed so that the next
    // call is a fresh showing.
    data.IsCalledSignInFromBetSlip = data.IsCalledSignInFromBetSlipStakeCommit = true;
    slip.DismissBetSlipPanel();
    slip.BringInBetSlipPanel("Harrow Gold", "7/2", "OUT1");
    EXPECT_FALSE(data.IsCalledSignInFromBetSlip);
    EXPECT_FALSE(data.IsCalledSignInFromBetSlipStakeCommit);
}

// Brought back after a sign-in or a receipt, the slip stands at its top, on what is bet on, wherever
// the stake field had taken it.
TEST_F(SlipFixture, EachShowingOpensAtTheTop) {
    slip.stakeFocused();
    slip.setScrollFraction(0.8);
    slip.stakeFocused();
    // Asserted first because the later check would prove nothing if the slip had never left its
    // top.
    ASSERT_TRUE(slip.totalsInSight());
    slip.DismissBetSlipPanel();
    slip.BringInBetSlipPanelAgain();
    EXPECT_FALSE(slip.totalsInSight());
    EXPECT_EQ(slip.scrollFraction(), 0);
}

// The balance shown follows the session's balance, whoever read it last.
TEST_F(SlipFixture, TheShownBalanceFollowsTheSessionsBalance) {
    ASSERT_EQ(slip.balanceText(), "£250.00");
    // The recorder starts after the slip has opened, so what it holds comes from the balance
    // changes below.
    test::Announced announced(&slip);
    data.sessionStore().setBalance(QStringLiteral("300.00"), QStringLiteral("GBP"));
    EXPECT_EQ(announced.take(), QStringList{"balanceText"});
    EXPECT_EQ(slip.balanceText(), "£300.00");
    // The same balance again must announce nothing. take empties the record, so the first change
    // cannot be counted twice.
    data.sessionStore().setBalance(QStringLiteral("300.00"), QStringLiteral("GBP"));
    EXPECT_EQ(announced.take(), QStringList());
}

} // namespace
} // namespace hn::betslip
