// The 3D scenes' screens on a fresh app context with a stepped clock and a scripted network.
#include "bookmaker/BookmakerClient.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/UIController.h"
#include "core/ports/BookmakerPort.h"
#include "core/ports/PaddockPort.h"
#include "data/RacesJS.h"
#include "data/RunnerJSON.h"
#include "platform/Log.h"
#include "simulation/ReplayScene.h"
#include "simulation/SimDocumentFixture.h"
#include "simulation/SimulationScreen.h"
#include "simulation/VisualiserScreen.h"

#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

using namespace hn;
using namespace hn::sim;

namespace {

// Answers each request at once by the end of its URL: a status and body, or a transport failure (-1).
class ScriptedHttp : public HttpClient {
  public:
    // Keyed by the end of the address. The loop in start() does not stop at the first match, so
    // when two keys fit one address the later in key order wins, and a negative status is passed
    // over instead of replacing another match.
    std::map<QString, std::pair<int, QByteArray>> replies;
    QStringList urls;
    // Calls done before it returns and hands back no call object, so a caller's completion code
    // runs inside its own request. Tests can therefore assert on a reply without waiting for a
    // network, and nothing here can be cancelled.
    std::unique_ptr<HttpCall> start(const HttpRequest& request,
                                    std::function<void(HttpResult)> done) override {
        const QString url = QString::fromUtf8(request.url);
        urls << url;
        HttpResult result;
        // Starting from Error means that an address nobody scripted behaves like a transport
        // failure, just as a -1 entry does.
        result.state = RequestState::Error;
        for (const auto& [suffix, reply] : replies) {
            if (!url.endsWith(suffix) || reply.first < 0) continue;
            result.state = RequestState::Done;
            result.response = HttpResponse{reply.first, reply.second, {}};
        }
        done(result);
        return nullptr;
    }
};

// Stands in for the owner of the scenes: each request to change scene or show a panel becomes a
// line in log, in call order, so a test can compare the whole list and catch an extra or repeated
// change.
struct Host : SceneHost {
    QStringList log;
    StoredSimulation stored;
    void loadMainScene() override { log << QStringLiteral("main"); }
    // Any kind other than the replay and the visualiser is logged as "close", which is what the
    // paddock tab's test looks for.
    void loadScene(SceneKind kind) override {
        log << (kind == SceneKind::Simulation   ? QStringLiteral("simulation")
                : kind == SceneKind::Visualiser ? QStringLiteral("visualiser")
                                                : QStringLiteral("close"));
    }
    void showLocationDialog() override { log << QStringLiteral("location"); }
    // The mode goes into the text, so the tests can tell the panel raised by a session check (1)
    // from the one raised by the visualiser's loading and polling (3).
    void bringInNoInternetPanel(int mode) override { log << QStringLiteral("no internet %1").arg(mode); }
    const StoredSimulation& storedSimulation() const override { return stored; }
    void storeSimulation(StoredSimulation s) override { stored = std::move(s); }
};

// Records which runner index the paddock was opened at and takes over the busy hold that comes
// with the call.
struct Paddock : PaddockPort {
    QList<int> opened;
    void BringInPaddockPanel(int runnerIndex, BusyFlag::Hold busy) override {
        opened << runnerIndex;
        kept = std::move(busy);
    }
    // Keeps the hold alive after BringInPaddockPanel returns. If it stayed in the parameter it
    // would be gone by the time the test asks whether it is still held.
    BusyFlag::Hold kept;
    void DismissPaddockPanel() override {}
    bool IsPaddockPanelPresent() const override { return false; }
};

// Logs sign-in requests without answering them; a test reports the outcome itself through
// signInEnded(). Balance replies are the exception and go to a real client.
struct Bookmaker : BookmakerPort {
    QStringList log;
    bool IsTermsAndConditionPresent() const override { return false; }
    void SetTermsAndConditionPresent(bool) override {}
    bool TermsBack() override { return false; }
    void CallZelkoRESTAPI_Login(QString user, QString) override { log << QStringLiteral("sign in ") + user; }
    void CallZelkoRESTAPI_AccountBalanceForWebView() override {}
    // Without a client each reply counts as holding no balance. The fixture's constructor sets the
    // pointer before a test body runs.
    bool KeepBalanceReply(const HttpResult& reply) override { return client && client->keepBalance(reply); }
    // The real reader of balance replies.
    bookmaker::BookmakerClient* client = nullptr;
};

// One race with two ids: runner lists, documents and visualiser polls are asked for by 42, prices
// by b42. The scripted address endings must use the matching one.
const char* kRaces = R"({"races":[{"race_id":"42","bm_race_id":"b42","title":"Maiden Hurdle","time":"14:30",
  "course":"Kempton Park","course_short":"Kemp","distance":"1m 2f","going":"Good","quality":"4",
  "true_distance":"1m 2f 10y","surface":"Turf","course_direction":"Left-handed","liveStatus":"Running"}]})";

// Two runners share the tip "Selection" and none has a third kind of tip, which gives tipRows()
// both a duplicate to settle and a row to leave empty.
const char* kRunners = R"({"runners":[
  {"runner_id":"a","number":"1","horse_name":"Alpha","chance":"Alternative"},
  {"runner_id":"b","number":"2","horse_name":"Bravo","chance":"Selection"},
  {"runner_id":"c","number":"3","horse_name":"Charlie","chance":"Selection"}]})";

