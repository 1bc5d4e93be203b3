// The app-wide services beside the main screens: the usage ping, the race-off pop-up, the
// data-privacy panel, the web loading cover, the saved credentials on pause and quit, and the
// analytics hook.
#include "CoreFixture.h"
#include "core/AnalyticEvents.h"
#include "core/AnalyticsIntegration.h"
#include "core/FeedbackPanel.h"
#include "core/MainScreenPresenter.h"
#include "core/MessageLayer.h"
#include "core/StartUp.h"
#include "core/UsagePing.h"
#include "core/ports/ComputePort.h"
#include "core/ports/RaceCardPort.h"
#include "data/RacesJS.h"
#include "platform/Log.h"

#include <utility>

namespace hn::test {
namespace {

// Stands in for the race card. Both recorded methods write to one list, so a test can check the
// order of the calls as well as their arguments.
struct FakeCard : RaceCardPort {
    bool topMenu = true;
    QStringList calls;
    // Writes down the follow-up name and the row, for example "InitiateRunnerList runnerList 1",
    // and then finishes without loading anything.
    Task<void> InitiateRunnerList(QString callNext, RaceRequest race) override {
        calls << QStringLiteral("InitiateRunnerList %1 %2").arg(callNext).arg(race.row);
        co_return;
    }
    Task<void> GetPricesFromZelko(QString) override { co_return; }
    void BringInRaceCondPanel() override {}
    void DismissRaceCondPanel() override {}
    bool IsRaceCondPanelPresent() const override { return true; }
    void BringInFullResultPanel(bool) override {}
    void OpenFullResult(bool, int) override {}
    void DismissFullResultPanel() override {}
    bool HasTopMenu() const override { return topMenu; }
    void ScrollTopTabsToStart() override { calls << QStringLiteral("ScrollTopTabsToStart"); }
};

// Keeps the last spinner state it was given, which is how a test sees that the compute screen was
// told to show it is loading.
struct FakeCompute : ComputePort {
    bool present = true;
    bool spinner = false;
    bool InitiateComputeData(QString*) override { return true; }
    bool IsComputePresent() const override { return present; }
    void SetTissueLoading(bool shown) override { spinner = shown; }
};

// The covers reach the card and the compute screen through the context's ports, so the ports are
// filled before a test body runs. The fixed device id appears as "udid=dev-1" in the ping, and
// analytics reads its opt-out from the same preferences the tests write.
struct Overlays : CoreTest {
    FakeCard card;
    FakeCompute compute;
    Overlays() {
        covers.attach(&context, &web);
        context.ports().raceCard = &card;
        context.ports().compute = &compute;
        device.setDeviceId(QStringLiteral("dev-1"));
        analytics.setPreferences(&prefs);
    }
};

TEST_F(Overlays, UsagePingSendsItsQueryInOrderWithEncodedValues) {
    // Given as local time and converted to UTC for the clock. The ping writes local time, so the
    // expected stamp is the same in whatever zone the test runs.
    clock.setWallNow(QDateTime(QDate(2026, 12, 28), QTime(13, 5, 7, 123), Qt::LocalTime).toUTC());
    // Signing out is what gives "li=N" in the query.
    data.sessionStore().signOut();
    // The second argument is null and still leaves its key in place as "eid=". Blanks become %20
    // and the slash of "5/2" becomes %2F.
    context.usagePing().Send(QStringLiteral("Bet Slip"), QString(), QStringLiteral("o 7"),
                             QStringLiteral("5/2"), QStringLiteral("2.50"));
    // Stops the test when nothing was sent, because the lines below read the first entry.
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0].method, HttpMethod::Get);
    EXPECT_TRUE(http.sent[0].headers.isEmpty());
    EXPECT_EQ(http.sent[0].url,
              "http://sandbox.test/product/app/heart-beat.php?v=2.78&m=Android%20Non-Betting"
              "&udid=dev-1&pg=Bet%20Slip&eid=&hid=o%207&odds=5%2F2&li=N&bv=2.50"
              "&ts=202612281305071230");
}

// Builds the address straight from a filled query, so the betting edition and a signed-in user can
// be checked without changing the shared state. Searching with the "&" on both sides makes sure
// the whole value matches.
TEST_F(Overlays, UsagePingNamesTheEditionAndTheSession) {
    UsagePing::Query q;
    q.at = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6));
    q.nonBetting = false;
    q.signedIn = true;
    const QByteArray url = UsagePing::BuildUrl(QStringLiteral("http://p/"), q);
    EXPECT_TRUE(url.contains("&m=Android%20Betting&")) << url.constData();
    EXPECT_TRUE(url.contains("&li=Y&")) << url.constData();
    // The fraction of a second has four digits: 6 milliseconds are written as 0060, just as 123
    // are written as 1230 in the ping above.
    EXPECT_TRUE(url.endsWith("&ts=202601020304050060")) << url.constData();
}

