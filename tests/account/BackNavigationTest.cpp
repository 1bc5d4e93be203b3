/*
 * Checks where the back button of the account top bar leads. A test gives the bar a number, a
 * heading and a colour, then presses back through the bar or calls the controller's handler
 * directly, and reads the result from the recorder's log and the shared data. The number chooses
 * the target, and flags in the shared data refine it. Presses through the bar also depend on the
 * busy flag, which drops a tap while it is raised, so some tests clear it first.
 */
#include "AccountFixture.h"

namespace hn::test {
namespace {

using BackNavigation = AccountTest;

TEST_F(BackNavigation, WebPageRestoresTheBarShownBeforeIt) {
    ZelkoTopBarPresenter& bar = *account->topBar();
    account->SetZelkoTopObject(10, "", "green"); // the first change ever: nothing held before
    EXPECT_EQ(data().BeforeWebViewOpenBackBtnNo, 0);

    account->SetZelkoTopObject(0, "MY ACCOUNT", "green");
    // This change stores the bar shown until now, number, heading and colour, in the
    // BeforeWebViewOpen fields.
    account->SetZelkoTopObject(10, "", "white");
    EXPECT_EQ(bar.backCaption(), "Back");
    EXPECT_TRUE(bar.arrowWhite());
    // The same 0 as in the first check, but now it is the number of the "MY ACCOUNT" bar, as the
    // heading and colour below confirm.
    EXPECT_EQ(data().BeforeWebViewOpenBackBtnNo, 0);
    EXPECT_EQ(data().BeforeWebViewOpenZelkoHeading, "MY ACCOUNT");
    EXPECT_EQ(data().BeforeWebViewOpenBackBtnColor, "green");

    // What the web page viewer does when the page closes.
    account->SetZelkoTopObject(data().BeforeWebViewOpenBackBtnNo, data().BeforeWebViewOpenZelkoHeading,
                               data().BeforeWebViewOpenBackBtnColor);
    EXPECT_EQ(bar.backNumber(), 0);
    EXPECT_EQ(bar.heading(), "MY ACCOUNT");
    EXPECT_FALSE(bar.arrowWhite());
    // Number 0 with a heading has no caption; "Back" appeared above when the heading was empty.
    EXPECT_TRUE(bar.backCaption().isEmpty());
}

TEST_F(BackNavigation, TransparentHidesTheBackControlUnlessTheHeadingIsEmpty) {
    ZelkoTopBarPresenter& bar = *account->topBar();
    account->SetZelkoTopObject(0, "DETAILS", "white");
    account->SetZelkoTopObject(0, "BET RECEIPT", "transparent");
    EXPECT_FALSE(bar.backShown());
    EXPECT_TRUE(bar.arrowWhite()); // the arrow keeps its colour
    // The same number and colour as before; only the empty heading brings the control back.
    account->SetZelkoTopObject(0, "", "transparent");
    EXPECT_TRUE(bar.backShown());
    EXPECT_EQ(bar.backCaption(), "Back");
    bar.UnSetZelkoTopObject();
    EXPECT_FALSE(bar.shown());
    EXPECT_EQ(bar.backNumber(), 0); // hiding keeps the number
}

TEST_F(BackNavigation, EachNumberLeadsWhereItSays) {
    // The three flags are copied into the shared data before each press, and expected is the
    // complete log in order.
    struct Case {
        int no;
        bool fromRaces, fromFullResult, byRunners;
        QStringList expected;
    };
    // Rows with the same number show what the flags decide. For 0, coming from the races leads to
    // the race list instead of the card's prices, and coming from the full result as well leads
    // back there. For the card, byRunners chooses between cover U and cover P.
    const Case cases[] = {
        {0, false, false, true, {"cover U", "prices pricesOnly"}},
        {0, true, false, true, {"cover L", "race list 0"}},
        {0, true, true, true, {"slip away", "receipt away", "full result 1"}},
        {4, false, false, false, {"cover P", "prices pricesOnly"}},
        {6, false, false, true, {"cover U", "prices pricesOnly"}},
        {11, false, false, false, {"cover P", "prices pricesOnly"}},
        {12, false, false, true, {"cover L", "race list 0"}},
        {2, false, false, true, {"slip Runner3 - O3"}},
        {5, true, false, true, {"slip Horse 5/1 O9"}},
        {14, false, false, true, {"full result 1"}},
        {16, false, false, true, {"web closed"}},
        {10, false, false, true, {"balance for web view"}},
        {15, false, false, true, {"balance for web view", "history away"}},
        {13, false, false, true, {"history away"}},
    };
    for (const Case& c : cases) {
        screens.log.clear();
        // Everything is set again for each case, because a press can change the flags. Index 3 is
        // what turns back 2 into "slip Runner3 - O3", while back 5 takes its horse, odds and
        // outcome from the CalledFromRace fields.
        data().m_ProRunnerIndex = 3;
        data().IsBetSlipCalledFromRaces = c.fromRaces;
        data().IsZelkoTopCalledFromFullResult = c.fromFullResult;
        data().IsZelkoInterfacesCalledByRunners = c.byRunners;
        data().CalledFromRaceHorseName = "Horse";
        data().CalledFromRaceOdds = "5/1";
        data().CalledFromRaceOutCome = "O9";
        account->OnZelkoBackButtonPressed(c.no);
        // Compared before the clean-up below, so lines logged by the dismissal do not count.
        EXPECT_EQ(screens.log, c.expected) << "back " << c.no;
        // Some numbers bring the account panel in; it is put away and its transition given time,
        // so the next case starts without it.
        account->DismissZelkoAccountPanel();
        settle(0.3);
    }
}

TEST_F(BackNavigation, RaceListReturnCountsTheMessageAndReopensTheSearch) {
    screens.vexlor.VexlorCalledBetSlip = true;
    // Sends back 4 to the race list; without this flag the same number reloads the card's prices.
    data().IsBetSlipCalledFromRaces = true;
    account->OnZelkoBackButtonPressed(4);
    EXPECT_EQ(screens.log, QStringList({"cover L", "race list 0", "search", "results shown"}));
    // Both flags are used up by the return, so a later back does not open the search again.
    EXPECT_FALSE(screens.vexlor.VexlorCalledBetSlip);
    EXPECT_FALSE(data().IsBetSlipCalledFromRaces);
    EXPECT_EQ(data().MVPSignOutNormalMsgCount, 1);
}

// On the search's own tab the race list loaded under the slip opens the search when it arrives; a
// second opening here would fetch the search document twice.
TEST_F(BackNavigation, OnTheSearchTabTheRaceListAloneReopensTheSearch) {
    screens.vexlor.VexlorCalledBetSlip = true;
    data().IsBetSlipCalledFromRaces = true;
    // The only difference in setup from the test before, and it removes just the "search" line;
    // the results are still shown and the flag still cleared.
    data().RaceTipVibRaceScrollType = 2;
    account->OnZelkoBackButtonPressed(4);
    EXPECT_EQ(screens.log, QStringList({"cover L", "race list 0", "results shown"}));
    EXPECT_FALSE(screens.vexlor.VexlorCalledBetSlip);
}

TEST_F(BackNavigation, TheBusyFlagEndsWhenTheTargetIsUpOrThereIsNone) {
    account->SetZelkoTopObject(7, "MY ACCOUNT", "green");
    // Lowers the flag whoever raised it, as a raised flag would make the bar drop the tap.
    data().EventTriggered.endAny();
    account->topBar()->OnZelkoBckBtnClicked();
    EXPECT_FALSE(data().EventTriggered); // 7 leads nowhere

    // Back 1 finds the sign-in screen already up: nothing else would clear the flag.
    account->BringInZelkoSignInPanel();
    // The handler is called directly, so the test raises the flag itself, as a tap on the bar
    // would.
    auto tap = data().EventTriggered.hold();
    account->OnZelkoBackButtonPressed(1);
    EXPECT_FALSE(data().EventTriggered);
    account->DismissZelkoSignInPanel();

    // Back 13 brings the account panel in; its transition's end clears the flag.
    account->SetZelkoTopObject(13, "BET HISTORY", "green");
    account->topBar()->OnZelkoBckBtnClicked();
    EXPECT_TRUE(data().EventTriggered);
    account->topBar()->OnZelkoBckBtnClicked(); // a second tap is dropped
    settle(0.5);
    EXPECT_FALSE(data().EventTriggered);
    // Two taps but one line: the second came while the flag was still raised.
    EXPECT_EQ(screens.log.count("history away"), 1);
}

TEST_F(BackNavigation, ALoadErrorOnAnArticleOrHistoryPageActsAsItsBack) {
    account->SetZelkoTopObject(16, "ARTICLES", "white");
    account->OnWebPageLoadFailed();
    EXPECT_EQ(screens.log, QStringList({"web closed"}));
    EXPECT_FALSE(account->topBar()->shown());

    screens.log.clear();
    account->SetZelkoTopObject(10, "", "green");
    account->OnWebPageLoadFailed();
    // A back press with 10 would log "balance for web view", so the empty log shows that the error
    // was not treated as one.
    EXPECT_TRUE(screens.log.isEmpty());
}

TEST_F(BackNavigation, OverTheSignInFormTheBarsBackIsTheFormsOwn) {
    ZelkoTopBarPresenter& bar = *account->topBar();
    // Back 12 would otherwise load the race list, so the log below shows that the form takes
    // precedence over the bar's number.
    account->SetZelkoTopObject(12, "MY ACCOUNT", "green");
    account->BringInZelkoSignInPanel();
    screens.log.clear();
    bar.OnZelkoBckBtnClicked();
    EXPECT_EQ(screens.log, QStringList({"sign-in form back"}));
    EXPECT_FALSE(data().EventTriggered); // the form's back leaves the busy flag alone

    // A page opened from the form: back closes the page, the form stays.
    screens.log.clear();
    // With 10 set over the open form, back follows the bar's number again instead of going to the
    // form.
    account->SetZelkoTopObject(10, "", "green");
    bar.OnZelkoBckBtnClicked();
    EXPECT_EQ(screens.log, QStringList({"balance for web view"}));
    EXPECT_TRUE(account->IsZelkoSignInPanelPresent());
}

TEST_F(BackNavigation, ThePaddocksBarCarriesTheAccountButtons) {
    ZelkoTopBarPresenter& bar = *account->topBar();
    data().IsAndroidNonBetting = false;
    // The text "null" in both fields counts as no saved user, which is why the sign-in button is
    // expected below.
    data().ZelkoSavedUserName = data().ZelkoSavedPassword = "null";
    account->SetZelkoTopObject(0, "DETAILS", "green");
    EXPECT_TRUE(bar.accountButton());
    EXPECT_FALSE(bar.myAccountButton());
    // The bar is not set again after this; the button getters follow the saved names as they are
    // at the moment of asking.
    data().ZelkoSavedUserName = "punter";
    data().ZelkoSavedPassword = "pw";
    EXPECT_FALSE(bar.accountButton());
    EXPECT_TRUE(bar.myAccountButton());
    data().ZelkoSavedUserName = data().ZelkoSavedPassword = "null";

    // From the paddock the sign-in screen takes 6, whose back rebuilds the card as a paddock return.
    screens.paddockUp = true;
    bar.OnAccountBtnClicked(false);
    settle(0.5);
    EXPECT_TRUE(screens.log.contains("paddock away"));
    EXPECT_TRUE(screens.log.contains("sign-in form 6"));
    // The cleared flag makes back 6 log "cover P" further down, where the table above has "cover
    // U" for the same number.
    EXPECT_FALSE(data().IsZelkoInterfacesCalledByRunners);
    EXPECT_FALSE(bar.accountButton()); // the "MY ACCOUNT" bar has none
    // The form has to go first, or the bar's back would be passed to it instead of following
    // number 6.
    account->DismissZelkoSignInPanel();
    screens.log.clear();
    data().EventTriggered.endAny();
    bar.OnZelkoBckBtnClicked();
    EXPECT_EQ(screens.log, QStringList({"cover P", "prices pricesOnly"}));

    // With this flag neither button is offered, though the heading is the one that showed them
    // before.
    data().IsAndroidNonBetting = true;
    account->SetZelkoTopObject(0, "DETAILS", "green");
    EXPECT_FALSE(bar.accountButton() || bar.myAccountButton());
}

} // namespace
} // namespace hn::test
