// The race list presenter against a scripted network: loading, the silent refresh, sections,
// day picking, row taps, next race off and the settings page.
#include "RaceListFixture.h"
#include "racelist/SettingsPagePresenter.h"
#include "support/Announced.h"

namespace hn::test {
namespace {

// Two courses: Stanbeck (a finished race still marked running, a live race, a tipped race) and
// Eastmere (a race whose status is "running" in lower case, so a plain row).
const QByteArray kDay = R"({"races":[
 {"race_id":"1","time":"13:20","course":"Stanbeck","title":"Novices' Hurdle","liveStatus":"Running",
  "result_data":[{"horse_name":"Copper Kettle","tip":"Selection","pos":"1st","odds":"5/2"}]},
 {"race_id":"2","time":"13:55","course":"Stanbeck ","title":"Maiden","liveStatus":"Running"},
 {"race_id":"3","time":"14:30","course":"Stanbeck","title":"Handicap Chase",
  "tip_data":[{"horse_name":"Harrow Gold","tip":"Selection Alternative","odds":"7/2","bm_outcome_id":"77","colour":"#47a61e"}]},
 {"race_id":"4","time":"15:15","course":"Eastmere","title":"Bumper","liveStatus":"running"}],
 "menuDays":[{"day_value":"-1","description":"Yesterday"},{"day_value":"0","description":"Today"},
             {"day_value":"1","description":"Tomorrow"}]})";

// A well-formed reply with nothing in it, which the presenter must tell apart from a failed load.
const QByteArray kNoRaces = R"({"races":[],"menuDays":[]})";

// Starts each test with today's list on screen, Stanbeck open and Eastmere closed. The load has
// already used two requests, the probe and the list, and the log is emptied, so what a test finds
// there is its own doing.
struct Loaded : RaceListTest {
    void SetUp() override {
        http.reply("probe/", 200);
        http.reply("races/lists/0/", 200, kDay);
        presenter.startCheckInternet("Loading", 3);
        settle();
        host.log.clear();
    }
};

TEST_F(RaceListTest, StartUpLoadOpensTheFirstCourse) {
    // Set to something other than 100, so that the check below proves the load puts it back.
    data.m_RaceDayCodeBeforeNextRaceOff = 1;
    http.reply("probe/", 200);
    http.reply("races/lists/0/", 200, kDay);
    presenter.startCheckInternet("Loading", 3);
    settle();

    EXPECT_EQ(http.requests,
              (QStringList{"http://sb/probe/", "http://sb/data/version/4-nb/quorvel/races/lists/0/"}));
    EXPECT_EQ(http.last.headers.value(0), (QPair<QByteArray, QByteArray>{"Accept", "application/json"}));
    EXPECT_TRUE(presenter.shown());
    // Holds positions among the courses, not rows: 0 is Stanbeck.
    EXPECT_EQ(data.SelectedCourseIndexList, QList<int>{0});
    EXPECT_EQ(data.m_RaceDayCodeBeforeNextRaceOff, 100);
    EXPECT_EQ(data.MVPAndroidNonBetMsgCount, 1);
    EXPECT_FALSE(data.EventTriggered);
    // Race "1" is still marked Running, but its result makes it finished. Race "2" falls under the
    // same header although its course name ends in a space. Eastmere is closed, so its race has no
    // row.
    EXPECT_EQ(rows(),
              (QStringList{"v Stanbeck", "13:20 finished", "13:55 live", "14:30 tipped", "> Eastmere"}));
    EXPECT_EQ(presenter.dayLabel(), "Today");
    EXPECT_EQ(presenter.portraitDayLabel(), "TODAY");
    // The menu runs Yesterday, Today, Tomorrow, so day code 0 sits at index 1.
    EXPECT_EQ(presenter.days()->selected(), 1);
    EXPECT_TRUE(presenter.refreshPending());

    const RaceRow& tipped = presenter.races()->items()[3].race;
    ASSERT_EQ(tipped.tips.size(), 1u);
    // The tip reads "Selection Alternative", yet its badge is the single letter S.
    EXPECT_EQ(tipped.tips[0].badge, "S");
    EXPECT_EQ(tipped.tips[0].badgeColour, QColor(0x47, 0xa6, 0x1e));
}