TEST_F(Overlays, RaceOffPopUpShowsOnceAndWatchLiveReloadsTheCardOnLive) {
    covers.BringInRaceOffPopUp();
    // A second call while the pop-up is up must change nothing. The single press below still takes
    // it down.
    covers.BringInRaceOffPopUp();
    EXPECT_TRUE(covers.raceOffShown());
    ASSERT_TRUE(context.races().SetRacesJasonFile(
        QStringLiteral(R"({"races": [{"race_id": "r1"}, {"race_id": "r2"}]})"), false, false));
    // Row 1 is the second race of the file, r2. The reload takes its row from here.
    data.openRace().drawn(1, QStringLiteral("r2"));
    data.CurrentNewTopTabSelected = 1;
    web.Call_WebView(QStringLiteral("https://example.test/story"), true);
    ASSERT_TRUE(web.shown());

    // One press has to do all of this: close the pop-up, pick the open race, remember tab 1 as the
    // previous one, select tab 7, show the spinner and close the web page that would cover the
    // card.
    covers.RaceOffPopUpWatchLiveClicked();
    EXPECT_FALSE(covers.raceOffShown());
    EXPECT_EQ(context.races().GetRaceId(), "r2");
    EXPECT_EQ(data.PreviousNewTopTabSelected, 1);
    EXPECT_EQ(data.CurrentNewTopTabSelected, 7);
    EXPECT_TRUE(compute.spinner);
    EXPECT_FALSE(web.shown());
    // The runner list is requested before the tabs scroll back to their start.
    EXPECT_EQ(card.calls, (QStringList{QStringLiteral("InitiateRunnerList runnerList 1"),
                                       QStringLiteral("ScrollTopTabsToStart")}));
}

TEST_F(Overlays, WatchLiveWithoutABuiltCardDoesNothing) {
    // No top menu means the card has not been built. The press then leaves the pop-up up and the
    // selected tab at 2 instead of switching to a card that is not there.
    card.topMenu = false;
    covers.BringInRaceOffPopUp();
    data.CurrentNewTopTabSelected = 2;
    covers.RaceOffPopUpWatchLiveClicked();
    EXPECT_TRUE(covers.raceOffShown());
    EXPECT_EQ(data.CurrentNewTopTabSelected, 2);
    EXPECT_TRUE(card.calls.isEmpty());
    covers.DismissRaceOffPopUp();
    // Dismissing again when the pop-up is already gone has no effect.
    covers.DismissRaceOffPopUp();
    EXPECT_FALSE(covers.raceOffShown());
}

// Back closes one layer at a time: first an open web page, and the panel only when no page is left
// over it.
TEST_F(Overlays, DataPrivacyBackClosesThePageBeforeThePanel) {
    analytics.setPrivacyPage(QStringLiteral("https://analytics.test/privacy"));
    covers.BringInSettingAnalyticsPanel();
    EXPECT_TRUE(covers.privacyShown());
    EXPECT_FALSE(covers.privacyOptedOut()); // no "data.optOut" counts as opted in

    // The app's own privacy statement is one of two pages the panel can open. Closing it leaves
    // the buttons as they were.
    covers.OnSettingsAnalyticsPrivasyStaBtnClick();
    EXPECT_EQ(web.url().toString(), data.PrivacyStatementLink);
    covers.OnSettingsAnalyticsBackBtnClick();
    EXPECT_FALSE(web.shown());
    EXPECT_TRUE(covers.privacyShown());

    // The service's page: back restyles the buttons from the service's answer.
    covers.OnSettingsAnalyticsOptOutBtnClick();
    EXPECT_EQ(web.url().toString(), "https://analytics.test/privacy");
    // Plays the part of the service storing the user's choice while its page is open. The panel
    // takes up the new answer when Back closes that page.
    prefs.setInt(QStringLiteral("data.optOut"), 1);
    covers.OnSettingsAnalyticsBackBtnClick();
    EXPECT_FALSE(web.shown());
    EXPECT_TRUE(covers.privacyOptedOut());
    EXPECT_TRUE(covers.privacyShown());

    covers.OnSettingsAnalyticsBackBtnClick();
    EXPECT_FALSE(covers.privacyShown());
}

// No privacy page was set here, so asking for it fails and is logged. No page may be noted as
// open, or the first Back would be spent on closing it and the panel would stay.
TEST_F(Overlays, DataPrivacyPageThatCannotBeHadLeavesThePanelAsItWas) {
    covers.BringInSettingAnalyticsPanel();
    covers.OnSettingsAnalyticsOptInBtnClick();
    EXPECT_FALSE(web.shown());
    EXPECT_FALSE(covers.privacyPageOpen().has_value());
    EXPECT_TRUE(
        Log::recent().join('\n').contains("Failed to get data privacy page URL: no data-privacy page"));
    covers.OnSettingsAnalyticsBackBtnClick();
    EXPECT_FALSE(covers.privacyShown());
}