// The second runner sets off late but faster, and passes the first some seconds into the race.
const std::vector<test::FixtureRunner> kOvertaking{
    {"a", "Alpha", 3.0f}, {"b", "Bravo", 4.0f, 1.5f}, {"c", "Charlie", 0.6f}};

// Member order matters: the services come before the context that takes their addresses, and data
// and client come after the context they draw on. Members are destroyed in reverse, so the context
// goes before its services.
struct SceneTest : ::testing::Test {
    Clock clock;
    Activity activity;
    ScriptedHttp http;
    AnalyticsService analytics;
    LocationService location;
    DeviceService device;
    Settings settings = Settings::defaults(QStringLiteral("http://sb/"));
    AppContext context{AppServices{.clock = &clock,
                                   .activity = &activity,
                                   .http = &http,
                                   .settings = &settings,
                                   .location = &location,
                                   .analytics = &analytics,
                                   .device = &device}};
    SingletonDataClass& data = context.data();
    Host host;
    Bookmaker bookmaker;
    // Works on the same data and scripted network as the screens, so a balance reply read here
    // changes the session that the tests inspect.
    bookmaker::BookmakerClient client{data, http, nullptr, {}};

    SceneTest() {
        bookmaker.client = &client;
        // An upright device freezes the scenes, so each test starts in landscape and turns the
        // device itself if it needs to.
        device.setOrientation(DeviceService::Orientation::LandscapeLeft);
        (void)context.races().SetRacesJasonFile(QString::fromUtf8(kRaces), false, true);
        context.ports().bookmaker = &bookmaker;
        // A request that ends this way would otherwise fall through to the transport failure in
        // ScriptedHttp::start().
        http.replies[QStringLiteral("probe/")] = {200, "ok"};
    }
    // Opens the replay of the overtaking field; its race, or null when it did not start.
    StrideRace* openOvertaking(SimulationScreen& screen) {
        // The runner list and the document are built from the same field, so their runners agree.
        // Both must be in place before open(), and the stored id must be that of the fixture's
        // race, 42, or the screen shows a message and has no race.
        data.jsnRunnersList = test::runnerList(kOvertaking);
        host.stored = {42, test::simulation(kOvertaking, 200)};
        screen.open();
        return screen.run().race();
    }
    // Advances in tenths of a second, with a frame after each. The sum of tenths is rounded, so a
    // run may take one step more than expected: ten additions of 0.1 stay just below 1, and run(1)
    // takes eleven steps. Leave some slack around expected times.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            clock.advance(0.1);
            clock.runFrame();
        }
    }
};

} // namespace

// The tap and the five-second tick flip the same choice of line. From the details, the tap shows
// the title, the first tick goes back to the details and the second returns to the title; a tick
// that ignored the tap would show the title first.
TEST_F(SceneTest, TopMenuShowsTheRaceAndItsLineAlternatesEvenAfterATap) {
    SimulationScreen screen(context, host);
    screen.open();
    EXPECT_EQ(screen.timeText(), QStringLiteral("14:30 KEMP"));
    EXPECT_EQ(screen.timeTextPortrait(), QStringLiteral("14:30 KEMPTON PARK"));
    EXPECT_EQ(screen.holdingDetails(), QStringLiteral("Kempton Park")); // the feed's own text
    EXPECT_EQ(screen.locationText(), QStringLiteral("1m 2f, Good, Cl4"));
    EXPECT_EQ(screen.selectorCaption(), QStringLiteral("Simulation"));
    screen.timeClicked(); // the title before the first tick
    EXPECT_EQ(screen.locationText(), QStringLiteral("Maiden Hurdle"));
    // The extra hundredth puts the clock just past the first tick, so the next advance of five
    // seconds crosses exactly one more. No frame is run: advancing the clock is enough.
    clock.advance(5.01);
    EXPECT_EQ(screen.locationText(), QStringLiteral("1m 2f, Good, Cl4"));
    clock.advance(5);
    EXPECT_EQ(screen.locationText(), QStringLiteral("Maiden Hurdle"));
    screen.leave();
}

// While the cover is up a second request does not change its caption; once it has been dismissed,
// the next request sets a new one. A letter such as 'x' also yields a caption, "Updating", instead
// of an empty one.
TEST_F(SceneTest, CoverKeepsItsFirstCaption) {
    VisualiserScreen screen(context, host);
    EXPECT_EQ(UIController::captionFor('B'), QStringLiteral("Placing Bet"));
    EXPECT_EQ(UIController::captionFor('C'), QStringLiteral("Signing In"));
    EXPECT_EQ(UIController::captionFor('x'), QStringLiteral("Updating"));
    screen.bringInLoadingCover('U');
    screen.bringInLoadingCover('P');
    EXPECT_EQ(screen.coverCaption(), QStringLiteral("Updating"));
    screen.dismissLoadingCover();
    screen.bringInLoadingCover('P');
    EXPECT_EQ(screen.coverCaption(), QStringLiteral("Building Paddock"));
}

