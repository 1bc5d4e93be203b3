/*
 * Drives the message and launch-message presenters and checks what they leave on screen, in the
 * shared data and in screens.log. The panel tests raise an error or two-button panel and, where an
 * action matters, press its button and let settle() pass before reading the log. The launch test
 * queues a feed reply, runs the fetch, then reads the result from the presenter and from
 * MessageLayer, whose press() hands taps back. State carries over within a test, so the log is
 * cleared and the launch counter set again between steps.
 */
#include "AccountFixture.h"

#include "core/MessageLayer.h"

namespace hn::test {
namespace {

using MessagePanels = AccountTest;
using LaunchMessages = AccountTest;

TEST_F(MessagePanels, ASecondMessageIsDroppedAndTheTwoPanelsNeverShare) {
    MessagePanelsPresenter& m = *account->messages();
    m.BringInZelkoErrorMsgPanel("Stake too low", "first");
    m.BringInZelkoErrorMsgPanel("ERROR", "second");
    EXPECT_EQ(m.errorMessage(), "first");
    // Unlike a second error message, a two-button message is not dropped while the error panel is
    // up: it takes the panel's place.
    m.BringInZelkoTwoBtnMsgPanel("Please Sign In", "text", 3, "Sign In", "", "");
    EXPECT_FALSE(m.errorShown());
    EXPECT_TRUE(m.twoBtnShown());
}

TEST_F(MessagePanels, OkSignsOutOnlyUnderItsTwoHeadings) {
    MessagePanelsPresenter& m = *account->messages();
    // The heading is compared exactly, so "error" in lower case and "ERROR " with a trailing blank
    // just close the panel.
    for (const char* heading : {"ERROR", "Session Expired", "error", "ERROR "}) {
        // Without this, the "log out" entry from an earlier heading would still be there when a
        // later one is checked.
        screens.log.clear();
        m.BringInZelkoErrorMsgPanel(heading, "x");
        m.OnZelkoErrorOkBtnClicked();
        settle(0.4);
        const bool signsOut = QString(heading) == "ERROR" || QString(heading) == "Session Expired";
        EXPECT_EQ(screens.log.contains("log out"), signsOut) << heading;
        // The panel has to be gone after each heading, or the next pass's message would be dropped
        // as a second one.
        EXPECT_FALSE(m.errorShown());
    }
}

// The number passed with the panel picks what its active button does: 1 opens the deposit page, 2
// places the bet again, 3 goes to sign-in.
TEST_F(MessagePanels, ActionsDepositPlaceAgainAndSignIn) {
    MessagePanelsPresenter& m = *account->messages();
    data().zelkoURLDic = std::map<QString, QString>{{"DepositUrl", "http://sandbox/web/pages/deposit.html"}};
    m.BringInZelkoTwoBtnMsgPanel("Insufficient Funds", "x", 1, "Deposit", "", "");
    m.OnZelkoTwoBtnMsgActiveBtnClicked();
    settle(0.4);
    EXPECT_EQ(screens.log, QStringList({"cover L", "web http://sandbox/web/pages/deposit.html restore"}));
    EXPECT_TRUE(account->topBar()->arrowWhite());

    screens.log.clear();
    data().IsBetSlipCalledFromRaces = true;
    data().CalledFromRaceOutCome = "77";
    m.BringInZelkoTwoBtnMsgPanel("Price Change", "x", 2, "Place Bet", "5.00", "4/1");
    m.BringInZelkoTwoBtnMsgPanel("Price Change", "y", 2, "Place Bet", "9.00", "9/1"); // ignored
    m.OnZelkoTwoBtnMsgActiveBtnClicked();
    settle(0.4);
    EXPECT_EQ(screens.log, QStringList({"cover B", "place again"}));

    screens.log.clear();
    signIn();
    // With the slip up, sign-in first has to put it away, hence "slip away" ahead of "sign-in form
    // 0" in the log.
    screens.slipUp = true;
    m.BringInZelkoTwoBtnMsgPanel("Please Sign In", "x", 3, "Sign In", "", "");
    m.OnZelkoTwoBtnMsgActiveBtnClicked();
    settle(0.4);
    EXPECT_TRUE(data().Token.isNull());
    EXPECT_TRUE(data().IsCalledSignInFromBetSlipStakeCommit);
    EXPECT_EQ(screens.log, QStringList({"slip away", "sign-in form 0"}));
    EXPECT_TRUE(http.requests.empty());
}

// Builds a feed with one message whose expiry, type, link and caption vary. The literal needs its
// J delimiter because the text itself contains a bracket followed by a quote, which would end a
// plain raw string.
QByteArray feed(const QString& messageType, const QString& url, const QString& expiry = "31 Dec 2026 23:59",
                const QString& caption = "Go") {
    return QString::fromUtf8(
               R"J({"currentTimestamp":"28 Dec 2026 13:05","zelko_url":"javascript:alert(1)","messages":[
        {"userStatus":"Signed Out","type":"Android: betting","version":"2.78","title":" ",
         "description":"Bet &pound;10","expiry":"%1","frequency":" 2 ","messageType":"%2","urlDesc":"%4","url":"%3"}]})J")
        .arg(expiry, messageType, url, caption)
        .toUtf8();
}