TEST_F(Overlays, WebLoadingCoverGoesOnceThePageIsHandedOver) {
    covers.BringInLoadingCovPanel('L');
    web.Call_WebView(QStringLiteral("https://example.test/a"), true);
    // Two pages are requested before a frame runs. The single frame below is enough to take the
    // cover down, so the second request must not leave one behind.
    web.Call_WebView(QStringLiteral("https://example.test/b"), true);
    EXPECT_TRUE(web.webLoadingShown());
    // The page is handed over on the next frame. The general loading cover raised at the start
    // goes at the same moment.
    clock.runFrame();
    EXPECT_FALSE(web.webLoadingShown());
    EXPECT_FALSE(covers.loadingShown());
    EXPECT_TRUE(web.shown());

    // A close while the page is still being opened takes the cover down too.
    web.CloseWebView();
    web.Call_WebView(QStringLiteral("https://example.test/c"), true);
    // No frame has run since the page was requested, so the close meets an opening that is still
    // waiting and has to end its cover as well.
    web.CloseWebviewOnTermsAndCondition();
    EXPECT_FALSE(web.webLoadingShown());
    EXPECT_FALSE(web.shown());
}

TEST_F(Overlays, CredentialsAreWrittenOnPauseAndQuitAndReadBackAtTheNextStart) {
    // Runs the start first, so that the store is in its normal state before the credentials are
    // set.
    StartUp(&context, &scenes).Start();
    MainScreenPresenter main{&context, &messages, &covers, &web, &pictures};
    data.ZelkoSavedUserName = QStringLiteral("ann");
    data.ZelkoSavedPassword = QStringLiteral("s3cret");
    // False means the app is coming back, and nothing is written then: the stored name is still
    // the text "null".
    main.OnApplicationPause(false);
    EXPECT_EQ(store.get(QStringLiteral("ZelkoUserName")), "null");
    main.OnApplicationPause(true);

    // A second store reads the file from disk, which proves that the pause wrote it out and did
    // not just change the values in memory.
    SecureStore reopened{dir.filePath(QStringLiteral("store.bin")), QByteArray(20, 'p'), QByteArray(12, 's')};
    ASSERT_TRUE(reopened.load());
    EXPECT_EQ(reopened.get(QStringLiteral("ZelkoUserName")), "ann");
    EXPECT_EQ(reopened.get(QStringLiteral("ZelkoPassword")), "s3cret");

    // The text "null" stands for no saved password and is written as it is, replacing the earlier
    // one.
    data.ZelkoSavedPassword = QStringLiteral("null");
    main.OnApplicationQuit();
    // Loads the file again, since this store still holds what it read before the quit.
    ASSERT_TRUE(reopened.load());
    EXPECT_EQ(reopened.get(QStringLiteral("ZelkoPassword")), "null");
}

TEST_F(Overlays, EachPanelAnnouncesItsOwnChangeAndOnlyARealOne) {
    QStringList announced;
    QObject::connect(&context.messageLayer(), &MessageLayer::panelChanged,
                     [&](const QString& name) { announced << name; });
    // Returns the names collected so far and empties the list, so each check sees only what was
    // announced since the one before.
    auto take = [&] { return std::exchange(announced, {}); };
    messages.BringInMessagePanel(QStringLiteral("Sorry"), QStringLiteral("Try later"), 0);
    EXPECT_EQ(take(), QStringList{"MessagePanel"});
    // The same panel again, then only its body changed.
    messages.BringInMessagePanel(QStringLiteral("Sorry"), QStringLiteral("Try later"), 0);
    EXPECT_EQ(take(), QStringList());
    // Heading and mode are unchanged, but the new body alone is a change that views must hear
    // about.
    messages.BringInMessagePanel(QStringLiteral("Sorry"), QStringLiteral("Try again"), 0);
    EXPECT_EQ(take(), QStringList{"MessagePanel"});
    messages.BringInNoInterntPanel(1);
    EXPECT_EQ(take(), QStringList{"NoInternetPanel"});
    // Two dismissals give one announcement, because the second finds the panel already down.
    messages.DismissMessagePanel();
    messages.DismissMessagePanel();
    EXPECT_EQ(take(), QStringList{"MessagePanel"});
}