// Two separate causes stop the clock: the pause button and an upright device. Turning back to
// landscape undoes only the second, so a replay that the user paused stays paused until play is
// pressed.
TEST_F(SceneTest, UprightFreezesAPauseHoldsThroughATurnAndLeavingResumesEverything) {
    SimulationScreen screen(context, host);
    screen.open();
    device.setOrientation(DeviceService::Orientation::Portrait);
    EXPECT_EQ(clock.timeScale(), 0);
    EXPECT_TRUE(screen.audioPaused());
    EXPECT_TRUE(screen.turnShown()); // the still scene asks to be turned
    device.setOrientation(DeviceService::Orientation::LandscapeLeft);
    EXPECT_EQ(clock.timeScale(), 1);
    EXPECT_FALSE(screen.audioPaused());
    EXPECT_FALSE(screen.turnShown());
    screen.pauseClicked();
    EXPECT_TRUE(screen.audioPaused());
    device.setOrientation(DeviceService::Orientation::Portrait);
    device.setOrientation(DeviceService::Orientation::LandscapeRight);
    // The device is in landscape again, but the earlier press of pause still holds. The turn ends
    // in the other landscape direction, which counts the same.
    EXPECT_EQ(clock.timeScale(), 0);
    EXPECT_TRUE(screen.paused());
    EXPECT_TRUE(screen.audioPaused());
    screen.playClicked();
    EXPECT_EQ(clock.timeScale(), 1);
    EXPECT_FALSE(screen.audioPaused());
    screen.pauseClicked();
    device.setOrientation(DeviceService::Orientation::Portrait);
    // Leaves with both causes in force. The clock outlives the screen and is shared through the
    // context, so a time scale left at 0 would freeze whatever runs on it next.
    screen.leave();
    EXPECT_FALSE(screen.turnShown());
    EXPECT_EQ(clock.timeScale(), 1);
    EXPECT_FALSE(screen.paused());
    EXPECT_FALSE(screen.audioPaused());
}

TEST_F(SceneTest, MenuRestoresTheSavedDayCountsAndLeaves) {
    VisualiserScreen screen(context, host);
    // The menu puts this saved value back into m_RaceDayCode and then sets the saved one to 100,
    // so the two expectations below check both the copy and the reset.
    data.m_RaceDayCodeBeforeNextRaceOff = 1;
    screen.menuClicked();
    EXPECT_EQ(data.m_RaceDayCode, 1);
    EXPECT_EQ(data.m_RaceDayCodeBeforeNextRaceOff, 100);
    EXPECT_EQ(data.MVPSignOutNormalMsgCount, 1);
    EXPECT_EQ(data.MVPAndroidNonBetMsgCount, 1);
    // The visualiser also reports itself as "Simulation" here; the main screens get the same word
    // from either scene.
    EXPECT_EQ(data.sceneComingFrom, QStringLiteral("Simulation"));
    EXPECT_EQ(host.log, QStringList{QStringLiteral("main")});
}

TEST_F(SceneTest, RaceCardTabRefreshesPricesThenLeavesAndAFailureKeepsTheOldList) {
    SimulationScreen screen(context, host);
    screen.open();
    // The old entry has id 7 and the reply brings id 5, so the id shows which list is in place
    // after each refresh.
    context.runners().luxlist = {Runners{7, QStringLiteral("2/1"), QStringLiteral("A")}};
    http.replies[QStringLiteral("zelko/prices/0/b42")] = {
        200, "<oxip><response><event><market status=\"S\" guarenteedPriceAvailable=\"Y\" eachwayFactor=\"4\" "
             "eachwayPlaces=\"3\"><outcome id=\"5\" odds=\"3/1\" "
             "status=\"A\"/></market></event></response></oxip>"};
    // The scripted reply arrives within the click, so the refresh and the change of scene are both
    // finished when it returns and no clock step is needed.
    screen.runTabClicked();
    EXPECT_EQ(screen.coverCaption(), QStringLiteral("Updating"));
    EXPECT_EQ(screen.tabIndex(), 0);
    EXPECT_EQ(data.sceneComingFrom, QStringLiteral("Runners"));
    EXPECT_TRUE(http.urls.last().endsWith(QStringLiteral("data/version/4/quorvel/zelko/prices/0/b42")));
    ASSERT_EQ(context.runners().luxlist.size(), 1u);
    // The outcome carries odds of 3/1, but its market has status S, and the list shows a dash in
    // place of the price.
    EXPECT_EQ(context.runners().luxlist[0].odds, QStringLiteral("-"));
    EXPECT_TRUE(data.IsBestPriceAvailable);
    EXPECT_EQ(host.log, QStringList{QStringLiteral("main")});

    // The paddock tab closes the scene over the screens it came from and opens the race's paddock.
    Paddock paddock;
    context.ports().paddock = &paddock;
    // The status is still 200, so this exercises the failure to read the body and not a failed
    // request. The list from the first refresh, with id 5, must survive, and the tab must open all
    // the same.
    http.replies[QStringLiteral("zelko/prices/0/b42")] = {200, "not xml"};
    screen.shoTabClicked();
    EXPECT_EQ(context.runners().luxlist[0].id, 5);
    EXPECT_EQ(data.sceneComingFrom, QStringLiteral("Paddock"));
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("main"), QStringLiteral("close")}));
    EXPECT_EQ(paddock.opened, QList<int>{0});
    EXPECT_TRUE(data.EventTriggered);
    EXPECT_TRUE(paddock.kept.held()); // the paddock ends it once it is in
    // The local paddock is destroyed before the fixture's context and before the screen declared
    // above it, so the port is cleared first to avoid a dangling pointer.
    context.ports().paddock = nullptr;
}