TEST_F(RaceListTest, AFailedProbeShowsThePanelAndLoadsNothing) {
    http.reply("probe/", -1);
    presenter.startCheckInternet("Loading", 3);
    settle();
    // The mode 3 is the number passed to startCheckInternet. Here the panel comes up before the
    // cover goes; when the list itself fails, the cover goes first.
    EXPECT_EQ(host.log, (QStringList{"no internet 3", "cover gone"}));
    EXPECT_EQ(http.requests.size(), 1);
    EXPECT_FALSE(presenter.shown());
}

// The message names the day for codes -1, 0 and 1 and falls back to plain "No races" for 2. On tab
// 1 an empty day brings up the no-internet panel instead of a message.
TEST_F(Loaded, ADayWithoutRacesSaysSoAndLeavesNoRowsToTap) {
    const struct {
        int day;
        int tab;
        const char* says;
    } cases[] = {{0, 0, "message No races for today / Currently no races available / 1"},
                 {1, 0, "message No races for tomorrow / Currently no races available / 1"},
                 {-1, 0, "message No races for yesterday / Currently no races available / 1"},
                 {2, 0, "message No races / Currently no races available / 1"},
                 {0, 1, "no internet 1"}};
    for (const auto& c : cases) {
        host.log.clear();
        data.RaceTipVibRaceScrollType = c.tab;
        // Plays the tap that started the load. The guard is still in scope at the check below, so
        // it is the load that has to clear the flag.
        auto tap = data.EventTriggered.hold();
        // Matches any URL ending in a slash, so one line serves each day in the table.
        http.reply("/", 200, kNoRaces);
        presenter.SetPropertiesBeforeBringingRace(c.day);
        settle();
        EXPECT_EQ(host.log, (QStringList{"cover gone", c.says})) << c.day;
        EXPECT_FALSE(data.EventTriggered);
        EXPECT_TRUE(rows().isEmpty());
    }
}

TEST_F(Loaded, AFailedLoadKeepsTheScreenUnderThePanelUntilTriedAgain) {
    http.reply("races/lists/1/", 500);
    auto tap = data.EventTriggered.hold();
    presenter.SetPropertiesBeforeBringingRace(1);
    settle();
    EXPECT_EQ(host.log, (QStringList{"cover gone", "no internet 3"}));
    EXPECT_TRUE(presenter.shown());
    // A failed load also stops the silent refresh, while the four races already loaded stay in the
    // data.
    EXPECT_FALSE(presenter.refreshPending());
    EXPECT_FALSE(data.EventTriggered);
    EXPECT_EQ(context.races().GetDataCount(), 4);
    // Trying again takes the card, the result and the list away before loading starts over.
    ASSERT_TRUE(host.retry);
    host.retry();
    settle();
    // Skips the two lines from the failed load, leaving what the retry itself asked for.
    EXPECT_EQ(host.log.mid(2), (QStringList{"card and result gone"}));
    EXPECT_FALSE(presenter.shown());

    // A reply that is not a JSON object fails the same way.
    host.log.clear();
    http.reply("races/lists/1/", 200, "<html>");
    presenter.SetPropertiesBeforeBringingRace(1);
    settle();
    EXPECT_TRUE(host.log.contains("no internet 3"));
}