TEST_F(LaunchMessages, ShownOnceTheCounterReachesTheFrequency) {
    LaunchMessagesPresenter& launch = *account->launch();
    data().IsAndroidNonBetting = false;
    const QString before = data().ProductionZelkoOpenAccountURL;
    // The reply is queued before the fetch starts, and settle() then lets the fetch finish, so
    // callers can check the outcome straight away.
    auto fetch = [&](const QByteArray& body) {
        http.reply("quorvel/messages/lists/0", 200, body);
        account->start("messages", launch.GetMVPMessages());
        settle(0.1);
    };
    // The feed's frequency is " 2 ", read as 2 despite its blanks. A counter of 1 is below it, so
    // nothing shows and the counter stays; at 2 the card shows and the counter returns to 0.
    data().MVPSignOutNormalMsgCount = 1;
    fetch(feed("3", ""));
    EXPECT_FALSE(launch.launchShown());
    EXPECT_EQ(data().MVPSignOutNormalMsgCount, 1);
    EXPECT_EQ(data().ProductionZelkoOpenAccountURL, before); // not a web link

    data().MVPSignOutNormalMsgCount = 2;
    fetch(feed("3", ""));
    EXPECT_TRUE(launch.launchShown());
    EXPECT_EQ(data().MVPSignOutNormalMsgCount, 0);
    EXPECT_TRUE(launch.logoShown());
    // The feed spells the pound sign as an HTML entity, which must be decoded before display.
    EXPECT_EQ(launch.message(), "Bet £10");
    // The app's message layer draws it, and hands its taps back.
    MessageLayer& layer = context->messageLayer();
    const MessagePanel card = layer.panel(QStringLiteral("LaunchMVPPanel"));
    EXPECT_TRUE(card.card && card.logo);
    EXPECT_EQ(card.buttons, (QStringList{"Sign Up", "Sign In", "Later"}));
    EXPECT_EQ(card.buttonNames, (QStringList{"SignUpBtn", "SignInBtn", "LaunchMessageCloseBtn"}));
    EXPECT_FALSE(card.wayOutOnly);
    // press() takes a position in the button list: 2 is "Later" here.
    layer.press(QStringLiteral("LaunchMVPPanel"), 2);
    EXPECT_FALSE(launch.launchShown());
    // A counter past the frequency counts as reached too, and message type 2 opens the upgrade
    // panel instead of the launch card.
    data().MVPSignOutNormalMsgCount = 5;
    fetch(feed("2", "ftp://example.com/app"));
    EXPECT_TRUE(launch.upgradeShown());
    EXPECT_TRUE(launch.link().isEmpty()); // a link that is not a web page counts as none
    EXPECT_EQ(layer.panel(QStringLiteral("MVPAndroidBetPanel")).buttonNames,
              (QStringList{"UpgradeBtn", "LaterBtn"}));
    EXPECT_FALSE(layer.panel(QStringLiteral("MVPAndroidBetPanel")).wayOutOnly);
    layer.press(QStringLiteral("MVPAndroidBetPanel"), 0);
    settle(0.3);
    EXPECT_FALSE(launch.upgradeShown());
    EXPECT_FALSE(screens.log.filter("web ").size());

    // With no link caption, the lone "Later" is the way out, not a main action.
    data().MVPSignOutNormalMsgCount = 5;
    // The link is a valid one this time; the empty caption alone removes the upgrade button, which
    // moves "Later" to position 0.
    fetch(feed("2", "https://example.com/app", "31 Dec 2026 23:59", ""));
    EXPECT_TRUE(launch.upgradeShown());
    const MessagePanel later = layer.panel(QStringLiteral("MVPAndroidBetPanel"));
    EXPECT_EQ(later.buttonNames, (QStringList{"LaterBtn"}));
    EXPECT_TRUE(later.wayOutOnly);
    layer.press(QStringLiteral("MVPAndroidBetPanel"), 0);
    settle(0.3);
    EXPECT_FALSE(launch.upgradeShown());

    data().MVPSignOutNormalMsgCount = 5;
    fetch(feed("3", "", "28 Dec 2026 13:05")); // expiry equal to now: not shown
    EXPECT_FALSE(launch.launchShown());
    // A message that is not shown does not use up the counter.
    EXPECT_EQ(data().MVPSignOutNormalMsgCount, 5);
}

} // namespace
} // namespace hn::test