TEST_F(SceneTest, SessionCheckKeepsTheSessionUpToNineMinutesAndOnlyWithABalance) {
    const QDateTime now = QDateTime(QDate(2026, 12, 28), QTime(13, 0));
    // A fixed time makes the session's age exact to the second; with the real clock, the
    // 540-second case could slip over the limit while the test runs.
    data.setNow([now] { return now; });
    data.WalletBalance = QStringLiteral("http://sb/bookmaker/balance");
    http.replies[QStringLiteral("balance")] = {
        200, "<balances><balance><amount>5</amount><currencyCode>GBP</currencyCode></balance>"
             "<balance><amount>9</amount><currencyCode>EUR</currencyCode></balance></balances>"};
    // Nine minutes are 540 seconds and still count as inside the limit; 541 is the first age that
    // does not. Both cases get the same good reply, so the age alone decides.
    for (auto [seconds, good] : {std::pair{540, true}, std::pair{541, false}}) {
        SimulationScreen screen(context, host);
        // Signs in afresh on each turn, because a failed check clears the token. LoginTime is
        // written afterwards, so the age under test is the one that applies.
        data.sessionStore().signIn(QStringLiteral("t"), data.Token_Signature, data.Username);
        data.LoginTime = now.addSecs(-seconds);
        TaskScope scope;
        scope.start(QStringLiteral("check"), screen.sessionCheck());
        EXPECT_EQ(screen.wasSuccess(), std::optional<bool>(good)) << seconds;
        EXPECT_EQ(data.amount,
                  good ? QStringLiteral("9") : QString()); // the last balance wins, or the session is cleared
        // The token must go together with the amount: a session that has run out leaves neither
        // behind, even though the reply held a balance.
        EXPECT_EQ(data.Token().isNull(), !good);
        EXPECT_FALSE(screen.coverShown());
    }
    // Inside the nine minutes, a reply without a balance ends the session as a status 500 does.
    for (const auto& [status, body] :
         {std::pair<int, QByteArray>{401, "<error><code>401</code><message>refused</message></error>"},
          {403, "<error><code>403</code></error>"},
          {200, "<balances/>"},
          {200, "not xml"},
          {500, {}}}) {
        SimulationScreen screen(context, host);
        http.replies[QStringLiteral("balance")] = {status, body};
        data.sessionStore().signIn(QStringLiteral("t"), data.Token_Signature, data.Username);
        // One minute is well inside the limit, so only the reply can end the session in these
        // cases.
        data.LoginTime = now.addSecs(-60);
        TaskScope scope;
        scope.start(QStringLiteral("check"), screen.sessionCheck());
        // The status does not decide by itself: 200 with an empty list or unreadable text fails
        // just as 401, 403 and 500 do.
        EXPECT_EQ(screen.wasSuccess(), std::optional<bool>(false)) << status << body.toStdString();
        EXPECT_TRUE(data.Token().isNull()) << status << body.toStdString();
        EXPECT_FALSE(screen.coverShown());
    }
    // A transport failure is kept apart from a refusal. wasSuccess() stays empty instead of
    // turning false, since no answer came, and the no-internet panel is asked for.
    http.replies[QStringLiteral("balance")] = {-1, {}};
    SimulationScreen screen(context, host);
    TaskScope scope;
    scope.start(QStringLiteral("check"), screen.sessionCheck());
    EXPECT_FALSE(screen.wasSuccess().has_value());
    EXPECT_EQ(host.log.last(), QStringLiteral("no internet 1"));
}

TEST_F(SceneTest, VisualiserAccountButtonSignsInSilentlyWithSavedCredentials) {
    data.IsAndroidNonBetting = false;
    data.ZelkoSavedUserName = QStringLiteral("sam");
    data.ZelkoSavedPassword = QStringLiteral("pw");
    VisualiserScreen screen(context, host);
    EXPECT_TRUE(screen.myAccShown());
    EXPECT_FALSE(screen.zelkoAccShown());
    EXPECT_FALSE(screen.refreshShownLandscape());
    screen.accountClicked();
    // The button changes state at once, but the sign-in needs the clock to run, hence the 0.3
    // seconds before the cover and the request are checked.
    EXPECT_EQ(screen.accountButtonState(), 2);
    run(0.3);
    EXPECT_EQ(screen.coverCaption(), QStringLiteral("Signing In"));
    EXPECT_EQ(bookmaker.log, QStringList{QStringLiteral("sign in sam")});
    EXPECT_TRUE(host.log.isEmpty());
    // Signed in, the main screens open, and only once.
    EXPECT_TRUE(screen.signInEnded(true));
    EXPECT_EQ(data.sceneComingFrom, QStringLiteral("Zelko"));
    EXPECT_EQ(host.log, QStringList{QStringLiteral("main")});
    // The result of signInEnded() says whether the screen was waiting for a sign-in, not whether
    // it succeeded. The first call used up the wait, so this one is ignored and cannot open the
    // main screens again.
    EXPECT_FALSE(screen.signInEnded(false));

    // A failed sign-in takes the cover down and the scene stays.
    host.log.clear();
    data.sceneComingFrom.clear();
    screen.accountClicked();
    run(0.3);
    EXPECT_TRUE(screen.coverShown());
    // True although the sign-in failed, because this screen had one under way and dealt with its
    // end.
    EXPECT_TRUE(screen.signInEnded(false));
    EXPECT_FALSE(screen.coverShown());
    EXPECT_TRUE(host.log.isEmpty());
    EXPECT_TRUE(data.sceneComingFrom.isEmpty());

    // The text "null" as a saved name counts as having no credentials. The button then goes to the
    // main screens, and not to a silent sign-in. Both records were cleared above, so what is
    // checked below comes from this click.
    data.ZelkoSavedUserName = QStringLiteral("null");
    SimulationScreen replay(context, host);
    replay.accountClicked();
    run(0.3);
    EXPECT_EQ(data.sceneComingFrom, QStringLiteral("Zelko"));
    EXPECT_EQ(host.log, QStringList{QStringLiteral("main")});
}