TEST_F(Loaded, TheSilentRefreshUpdatesRowsInPlace) {
    QByteArray later = kDay;
    // Nothing on screen may change for this: the lower-case status was already shown as plain, and
    // Eastmere is closed.
    later.replace(R"("title":"Bumper","liveStatus":"running")", R"("title":"Bumper","liveStatus":"")");
    // Changes the kind and the title together, so the row has to be updated in full and not just
    // restyled.
    later.replace(R"("title":"Maiden","liveStatus":"Running")",
                  R"("title":"Maiden, now off","liveStatus":"")");
    int resets = 0, inserted = 0;
    QObject::connect(presenter.races(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(presenter.races(), &QAbstractItemModel::rowsInserted, [&] { ++inserted; });

    http.reply("races/lists/0/", 200, later);
    clock.advance(60);
    settle();
    // One more than the two of the first load: the refresh asks for the list without probing
    // first.
    EXPECT_EQ(http.requests.size(), 3);
    EXPECT_EQ(rows()[2], "13:55 plain");
    EXPECT_EQ(presenter.races()->items()[2].race.title, "Maiden, now off");
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(inserted, 0);
    EXPECT_TRUE(presenter.refreshPending());
    // No cover or panel comes up; the build only makes sure none is left.
    EXPECT_EQ(host.log.filter("cover gone").size(), host.log.size());

    // A failed refresh is silent and does not come back.
    host.log.clear();
    // That a second refresh comes due shows that a successful one schedules the next.
    http.reply("races/lists/0/", 500);
    clock.advance(60);
    settle();
    EXPECT_FALSE(presenter.refreshPending());
    EXPECT_TRUE(host.log.isEmpty());
    EXPECT_EQ(rows()[2], "13:55 plain");
}

TEST_F(Loaded, RefreshOnTheRunnerSearchTabChangesNothing) {
    data.RaceTipVibRaceScrollType = 2;
    // The queued list has a single race, so a count still at 4 shows it was not taken up.
    http.reply("races/lists/0/", 200, R"({"races":[{"race_id":"9","course":"X"}]})");
    clock.advance(60);
    settle();
    EXPECT_EQ(context.races().GetDataCount(), 4);
    EXPECT_FALSE(presenter.refreshPending());
}

TEST_F(Loaded, ATabTapReloadsAndAFailedProbeKeepsTheOldPage) {
    // Tab 0 is already on screen, so the tap asks nothing of the host.
    presenter.OnRaceTabButtonClicked(0);
    EXPECT_TRUE(host.log.isEmpty());

    http.reply("probe/", -1);
    presenter.OnRaceTabButtonClicked(6);
    settle();
    EXPECT_EQ(host.log, (QStringList{"cover L", "no internet 1", "cover gone"}));
    // The chosen tab changes with the tap and the old one is remembered, but pageTab() stays at 0
    // until a load succeeds. Code that needs the page on screen must read pageTab().
    EXPECT_EQ(data.RaceTipVibRaceScrollType, 6);
    EXPECT_EQ(data.PreRaceTipVibScrollType, 0);
    EXPECT_EQ(presenter.pageTab(), 0);
    // A failed probe leaves the tap's flag set, so the test has to end it below before it goes on.
    EXPECT_TRUE(data.EventTriggered);
    // Reported for the tap itself, even though the page did not load.
    EXPECT_EQ(analytics.events(), QStringList{"Settings tab"});

    data.EventTriggered.endAny();
    http.reply("probe/", 200);
    http.reply("races/lists/0/", 200, kDay);
    // Refresh loads for the tab chosen earlier, so it completes the switch to 6 that the failed
    // probe held up.
    presenter.OnRaceRefreshBtnClicked();
    settle();
    EXPECT_EQ(presenter.pageTab(), 6);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(data.EventTriggered);
}

TEST_F(Loaded, SectionsOpenAndCloseTwoFramesAfterTheTap) {
    presenter.OnRaceSectionShowButtonClicked("Eastmere");
    // The set of open courses changes at once, but the rows follow on the second frame. Between
    // the two, the data and the list on screen disagree.
    EXPECT_EQ(data.SelectedCourseIndexList, (QList<int>{0, 1}));
    EXPECT_EQ(rows().size(), 5);
    clock.runFrame();
    EXPECT_EQ(rows().size(), 5);
    clock.runFrame();
    EXPECT_EQ(rows().last(), "15:15 plain");

    presenter.OnRaceSectionHideButtonClicked("Stanbeck");
    clock.runFrame();
    clock.runFrame();
    // Hiding Stanbeck takes its three races away, and Eastmere, opened before, stays open.
    EXPECT_EQ(rows(), (QStringList{"> Stanbeck", "v Eastmere", "15:15 plain"}));
    EXPECT_EQ(data.SelectedCourseIndexList, QList<int>{1});
}

// The account button follows the session as it is signed in and out, announced once for each turn.
TEST_F(Loaded, SignInAndOutTurnTheAccountButton) {
    // The account button is tested in the betting edition, so the flag is cleared before anything
    // is recorded.
    data.IsAndroidNonBetting = false;
    Announced announced(&presenter);
    EXPECT_EQ(presenter.accountButton(), "ZelkoAccBtn");
    data.sessionStore().signIn("t", "s", "punter");
    // The sign-in goes straight to the session store and not through the presenter, which has to
    // notice it by itself.
    EXPECT_EQ(presenter.accountButton(), "MyAccBtn");
    EXPECT_EQ(announced.take(), QStringList{"accountButton"});
    data.ZelkoLogOutClearing();
    EXPECT_EQ(presenter.accountButton(), "ZelkoAccBtn");
    EXPECT_EQ(announced.take(), QStringList{"accountButton"});
}

TEST_F(Loaded, RowTapsOpenTheCardOrTheResult) {
    data.CurrentNewTopTabSelected = 3;
    // The number is the race's place in the day's list, headers not counted: 1 is the 13:55.
    presenter.OnLiveRaceItemBtnClicked(1);
    presenter.OnDefaultRaceItemBtnClicked(2); // busy: ignored
    clock.runFrame();
    clock.runFrame();
    EXPECT_EQ(host.log, QStringList{"race card 1"});
    // Opening a card moves the top tab to 7 and keeps the 3 set above as the previous one.
    EXPECT_EQ(data.CurrentNewTopTabSelected, 7);
    EXPECT_EQ(data.PreviousNewTopTabSelected, 3);

    data.EventTriggered.endAny();
    // Cleared first, so that the check below proves the tap sets it.
    data.IsLoadingFullResult = false;
    presenter.OnFinishedRaceBtnClicked(0);
    clock.runFrame();
    clock.runFrame();
    // The row is turned into the race's id for the result screen: row 0 is race "1".
    EXPECT_EQ(host.log.last(), "full result 1 row 0");
    EXPECT_TRUE(data.IsLoadingFullResult);

    // A tips row whose race is not in the day's list leaves the flag clear.
    data.EventTriggered.endAny();
    presenter.OnDefaultRaceItemBtnClicked(-1);
    EXPECT_FALSE(data.EventTriggered);
}

TEST_F(Loaded, PickingADayRelabelsAndLoadsIt) {
    presenter.OnRaceDateBtnClicked();
    EXPECT_TRUE(presenter.pickerOpen());
    // Index 1 is Today, which is loaded already, so no cover comes up and nothing is asked for.
    presenter.OnDateSelectBtnClicked(1); // the day on screen
    EXPECT_TRUE(host.log.isEmpty());

    http.reply("probe/", 200);
    http.reply("races/lists/-1/", 200, kDay);
    presenter.OnDateSelectBtnClicked(0);
    // The labels and the day code change with the tap, before any reply has been delivered.
    EXPECT_EQ(presenter.dayLabel(), "Yest");
    EXPECT_EQ(presenter.portraitDayLabel(), "Yesterday");
    EXPECT_EQ(data.m_RaceDayCode, -1);
    settle();
    EXPECT_EQ(http.requests.last(), "http://sb/data/version/4-nb/quorvel/races/lists/-1/");
    EXPECT_FALSE(presenter.pickerOpen());
    // A day change asks for cover N, where a tab tap and the next-race button ask for L.
    EXPECT_EQ(host.log.first(), "cover N");
}

// The jump's list and day are taken up only once its card has been drawn: a card that fails leaves
// the day's list, its day and its refresh as they were.
TEST_F(Loaded, NextRaceOffTakesUpTheJumpOnlyOnceItsCardIsDrawn) {
    // Puts the screen on another day than the jump's race, so that each of the checks below can
    // tell the two apart.
    data.m_RaceDayCode = 1;
    const QByteArray next =
        R"({"nextrace":[{"race_id":" 8 ","day_value":"0","time":"16:00","course":"Wexcombe"}]})";
    // The address carries the day on screen, 1, while the race it answers with is on day 0.
    http.reply("nextrace/lists/1", 200, next);
    presenter.OnNextRaceButtonClicked();
    settle();
    EXPECT_EQ(http.requests.last(), "http://sb/data/version/4-nb/quorvel/nextrace/lists/1");
    EXPECT_EQ(host.log, (QStringList{"cover L", "race card 0"}));
    ASSERT_TRUE(host.card && host.card->list);
    // Copied, so that moving the index does not disturb the list held in the recorded request.
    RacesJS asked = *host.card->list;
    asked.SetIndex(host.card->row);
    EXPECT_EQ(asked.GetRaceId().value_or(QString()).trimmed(), "8");
    EXPECT_EQ(host.card->day, 0);
    // Nothing has moved while the card loads, so a failed load has nothing to give back.
    EXPECT_EQ(context.races().GetDataCount(), 4);
    EXPECT_EQ(data.m_RaceDayCode, 1);
    // Here 100 means that no jump is in force; once the card is drawn it becomes the day the jump
    // left, 1.
    EXPECT_EQ(data.m_RaceDayCodeBeforeNextRaceOff, 100);
    EXPECT_TRUE(presenter.refreshPending());

    // Plays the card reporting that it is on screen. With this call the single-race list replaces
    // the day's four, the day goes from 1 to 0 and the day's refresh stops.
    host.card->drawn();
    EXPECT_EQ(context.races().GetDataCount(), 1);
    EXPECT_EQ(data.m_RaceDayCode, 0);
    EXPECT_EQ(data.m_RaceDayCodeBeforeNextRaceOff, 1);
    EXPECT_FALSE(presenter.refreshPending());
}

// Version 6 adds "-nb" for the non-betting edition, while 3 and 4 ignore that flag. Versions 4 and
// 5 go to the test and stage roots, without the "data/" part, and both ask there for version 4.
TEST_F(RaceListTest, TheDataServiceAddressFollowsTheApiVersion) {
    settings.set("dataTestRoot", "http://test/");
    settings.set("dataStageRoot", "http://stage/");
    const struct {
        int version;
        bool nonBetting;
        const char* url;
    } cases[] = {{6, true, "http://sb/data/version/4-nb/quorvel/races/lists/0/"},
                 {6, false, "http://sb/data/version/4/quorvel/races/lists/0/"},
                 {3, true, "http://sb/data/version/3/quorvel/races/lists/0/"},
                 {4, true, "http://test/version/4/quorvel/races/lists/0/"},
                 {5, false, "http://stage/version/4/quorvel/races/lists/0/"}};
    for (const auto& c : cases) {
        data.APIVERSION = c.version;
        data.IsAndroidNonBetting = c.nonBetting;
        // Called directly, so there is no probe and nothing needs delivering: the address is
        // recorded as the request starts.
        presenter.DownloadRacesList();
        EXPECT_EQ(http.requests.last(), c.url) << c.version;
    }
}

TEST_F(Loaded, AFailedNextRaceOffLeavesTheListUsable) {
    // An HTTP failure, a reply without a race and a race whose day is not a number must all end
    // alike.
    for (const QByteArray& body : {QByteArray(), QByteArray(R"({"nextrace":[]})"),
                                   QByteArray(R"({"nextrace":[{"race_id":"8","day_value":"x"}]})")}) {
        host.log.clear();
        data.EventTriggered.endAny();
        http.reply("nextrace/lists/0", body.isEmpty() ? 500 : 200, body);
        presenter.OnNextRaceButtonClicked();
        settle();
        EXPECT_EQ(host.log, (QStringList{"cover L", "cover gone", "no internet 1"})) << body.constData();
        EXPECT_FALSE(data.EventTriggered);
        EXPECT_EQ(context.races().GetDataCount(), 4);
        // The day on screen is kept too, so the old list and its day still belong together.
        EXPECT_EQ(data.m_RaceDayCode, 0);
    }
}

TEST_F(RaceListTest, TheExpiryTimeThroughThePortWritesTheMonthBack) {
    RaceListPort& port = presenter;
    // Must be a named list, since the call changes it: "Dec" is replaced by "12", and a caller
    // that uses the parts again sees the number.
    QStringList parts{"17", "Dec", "2019", "14:30"};
    EXPECT_EQ(port.GetExpiryTime(parts), QDateTime(QDate(2019, 12, 17), QTime(14, 30), Qt::LocalTime));
    EXPECT_EQ(parts[1], "12");
}

TEST_F(RaceListTest, CardPreferenceIsStoredAndReported) {
    SettingsPagePresenter settingsPage(context, host);
    // What the page reports while nothing is stored.
    EXPECT_EQ(settingsPage.cardPreference(), "StarRatingToggle");
    settingsPage.CardPreferencesRadioButtonValueChanged("StarRatingToggle");
    // Choosing the option already in force is not reported.
    EXPECT_TRUE(analytics.events().isEmpty());

    settingsPage.CardPreferencesRadioButtonValueChanged("TrueOddsToggle");
    EXPECT_EQ(prefs.values["CardPreference"], "TrueOddsToggle");
    // One change reports two events, the general one first and then the one for the option chosen.
    EXPECT_EQ(analytics.events(), (QStringList{"Settings_Rating", "Settings_TrueOdds"}));

    // A stored value the page does not know falls back to another toggle than the one used when
    // nothing is stored.
    prefs.values["CardPreference"] = "OldToggle";
    EXPECT_EQ(settingsPage.cardPreference(), "HoofnoteRateToggle");

    settingsPage.OnSettingsPrivacyStatementBtnClick();
    EXPECT_EQ(host.log.last(), "privacy " + data.PrivacyStatementLink);
}

} // namespace
} // namespace hn::test

namespace hn::test {
namespace {

// The day after tomorrow is named from the first race's date, counted from the day on screen.
TEST_F(RaceListTest, TheDayAfterTomorrowIsNamedFromTheFirstRacesDate) {
    http.reply("probe/", 200);
    http.reply("races/lists/0/", 200, R"({"races":[{"race_id":"1","time":"13:20","course":"Stanbeck",
        "race_date":"28 Dec 2026"}],"menuDays":[]})");
    presenter.startCheckInternet("Loading", 3);
    settle();
    const struct {
        int day;
        const char* text;
    } cases[] = {{-1, "Thu 31"}, {0, "Wed 30"}, {1, "Tue 29"}, {2, "Mon 28"}};
    for (const auto& c : cases) {
        // The loaded list stays the same and just the day code moves. The first race's date is
        // taken as that day's date, so 2 minus the code is added: code 2 gives Mon 28 itself, and
        // code -1 adds three days for Thu 31.
        data.m_RaceDayCode = c.day;
        presenter.SetDayAfterTomorrowDate();
        EXPECT_EQ(presenter.dayAfterTomorrowText(), QString::fromLatin1(c.text)) << c.day;
    }
}

} // namespace
} // namespace hn::test
