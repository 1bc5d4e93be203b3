/*
 * Tests the balance request that decides whether a session still holds, and the routing that
 * follows a sign-in. The check ends in one of three ways: session kept, session ended, or no
 * connection. Account buttons pass the location gate, run the check where there is a session, and
 * may sign in silently. PriceBtnClickedFrom remembers where the tap came from, and
 * BringBetSlipAfterAutoSignIn() reads it to open the account panel, a slip or nothing.
 * EventTriggered is held during that path so that a second tap is dropped.
 */
#include "AccountFixture.h"

#include "data/RacesJS.h"

namespace hn::test {
namespace {

using SessionCheck = AccountTest;
using Routing = AccountTest;

const QByteArray kBalance =
    "<balances><balance><amount>250.00</amount><currencyCode>GBP</currencyCode></balance>"
    "<balance><amount>12.50</amount><currencyCode>EUR</currencyCode></balance></balances>";

// Runs the check to its end on the test clock. The outer optional says whether it finished; the
// inner one is its answer: true for a session kept, false for one ended, empty for no connection.
std::optional<bool> runCheck(AccountTest& t, AccountController& account) {
    std::optional<std::optional<bool>> out;
    auto run = [&]() -> Task<void> { out = co_await account.Zelko_Account_ForSessionTimeOut(); };
    account.start("check", run());
    // Gives the check up to 20 steps of 0.05, one second in all, and stops at the first step that
    // has an answer.
    for (int i = 0; i < 20 && !out; ++i)
        t.clock.advance(0.05);
    // An unfinished check would also return an empty value and look like a lost connection, so
    // this line tells the two apart.
    EXPECT_TRUE(out.has_value());
    return out.value_or(std::nullopt);
}

TEST_F(SessionCheck, NineMinutesHoldAndANewBalanceIsRead) {
    signIn();
    // Nine minutes when the reply is read, a tick after the request.
    data().LoginTime = data().now().addSecs(-9 * 60).addMSecs(20);
    data().Message_ID = 4;
    http.reply("wallet/balance", 200, kBalance);
    EXPECT_EQ(runCheck(*this, *account), std::optional<bool>(true));
    EXPECT_EQ(data().amount, "12.50"); // the last balance node wins
    EXPECT_EQ(data().currencyCode, "EUR");
    ASSERT_EQ(http.requests.size(), 1u);
    const auto& headers = http.requests[0].headers;
    QStringList names;
    for (const auto& h : headers)
        names << QString::fromUtf8(h.first);
    EXPECT_EQ(names, QStringList({"X-APIKey", "X-Message-ID", "Accept", "X-Token", "X-Token-Signature",
                                  "X-Username"}));
    // The message number is raised before it is sent: 4 in the data becomes 5 in the header.
    EXPECT_EQ(headers[1].second, "5");
}

TEST_F(SessionCheck, EndsTheSessionWhenItIsOverOrTheReplyHasNoBalance) {
    struct Case {
        const char* what;
        int secondsAgo;
        int status;
        QByteArray body;
    };
    // The first case has a good balance, so its age of 541 seconds alone ends the session. The
    // others are one minute old, so there the reply alone does it.
    const Case cases[] = {
        {"nine minutes and a second", 9 * 60 + 1, 200, kBalance},
        {"status 500", 60, 500, ""},
        {"a refusal without a balance", 60, 401, "<error><code>UNAUTHORIZED</code></error>"},
        {"a body that is not XML", 60, 200, "<html"},
    };
    for (const Case& c : cases) {
        // The previous case ended the session, so a new one is needed on each pass.
        signIn();
        data().LoginTime = data().now().addSecs(-c.secondsAgo);
        http.reply("wallet/balance", c.status, c.body);
        EXPECT_EQ(runCheck(*this, *account), std::optional<bool>(false)) << c.what;
        EXPECT_TRUE(data().Token().isNull()) << c.what;
        // Ending a session must not be reported as a connection problem.
        EXPECT_FALSE(screens.log.contains("no internet 1")) << c.what;
    }
}

TEST_F(SessionCheck, NoConnectionKeepsTheSessionAndSaysSo) {
    signIn();
    http.reply("wallet/balance", -1);
    // Without a connection nothing is known about the session, so the answer is neither true nor
    // false and the token stays.
    EXPECT_EQ(runCheck(*this, *account), std::nullopt);
    EXPECT_EQ(data().Token(), "T");
    EXPECT_TRUE(screens.log.contains("no internet 1"));
}

TEST_F(SessionCheck, AccountButtonsFollowTheCheck) {
    // Signed out: the race list's account button opens the sign-in screen with no request.
    account->OnRaceZelkoAccBtnClicked();
    settle(0.5);
    EXPECT_TRUE(http.requests.empty());
    EXPECT_EQ(account->topBar()->backNumber(), 12);
    EXPECT_TRUE(screens.log.contains("sign-in form 12"));
    EXPECT_TRUE(data().IsBetSlipCalledFromRaces);

    // An expired session with saved credentials signs in silently from the race card.
    account->DismissZelkoSignInPanel();
    // The first tap may still be held, and a held tap makes the next button press do nothing.
    data().EventTriggered.endAny();
    signIn(10);
    data().ZelkoSavedUserName = "punter";
    data().ZelkoSavedPassword = "pw";
    // The balance itself is good, so it is the session's age that leads to the silent sign-in.
    http.reply("wallet/balance", 200, kBalance);
    screens.log.clear();
    account->OnRunCondZelkoMyAccLogBtnClicked();
    account->OnRunCondZelkoMyAccLogBtnClicked(); // dropped while the first runs
    settle(0.5);
    EXPECT_EQ(http.requests.size(), 1u); // the check and nothing else
    EXPECT_TRUE(screens.log.contains("silent sign in punter"));
    EXPECT_EQ(account->PriceBtnClickedFrom, "RunCondTopMyAcc");
    EXPECT_TRUE(data().EventTriggered); // held until the routed screen is up
}

TEST_F(SessionCheck, TheLocationGateStopsTheTap) {
    location.force(LocationService::Status::Failed);
    location.start();
    account->OnRaceZelkoAccBtnClicked();
    settle(0.3);
    ASSERT_EQ(screens.log.size(), 1);
    EXPECT_TRUE(screens.log[0].startsWith("dialog Allow \"The Hoofnote\""));
    // The refused tap is released, otherwise the buttons would stay dead after the dialog.
    EXPECT_FALSE(data().EventTriggered);
}

TEST_F(Routing, EachOriginOpensWhatItAskedFor) {
    screens.paddockUp = true;
    account->PriceBtnClickedFrom = "RunCondTopMyAcc";
    account->BringBetSlipAfterAutoSignIn();
    settle(0.3);
    EXPECT_EQ(account->topBar()->backNumber(), 11);
    EXPECT_FALSE(data().IsZelkoInterfacesCalledByRunners);
    EXPECT_TRUE(account->accountPanel()->shown());

    screens.log.clear();
    account->PriceBtnClickedFrom = "Card";
    account->PriceHorseName = "Harrow Gold";
    account->PriceOdds = "7/2";
    account->PriceBmOutComeId = "77";
    account->BringBetSlipAfterAutoSignIn();
    EXPECT_EQ(screens.log, QStringList({"slip from Card Harrow Gold 7/2 77"}));
    // The kept origin is spent: a later sign-in that names none opens no slip for the old price.
    screens.log.clear();
    // Same call with nothing set again: the origin was cleared when the slip opened, so the log
    // stays empty.
    account->BringBetSlipAfterAutoSignIn();
    EXPECT_TRUE(screens.log.isEmpty());

    // The search's runner, and the search makes way for the slip.
    screens.log.clear();
    account->PriceBtnClickedFrom = "Vexlor";
    // The name, odds and outcome number in the slip come from the search's runner, not from the
    // Price fields set for the card above.
    screens.vexlor = {true, "Search Horse", "5/1", "99", "15:15", "Eastmere"};
    account->BringBetSlipAfterAutoSignIn();
    ASSERT_FALSE(screens.log.isEmpty());
    EXPECT_EQ(screens.log.first(), "slip from Vexlor Search Horse 5/1 99");
    EXPECT_TRUE(screens.log.contains("search away"));
    EXPECT_TRUE(screens.log.contains("results hidden"));

    screens.log.clear();
    account->PriceBtnClickedFrom = "";
    account->BringBetSlipAfterAutoSignIn();
    EXPECT_TRUE(screens.log.isEmpty());
}

TEST_F(Routing, ATipSignsInSilentlyAndItsSlipFollowsOnItsOwnDay) {
    data().ZelkoSavedUserName = "punter";
    account->SignInSilentlyForTip({"Quiet Harbour", "9/1", "88", "BM501"}, {-1, 1, 501}, "9/1");
    // No slip is opened yet. The tip is kept with the origin "Tips" until the sign-in is done and
    // the routing call below picks it up.
    EXPECT_EQ(screens.log, (QStringList{"cover C", "silent sign in punter"}));
    EXPECT_EQ(account->PriceBtnClickedFrom, "Tips");

    // Signed in: the race's day comes from the tips screens' loader, then the slip.
    screens.dayRow = 0;
    account->BringBetSlipAfterAutoSignIn();
    settle(0.3);
    EXPECT_TRUE(screens.log.contains("load day 1 for 501"));
    EXPECT_TRUE(screens.log.contains("slip from Tips Quiet Harbour 9/1 88 race 0"));
    EXPECT_TRUE(screens.log.contains("ping Tips BM501 88 9/1"));
}

TEST_F(Routing, ATipWhoseDayFailsOrLacksTheRaceOpensNoSlip) {
    account->PriceBtnClickedFrom = "Tips";
    // The tip is stored directly, as if the silent sign-in had already been through.
    account->m_TempPriceDataObj = {{"Quiet Harbour", "9/1", "88", "BM999"}, {-1, 1, 999}};
    auto tap = data().EventTriggered.hold();
    account->BringBetSlipAfterAutoSignIn();
    settle(0.3);
    EXPECT_TRUE(screens.log.contains("load day 1 for 999"));
    EXPECT_FALSE(screens.log.filter("slip ").size());
    EXPECT_TRUE(screens.log.contains("no internet 1"));
    // The tap object is still in scope here, so it is the failed route itself that released the
    // hold.
    EXPECT_FALSE(data().EventTriggered);
}

} // namespace
} // namespace hn::test