// For 'L' the greatest z leads, for 'R' the smallest. Runners 1 and 3 are level at 9 and keep that
// order both ways, so one result is not simply the other reversed. 'S' is ordered as 'R'.
TEST(Leaderboard, LeaderFirstByDirectionAndTiesKeepRunnerOrder) {
    const std::vector<float> z{3, 9, 1, 9, 5};
    EXPECT_EQ(leaderboardOrder(z, 'L'), (std::vector<int>{1, 3, 4, 0, 2}));
    EXPECT_EQ(leaderboardOrder(z, 'R'), (std::vector<int>{2, 0, 4, 1, 3}));
    EXPECT_EQ(leaderboardOrder(z, 'S'), leaderboardOrder(z, 'R'));
}

// The figures fit a target of 1.22 less the speed: 0.72 gives 0.5 and 0.62 gives 0.6. The bar
// sweeps down to its first target by 0.05 a frame, then holds for five seconds before it takes up
// a new one.
TEST(SpeedBar, SweepsDownToTheSpeedThenFollowsItEveryFiveSeconds) {
    SpeedBar bar;
    double now = 0;
    auto frames = [&](const QString& speed, double seconds) {
        // The small margin stops a rounded sum of tenths from adding a frame. One frame moves the
        // sweep by 0.05, far more than the tolerance of 0.0001 allows.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            now += 0.1;
            bar.frame(speed, 1, 0.1, now);
        }
    };
    frames(QString(), 2); // no speed written yet: untouched
    EXPECT_FLOAT_EQ(bar.cutoff(), 1);
    frames(QStringLiteral("0.72"), 0.5); // target 0.5: still sweeping at half a unit a second
    // Five frames have run, but 0.8 is four steps of 0.05 below 1: one of the five does not move
    // the bar.
    EXPECT_NEAR(bar.cutoff(), 0.8, 1e-4);
    frames(QStringLiteral("0.72"), 0.7);
    // The remaining 0.3 takes six of these seven frames, so the target is met at about 3.1 seconds
    // on this test's clock.
    EXPECT_NEAR(bar.cutoff(), 0.5, 1e-4); // met: fixed at the target
    frames(QStringLiteral("0.62"), 4);    // the target rises to 0.6, but the five-second hold runs
    // The clock now stands at 7.2 seconds, short of the 8.1 at which a hold begun at 3.1 ends. The
    // next 1.2 seconds reach 8.4, and the new target is taken.
    EXPECT_NEAR(bar.cutoff(), 0.5, 1e-4);
    frames(QStringLiteral("0.62"), 1.2);
    EXPECT_NEAR(bar.cutoff(), 0.6, 1e-4);
    // A faster leader takes the target below the sweep, which goes on down from where it stopped.
    frames(QStringLiteral("0.92"), 0.1);
    // One step of 0.05 down from the 0.6 on show would stop at 0.55. Falling below 0.5 in a single
    // frame proves that the sweep keeps its own position, apart from the cutoff shown.
    EXPECT_LT(bar.cutoff(), 0.5);
    EXPECT_GT(bar.cutoff(), 0.3);
}

// Row 0 is for "Selection" and row 1 for "Alternative". Bravo comes before Charlie in the list and
// so takes row 0, and a tip that no runner has leaves its row blank. The number gains a full stop
// for display.
TEST(Holding, FirstRunnerOfEachTipIsShown) {
    std::vector<RunnerInfo> runners = readRunnerList(kRunners);
    const auto rows = tipRows(runners);
    EXPECT_EQ(rows[0].number, QStringLiteral("2."));
    EXPECT_EQ(rows[0].horse, QStringLiteral("Bravo"));
    EXPECT_EQ(rows[1].horse, QStringLiteral("Alpha"));
    EXPECT_TRUE(rows[2].number.isEmpty());
}