TEST_F(Overlays, FeedbackPanelComesAndGoesOnce) {
    FeedbackPanel panel{&clock, &activity};
    panel.BringInFeedBackPanel();
    panel.BringInFeedBackPanel();
    panel.ChooseOption(2);
    panel.OnFeedBckSubmitBtnClicked();
    // Submitting leaves the panel up. Only the Done button closes it, and one press is enough
    // although the panel was brought in twice.
    EXPECT_TRUE(panel.shown());
    panel.OnFeedBackDonBtnClicked();
    EXPECT_FALSE(panel.shown());
    // The chosen option outlasts the panel.
    EXPECT_EQ(panel.option(), 2);
}

TEST_F(Overlays, AnalyticsHookSendsNothingAndEventNamesJoinCategoryAndLabel) {
    AnalyticsIntegration* hook = AnalyticsIntegration::Instance();
    ASSERT_NE(hook, nullptr);
    // CustomEvent records nothing. The events listed at the end all come from SendCustomEvent.
    hook->CustomEvent(AnalyticEvents::RacesEvents::ToString(), AnalyticEvents::RacesEvents::RefreshIcon);
    EXPECT_TRUE(analytics.events().isEmpty());
    // An empty label gives the category alone, "Report", while the null label below still gets the
    // separator: "Races - ". Null and empty are therefore different inputs here.
    hook->SendCustomEvent(AnalyticEvents::ReportEvents::ToString(), QStringLiteral(""));
    hook->SendCustomEvent(AnalyticEvents::RacesEvents::ToString(), AnalyticEvents::RacesEvents::RefreshIcon);
    hook->SendCustomEvent(QStringLiteral("Races"), QString());
    EXPECT_EQ(analytics.events(),
              (QStringList{QStringLiteral("Report"), QStringLiteral("Races - Refresh Icon"),
                           QStringLiteral("Races - ")}));
}

// One layer draws every panel: the service's own and any presenter's, each tap handed back to the
// one that raised it, a later panel over an earlier one, and the foot panel's room for a page.
TEST_F(Overlays, MessageLayerShowsEveryRaisedPanelAndHandsItsTapsBack) {
    MessageLayer& layer = context.messageLayer();
    QStringList taps;
    messages.BringInNoInterntPanel(1);
    layer.raise({"ZelkoErrorMsgPanel", "Sign In Error", "first", {"Okay"}, "RegResponseBtn"},
                [&](int index) { taps << QStringLiteral("error %1").arg(index); });
    // The last value makes this a foot panel, which is what footShown() reports while the panel is
    // up.
    layer.raise({"TermsAndConditionsPanel", "New Terms", "", {"Cancel", "Accept"}, "TnC", true},
                [&](int index) { taps << QStringLiteral("terms %1").arg(index); });
    ASSERT_EQ(layer.rowCount(), 3);
    EXPECT_TRUE(messages.noInternetShown());
    EXPECT_TRUE(layer.footShown());
    auto role = [&](int row, MessageLayer::Role r) { return layer.data(layer.index(row), r); };
    // The panel raised later has the higher order and is drawn over the earlier one.
    EXPECT_LT(role(0, MessageLayer::OrderRole).toInt(), role(1, MessageLayer::OrderRole).toInt());

    // Raised again while up: the texts change in place, the handler is the new one's.
    layer.raise({"ZelkoErrorMsgPanel", "Sign In Error", "second", {"Okay"}, "RegResponseBtn"},
                [&](int) { taps << QStringLiteral("second"); });
    EXPECT_EQ(layer.rowCount(), 3);
    EXPECT_EQ(role(1, MessageLayer::MessageRole).toString(), "second");
    // Only the second handler answers. The replaced one would have added "error 0" to the list.
    layer.press("ZelkoErrorMsgPanel", 0);
    layer.press("ZelkoErrorMsgPanel", 1); // no such button
    layer.press("TermsAndConditionsPanel", 1);
    EXPECT_EQ(taps, QStringList({"second", "terms 1"}));

    // Lowered panels keep their row for the fade and answer no more taps; the service's try-again
    // still does its own work.
    EXPECT_TRUE(layer.lower("TermsAndConditionsPanel"));
    // The result tells whether the panel was up, so lowering it twice gives true and then false.
    EXPECT_FALSE(layer.lower("TermsAndConditionsPanel"));
    EXPECT_FALSE(layer.footShown());
    layer.press("TermsAndConditionsPanel", 0);
    EXPECT_EQ(taps.size(), 2);
    // The test gave this panel no handler. The press goes to the message service that raised it,
    // and the error panel stays up.
    layer.press("NoInternetPanel", 0);
    EXPECT_FALSE(messages.noInternetShown());
    EXPECT_TRUE(layer.isShown("ZelkoErrorMsgPanel"));
    // Two of the three panels are down by now, yet all three rows remain.
    EXPECT_EQ(layer.rowCount(), 3);
    // Lets the work begun by the try-again finish, then checks that nothing is still counted as
    // running.
    settle();
    EXPECT_EQ(activity.pending(), 0);
}

} // namespace
} // namespace hn::test