TEST_F(SceneTest, VisualiserLoadsItsRunnersKeepsTheDocumentWithItsRaceAndNamesAWinnerOnlyWhenFinished) {
    http.replies[QStringLiteral("runners/lists/0/42")] = {200, kRunners};
    http.replies[QStringLiteral("simulation/data/0/42")] = {200, "{\"doc\":1}"};
    http.replies[QStringLiteral("visualiser/lists/0/42")] = {
        200, R"({"status":"Running","timestamp":"1","runningTime":"0:04","runners":[
               {"id":"a","dist":"3"},{"id":"b","dist":"1"},{"id":"c","dist":"2"}]})"};
    VisualiserScreen screen(context, host);
    screen.open();
    EXPECT_TRUE(screen.waitingCoverShown());
    // Opening only puts up the waiting cover; the requests and their replies need a little clock
    // time.
    run(0.2);
    EXPECT_TRUE(http.urls.contains(QStringLiteral("http://sb/data/version/4-nb/quorvel/runners/lists/0/42")));
    EXPECT_TRUE(
        http.urls.contains(QStringLiteral("http://sb/data/version/4-nb/quorvel/simulation/data/0/42")));
    // The race id is stored beside the text so that a later replay can tell whether the document
    // belongs to its race. The text itself is kept as it came, which is why a stub that describes
    // no race will do here.
    EXPECT_EQ(host.stored.raceId, 42);
    EXPECT_EQ(host.stored.text, QByteArray("{\"doc\":1}"));
    EXPECT_FALSE(screen.waitingCoverShown());
    EXPECT_EQ(screen.barRows().size(), 3);
    run(3);
    EXPECT_EQ(screen.elapsedText(), QStringLiteral("0:04"));
    // The runner with the smallest dist heads the bar: Bravo has 1, Charlie 2 and Alpha 3.
    EXPECT_EQ(screen.barRows()[0].toMap()[QStringLiteral("name")].toString(), QStringLiteral("Bravo"));

    // A failed poll ends the race, but names no winner of an unfinished race.
    http.replies[QStringLiteral("visualiser/lists/0/42")] = {-1, {}};
    // Long enough for the next poll to come round and fail.
    run(5);
    EXPECT_TRUE(screen.race()->raceOver());
    // The last good poll said "Running". The race is closed because polling failed, so the panel
    // that names a winner must stay away.
    EXPECT_FALSE(screen.overPanelShown());
    EXPECT_EQ(host.log, QStringList{QStringLiteral("no internet 3")});
    EXPECT_TRUE(screen.barRows().isEmpty());
    screen.leave();

    // The next visit starts with an empty bar; a failed runner list brings the no-internet panel.
    http.replies[QStringLiteral("runners/lists/0/42")] = {500, {}};
    // Opens the same screen object again, so rows left over from the first visit would show up
    // here.
    screen.open();
    run(0.2);
    EXPECT_TRUE(screen.barRows().isEmpty());
    EXPECT_EQ(host.log.last(), QStringLiteral("no internet 3"));
}

// The stored document is for race 41 while the open race is 42. The screen must explain itself
// and, after OK, go back to the main screens.
TEST_F(SceneTest, ReplayOfAnotherRacesDocumentShowsTheMessage) {
    data.jsnRunnersList = kRunners;
    host.stored = {41, "{}"};
    SimulationScreen screen(context, host);
    screen.open();
    EXPECT_TRUE(screen.messageShown());
    EXPECT_EQ(screen.messageHeading(), QStringLiteral("Simulation"));
    screen.messageOkClicked();
    EXPECT_EQ(host.log, QStringList{QStringLiteral("main")});
}

// The holding screen and the leaderboard's names fade on the race clock: a paused replay holds them
// where they are, and a row whose runner changes keeps its place and silks while only its name fades.
TEST_F(SceneTest, ReplayFadesFollowTheRaceClockAndARowKeepsItsPlaceWhileItsNameChanges) {
    const std::vector<test::FixtureRunner>& field = kOvertaking;
    data.jsnRunnersList = test::runnerList(field);
    host.stored = {42, test::simulation(field, 200)};
    SimulationScreen screen(context, host);
    screen.open();
    ASSERT_FALSE(screen.messageShown()) << screen.messageBody().toStdString();
    EXPECT_EQ(screen.holdingOpacity(), 1);
    EXPECT_EQ(screen.raceViewOpacity(), 0);

    run(4.5); // the runners set off at 4 s and the title starts to fade
    // Half a second into a fade that starts at 4 seconds and lasts about one. The tolerance of
    // 0.15 allows for the tenth-of-a-second steps.
    const double halfWay = screen.holdingOpacity();
    EXPECT_NEAR(halfWay, 0.5, 0.15);
    screen.pauseClicked();
    run(3);
    // Compared exactly: during a pause the clock is advanced by three seconds, but its time scale
    // is 0, so the fade must not move at all.
    EXPECT_EQ(screen.holdingOpacity(), halfWay);
    screen.playClicked();
    run(1);
    EXPECT_EQ(screen.holdingOpacity(), 0);
    EXPECT_EQ(screen.raceViewOpacity(), 1);
    EXPECT_TRUE(screen.panelShown());

    // Rows and names come with the third refresh, at 6 s, once the empty names have "faded out".
    auto row = [&](int i) { return screen.leaderRows()[i].toMap(); };
    run(1.6);
    ASSERT_EQ(screen.leaderRows().size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(row(i)[QStringLiteral("placed")].toBool()) << i;
        EXPECT_EQ(screen.rowAlphas()[i], 1) << i;
    }
    EXPECT_EQ(row(0)[QStringLiteral("name")].toString(), QStringLiteral("Alpha"));

    double t = 0;
    // Waits for the first sign of a fade in the top row. The limit of 20 seconds makes a race
    // without a change of lead fail below instead of looping for ever.
    while (screen.rowAlphas()[0] == 1 && t < 20) {
        run(0.1);
        t += 0.1;
    }
    ASSERT_LT(screen.rowAlphas()[0], 1) << "Bravo never took the lead";
    const double fading = screen.rowAlphas()[0];
    EXPECT_TRUE(row(0)[QStringLiteral("placed")].toBool());
    // The old name stays until it is fully faded, so the text never switches while it can be seen.
    EXPECT_EQ(row(0)[QStringLiteral("name")].toString(), QStringLiteral("Alpha"));
    screen.pauseClicked();
    run(2);
    EXPECT_EQ(screen.rowAlphas()[0], fading);
    screen.playClicked();
    run(0.3);
    EXPECT_EQ(screen.rowAlphas()[0], 0); // faded out within a quarter of a second, then held out
    EXPECT_EQ(row(0)[QStringLiteral("name")].toString(), QStringLiteral("Alpha"));
    run(0.7);
    EXPECT_EQ(row(0)[QStringLiteral("name")].toString(), QStringLiteral("Bravo"));
    EXPECT_EQ(screen.rowAlphas()[0], 1);
    screen.leave();
}

// A field that keeps changing places: the board still shows a name in every row but one at any
// moment, and at the finish every row holds the finishing order.
TEST_F(SceneTest, ReplayBoardKeepsItsNamesThroughChangesAndEndsOnTheFinishingOrder) {
    // The faster runners set off later, so they keep passing the slower ones. Six runners for five
    // rows also means that one of them is always off the board.
    const std::vector<test::FixtureRunner> field{{"a", "Alpha", 3.0f},         {"b", "Bravo", 4.2f, 2.0f},
                                                 {"c", "Charlie", 3.4f, 0.8f}, {"d", "Delta", 3.9f, 1.6f},
                                                 {"e", "Echo", 3.2f, 0.3f},    {"f", "Foxtrot", 3.6f, 1.1f}};
    data.jsnRunnersList = test::runnerList(field);
    host.stored = {42, test::simulation(field, 220)};
    SimulationScreen screen(context, host);
    screen.open();
    StrideRace* race = screen.run().race();
    ASSERT_TRUE(race);
    run(7.2); // the rows' first names have come in together
    int changes = 0;
    QString lastTop;
    while (race->state() != StrideRace::State::Over && clock.time() < 200) {
        run(0.1);
        int dark = 0;
        for (int i = 0; i < 5; ++i)
            dark += screen.rowAlphas()[i] < 1 ? 1 : 0;
        // Counts rows that are not fully opaque. Names that changed together would leave several
        // rows unreadable at once, so at most one row may be fading at each step.
        ASSERT_LE(dark, 1) << "at " << clock.time() << " s";
        const QString top = screen.leaderRows()[0].toMap()[QStringLiteral("name")].toString();
        // The first pass compares with an empty string and so counts as a change. That is why the
        // check after the loop asks for more than one.
        changes += top != lastTop ? 1 : 0;
        lastTop = top;
    }
    EXPECT_GT(changes, 1) << "the lead never changed on the board";
    run(2.5);
    // Holds indices into runners(), winner first, so each row's name is looked up through it.
    const std::vector<int> order = race->finishingOrder();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(screen.leaderRows()[i].toMap()[QStringLiteral("name")].toString(),
                  race->runners()[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])].horseName)
            << i;
        EXPECT_EQ(screen.rowAlphas()[i], 1) << i;
    }
    screen.leave();
}

// The speed read-out and the seek slider follow the leader in every frame; the progress bar, once a
// second, stands for the yards that the leader has run, held back by the camera's margin of 1.3 units.
TEST_F(SceneTest, ReplayReadOutsFollowTheLeaderNotTheCamera) {
    SimulationScreen screen(context, host);
    StrideRace* race = openOvertaking(screen);
    ASSERT_TRUE(race);
    auto leaderYards = [&] {
        // A yard is 0.375 units. A leader at z = 38.8 is 37.5 units beyond the margin, which makes
        // 100 yards and a progress of 0.22 + 0.1 = 0.32.
        return std::abs(race->runners()[static_cast<std::size_t>(race->leader())].position.z() - 1.3) / 0.375;
    };
    int ticks = 0;
    bool bravoLed = false;
    double shown = screen.progress();
    for (int i = 0; i < 600 && race->state() != StrideRace::State::Over; ++i) {
        // Advance and frame are split here, unlike in run(), so that progress is compared with the
        // position it was worked out from, before the frame moves the runners on.
        clock.advance(0.1); // the once-a-second progress update runs here, between frames
        if (screen.progress() != shown && race->state() == StrideRace::State::Running) {
            EXPECT_NEAR(screen.progress(), 0.22 + leaderYards() / 1000, 1e-6) << clock.time();
            ++ticks;
        }
        shown = screen.progress();
        clock.runFrame();
        // The frame may have ended the race, and the read-outs are compared with the leader only
        // while it is running.
        if (race->state() != StrideRace::State::Running) continue;
        EXPECT_EQ(screen.speedText(), QString::number(race->leaderSpeed())) << clock.time();
        EXPECT_NEAR(screen.seekValue(), leaderYards(), 1e-3) << clock.time();
        bravoLed = bravoLed || race->leader() == 1;
    }
    // Guards against an empty pass: without it, a progress bar that never moved would satisfy the
    // loop. The next check does the same for a change of leader.
    EXPECT_GT(ticks, 5);
    EXPECT_TRUE(bravoLed);
    screen.leave();
}

// Once the race is over the pause button goes; the finish and the leaderboard hold for four seconds
// from the next tick, the view takes one more, and then the end screen comes. Only the developer
// overlay logs the finishing order.
TEST_F(SceneTest, ReplayEndScreenComesAfterTheFinishHasHeld) {
    Log::setEcho(false);
    SimulationScreen screen(context, host);
    // Both turns use the same screen, so the second also shows that the end screen and the hidden
    // panels of the first are reset by a new visit.
    for (const bool overlay : {false, true}) {
        screen.setSwitches({.slider = overlay});
        StrideRace* race = openOvertaking(screen);
        ASSERT_TRUE(race);
        // The log is shared by the whole process. Clearing it here keeps the first turn's lines
        // out of the second turn's count.
        Log::clearRecent();
        for (int i = 0; i < 600 && race->state() != StrideRace::State::Over; ++i)
            run(0.1);
        ASSERT_EQ(race->state(), StrideRace::State::Over);
        EXPECT_EQ(screen.progress(), 1);
        EXPECT_TRUE(screen.panelShown());
        EXPECT_FALSE(screen.playButtonShown());
        screen.pauseClicked(); // nothing can reach the hidden button: the replay runs on
        EXPECT_FALSE(screen.paused());
        EXPECT_EQ(clock.timeScale(), 1);

        run(3.8);
        EXPECT_TRUE(screen.boardShown());
        EXPECT_TRUE(screen.panelShown());
        // About 4.8 seconds after the finish. The hold takes four and the view one more, so the
        // end screen cannot come before five.
        run(1.0);
        EXPECT_TRUE(screen.panelShown());
        EXPECT_FALSE(screen.endShown());
        // About 6.4 seconds in. Even if the next tick came a full second after the finish, hold
        // and view are over by six.
        run(1.6);
        EXPECT_FALSE(screen.boardShown());
        EXPECT_FALSE(screen.panelShown());
        EXPECT_TRUE(screen.endShown());
        EXPECT_EQ(Log::recent().filter(QStringLiteral("FINAL : Saddle Number : ")).size(), overlay ? 3 : 0);
        screen.leave();
    }
}

TEST(CommentaryClips, OnlyOurBundledClipsAreFound) {
    EXPECT_EQ(ReplayScene::commentarySource(QStringLiteral("crowd_start")),
              QStringLiteral("qrc:/hoofnote/commentary/crowd_start.wav"));
    EXPECT_FALSE(ReplayScene::commentarySource(QStringLiteral("crowd_finish")).isEmpty());
    // Names are matched whole and not resolved as paths: the last one would lead back to a bundled
    // clip, yet it finds nothing. An extension is refused too, because commentarySource() adds its
    // own.
    for (const char* name : {"", "unknown_clip", "../commentary/crowd_start", "crowd_start.wav",
                             "/etc/passwd", "crowd_start/../crowd_start"})
        EXPECT_TRUE(ReplayScene::commentarySource(QString::fromLatin1(name)).isEmpty()) << name;
}

// The insight's runner is ringed in the replay; pictures made from the scene without the insight's
// words leave the ring out.
TEST(ReplayPicture, InsightRingsItsRunnerUnlessThePictureHasNoInsight) {
    const std::vector<test::FixtureRunner> field{{"r1", "Slow Coach", 7.0f}, {"r2", "Harrow Gold", 8.2f}};
    Clock clock;
    SimulationRun run(clock);
    SimulationRun::Inputs in;
    // Every row of the track speaks of the second runner.
    QString doc = QString::fromUtf8(test::simulation(field, 220));
    // The first group puts each distance back unchanged and the insight's fields follow it, so the
    // ring does not depend on which row the race has reached.
    doc.replace(QRegularExpression(QStringLiteral(R"(("tdd":"[0-9.]+"))")),
                QStringLiteral(R"(\1,"ihid":"r2","icomm":"Harrow Gold goes on")"));
    in.simulation = {42, doc.toUtf8()};
    in.runnerList = test::runnerList(field);
    in.race.raceId = 42;
    run.start(in);
    ASSERT_TRUE(run.race());
    ReplayScene scene(run);
    for (double t = 0; t < 12.0; t += Clock::kFixedStep) {
        clock.advance(Clock::kFixedStep);
        clock.runFrame();
    }
    // Checked first, so that a scene which ringed the whole field could not pass.
    EXPECT_FALSE(scene.runnerHighlighted(0));
    EXPECT_TRUE(scene.runnerHighlighted(1));
    // Takes effect at once: no frame is run before the next check.
    scene.setInsightRingShown(false);
    EXPECT_FALSE(scene.runnerHighlighted(1));
}
