/*
 * Checks the models that turn the JSON feeds into cursor-based getters, and the index that groups
 * races by course. A load either replaces the document or, on failure, leaves the old one in
 * place. The cursor is separate from the document: it keeps the row it was set to, even after a
 * new load, until it is moved again. Getters then read from that row, and many wrong types come to
 * light only there, as a FeedError.
 */
#include "data/FullResultJSON.h"
#include "data/MessagesJSON.h"
#include "data/NewsJSON.h"
#include "data/RaceCourseIndex.h"
#include "data/RacesJS.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

using namespace hn;

namespace {

// One day's feed with an irregularity for each rule tested: empty objects inside lists, a number
// where text belongs, blanks around "r2" and " -1 ", a direction in the wrong letter case, and a
// null "Banker" ahead of a filled one. Changing a row here affects several tests, which count rows
// and rely on their order.
const QString kDay = QStringLiteral(R"({
  "races": [
    {"race_id": "r1", "title": "First", "course_direction": "Left-handed", "course_topography": "Flat",
     "tip_data": [{"horse_name": "Alpha"}, {}, {"horse_name": "Ignored"}],
     "runnerVibes": [{"hn": "Alpha", "vibes": [{"vd": "a", "vv": "b", "vs": "c"}, {"vd": 5}]}]},
    {"race_id": " r2 ", "liveStatus": "Running", "course_direction": "left-handed"},
    {"race_id": "r3", "title": 7}
  ],
  "currentTimestamp": "28 Dec 2026 13:05",
  "menuDays": [{"day_value": " -1 "}, {}, {"day_value": "x"}],
  "vibes": [{"hl": "label"}],
  "bestBets": [{"Value": [], "Banker": null}, {"Banker": [{"horse_name": "B1"}, {}]}, {"Banker": [{"horse_name": "B2"}]}],
  "promotions": [{"name": "betting"}],
  "promotionsNonBetting": [{"name": "free"}, {"name": "free2"}],
  "horsesToFollow": [{"hn": "H", "rd": "1"}],
  "trainersInForm": [{"tn": "T", "trainerRunners": [{"hn": "R", "rd": "0"}]}]
})");

} // namespace

TEST(data_races, FailedLoadLeavesModelUnchanged) {
    RacesJS model;
    ASSERT_TRUE(model.SetRacesJasonFile(kDay, false, false));
    model.SetIndex(0);
    // Each of these fails at some key; none may replace anything, the earlier lists included.
    for (const char* bad : {"", "[1]", "not json", R"({"races": [], "currentTimestamp": 5})",
                            R"({"races": [], "naps": {}})", R"({"races": {}})"}) {
        LoadResult r = model.SetRacesJasonFile(QString::fromUtf8(bad), false, false);
        EXPECT_FALSE(r) << bad;
        EXPECT_FALSE(r.error.isEmpty()) << bad;
        EXPECT_EQ(model.GetDataCount(), 3) << bad;
        EXPECT_EQ(model.GetCurrentTimeFromRaceAPI(), QString("28 Dec 2026 13:05")) << bad;
        // The cursor is untouched as well, so row 0 of the old list still answers.
        EXPECT_EQ(model.GetTitle(), QString("First")) << bad;
    }
    // The vibes list has no reader: a malformed one fails only its own cursor.
    ASSERT_TRUE(model.SetRacesJasonFile(R"({"races": [], "vibes": 3})", false, false));
    EXPECT_EQ(model.GeVibesCount(), 0);
    EXPECT_THROW(model.VibesSetIndex(0), FeedError);
}

// Getters differ in how they report a missing key: the title gives nullopt, the status an empty
// string. A value of the wrong type raises in either style's place of use, not at load, since the
// number under "title" in r3 loaded without error.
TEST(data_races, GettersKeepAbsentApartFromEmptyAndRaiseOnWrongType) {
    RacesJS model;
    EXPECT_THROW(model.GetTitle(), FeedError); // cursor never set
    EXPECT_THROW(model.SetIndex(0), FeedError);
    ASSERT_TRUE(model.SetRacesJasonFile(kDay, false, false));
    model.SetIndex(1);
    EXPECT_EQ(model.GetTitle(), std::nullopt);
    EXPECT_EQ(model.GetRaceStatus(), "Running");
    // Only the exact text "Left-handed" gives 'L'; "left-handed" falls through to 'S'.
    EXPECT_EQ(model.GetRaceDirection(), 'S'); // letter case differs
    model.SetIndex(0);
    EXPECT_EQ(model.GetRaceStatus(), "");
    EXPECT_EQ(model.GetRaceDirection(), 'L');
    EXPECT_EQ(model.GetCourseForI5RaceDesPanel(), "Flat, ");
    model.SetIndex(2);
    // EXPECT_THROW checks only the type, so the exception is caught by hand to look at its kind as
    // well.
    try {
        model.GetTitle();
        FAIL() << "a number under a text key must raise";
    } catch (const FeedError& e) {
        EXPECT_EQ(e.kind(), FeedError::Kind::Format);
    }
    try {
        model.SetIndex(3);
        FAIL();
    } catch (const FeedError& e) {
        EXPECT_EQ(e.kind(), FeedError::Kind::Range);
    }
    EXPECT_EQ(model.GetRaceId(), QString("r3")); // the cursor kept its row
}

TEST(data_races, CursorKeepsItsRowAcrossLoads) {
    RacesJS model;
    ASSERT_TRUE(model.SetRacesJasonFile(kDay, false, false));
    model.SetIndex(0);
    // The copy is made before the next load, so it shows that neither the new document nor the
    // moved cursor reaches it.
    RacesJS kept = model; // a copy keeps its own cursor
    ASSERT_TRUE(
        model.SetRacesJasonFile(R"({"nextrace": [{"race_id": "n1", "title": "Next"}]})", true, false));
    EXPECT_EQ(model.GetDataCount(), 1);
    // The count already comes from the new list while the title still comes from the old row.
    // Callers must set the index after a load to see the new data.
    EXPECT_EQ(model.GetTitle(), QString("First"));
    EXPECT_EQ(model.GetCurrentTimeFromRaceAPI(), std::nullopt);
    EXPECT_EQ(model.GetMenuDaysCount(), 0);
    EXPECT_EQ(model.BestBetCount(), 0);
    // With no best bets in the document, asking for the banker raises, whereas the horses to
    // follow come back as an empty list.
    EXPECT_THROW(model.GetBanker(), FeedError);
    EXPECT_TRUE(model.GetHorsesToFollow().empty());
    model.SetIndex(0);
    EXPECT_EQ(model.GetTitle(), QString("Next"));
    EXPECT_EQ(kept.GetTitle(), QString("First"));
}

// The search compares trimmed ids and moves the cursor as it goes: "\tr2 " matches " r2 " at index
// 1, and the cursor stays there. Letter case counts, so "R1" finds nothing and leaves the cursor
// on the last row, r3. On an empty list there is no row to move to, so the cursor keeps its old
// one.
TEST(data_races, SearchByRaceId) {
    RacesJS model;
    EXPECT_EQ(model.GetIndexForRaceId(QString("r1")), -1);
    ASSERT_TRUE(model.SetRacesJasonFile(kDay, false, false));
    EXPECT_EQ(model.GetIndexForRaceId(QString("\tr2 ")), 1);
    EXPECT_EQ(model.GetRaceStatus(), "Running");
    EXPECT_EQ(model.GetIndexForRaceId(QString("R1")), -1);
    EXPECT_EQ(model.GetRaceId(), QString("r3")); // left on the last row
    EXPECT_THROW(model.GetIndexForRaceId(std::nullopt), FeedError);
    ASSERT_TRUE(model.SetRacesJasonFile(R"({"races": []})", false, false));
    EXPECT_EQ(model.GetIndexForRaceId(QString("r1")), -1);
    EXPECT_EQ(model.GetRaceId(), QString("r3")); // unmoved
}

TEST(data_races, RowListsFollowTheRowRule) {
    Log::setEcho(false);
    // Empties the log so that the message looked for at the end can only come from this test.
    Log::clearRecent();
    RacesJS model;
    ASSERT_TRUE(model.SetRacesJasonFile(kDay, false, false));
    model.SetIndex(0);
    Rows tips = model.GetTipData();
    // The feed has three tips, but the empty object in second place ends the list, so "Ignored" is
    // never reached.
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]["horse_name"], QString("Alpha"));
    EXPECT_EQ(tips[0]["odds"], std::nullopt);
    // A row has its five columns whatever the feed supplies; those missing from it read as
    // nullopt.
    EXPECT_EQ(tips[0].size(), 5u);
    EXPECT_TRUE(model.GetResultData().empty());

    auto vibes = model.GetVibesData();
    ASSERT_EQ(vibes.size(), 1u);
    const Rows* alpha = vibes.find("Alpha");
    ASSERT_NE(alpha, nullptr);
    ASSERT_EQ(alpha->size(), 1u); // the bad second vibe is logged and dropped
    EXPECT_EQ((*alpha)[0]["vs"], QString("c"));
    EXPECT_TRUE(Log::recent().join('\n').contains("Vibes Exception "));
}

TEST(data_races, HomeLists) {
    RacesJS model;
    // The third argument picks the promotions list: true takes the two non-betting entries, false
    // the single betting one.
    ASSERT_TRUE(model.SetRacesJasonFile(kDay, false, true));
    EXPECT_EQ(model.GePromotionCount(), 2); // the non-betting edition's list
    ASSERT_TRUE(model.SetRacesJasonFile(kDay, false, false));
    EXPECT_EQ(model.GePromotionCount(), 1);

    model.MenuDaysSetIndex(0);
    // Day values are trimmed before conversion, so " -1 " gives -1. A missing value gives 0, and
    // "x" raises, but only when it is read.
    EXPECT_EQ(model.GetMenuDaysDayValue(), -1);
    model.MenuDaysSetIndex(1);
    EXPECT_EQ(model.GetMenuDaysDayValue(), 0);
    model.MenuDaysSetIndex(2);
    EXPECT_THROW(model.GetMenuDaysDayValue(), FeedError);

    model.VibesSetIndex(0);
    // A vibe without a horse name reads "Testing", while a missing link reads as an empty string.
    EXPECT_EQ(model.GetHorseName(), "Testing");
    EXPECT_EQ(model.GetVibesBtnLink(), "");
    EXPECT_EQ(model.GetVibesLabel(), QString("label"));

    EXPECT_EQ(model.BestBetCount(), 3);
    Rows banker = model.GetBanker();
    ASSERT_EQ(banker.size(), 1u); // first holder with a non-null Banker only; {} ends its rows
    // The first entry's Banker is null and is passed over. The second supplies B1, and its empty
    // object ends the rows. The third, with B2, isn't looked at.
    EXPECT_EQ(banker[0]["horse_name"], QString("B1"));
    EXPECT_TRUE(model.Getvalue().empty());
    EXPECT_TRUE(model.GetEachWay().empty());

    Rows follow = model.GetHorsesToFollow();
    ASSERT_EQ(follow.size(), 1u);
    EXPECT_EQ(follow[0].at(1), QString("1"));
    // Columns 1 and 9 both hold the "rd" value, the only "1" in this row, so position and key are
    // not one to one.
    EXPECT_EQ(follow[0].at(9), QString("1"));

    // The trainers have a cursor of their own, which must be set before their runners can be read.
    EXPECT_THROW(model.GetTFIRunners(), FeedError);
    model.SetTFIIndex(0);
    Rows runners = model.GetTFIRunners();
    ASSERT_EQ(runners.size(), 1u);
    EXPECT_EQ(runners[0].at(8), QString("0"));
}

// Names are trimmed before they are compared, so inputs 0 and 2 both join "Stanbeck". The races
// hold positions in the input, while GetIndexOfRaceCourse() gives the position among the courses:
// "Wexcombe" is input 3 but course 2. Lookup is case-sensitive, and an unknown course gives -1 or
// an empty list.
TEST(RaceCourseIndex, GroupsTrimmedCoursesInOrderOfFirstAppearance) {
    RaceCourseIndex index;
    index.build({"Stanbeck", " Eastmere", "Stanbeck  ", "Wexcombe", "Eastmere"});
    ASSERT_EQ(index.courses().size(), 3u);
    EXPECT_EQ(index.courses()[0].name, "Stanbeck");
    EXPECT_EQ(index.courses()[0].races, (std::vector<int>{0, 2}));
    EXPECT_EQ(index.courses()[1].races, (std::vector<int>{1, 4}));
    EXPECT_EQ(index.GetIndexOfRaceCourse("Wexcombe"), 2);
    EXPECT_EQ(index.GetIndexOfRaceCourse("wexcombe"), -1);
    EXPECT_TRUE(index.racesOf("Nowhere").empty());
}

TEST(data_results, LoadAndCursor) {
    FullResultJSON model;
    ASSERT_TRUE(model.SetFullResultJsonFile(R"({"report": "R", "time": "13:05",
        "runners": [{"horse": "A", "insight": [{"id": "1", "ic": "x"}]}, {"horse": "B"}]})"));
    model.SetIndex(0);
    EXPECT_EQ(model.GetRunnerInsight().size(), 1u);
    EXPECT_EQ(model.GetRunnerPerfRatingColor(), std::nullopt);
    // "report" is valid here, but the bad "time" rejects the whole document, so the old report
    // stays.
    EXPECT_FALSE(model.SetFullResultJsonFile(R"({"report": "new", "time": 5})"));
    EXPECT_EQ(model.GetReport(), QString("R"));
    // The short course name has no reader, so its wrong type does not fail the result.
    ASSERT_TRUE(model.SetFullResultJsonFile(R"({"report": "R", "courseShort": 5, "runners": []})"));
    EXPECT_THROW(model.GetCourseShort(), FeedError);
    ASSERT_TRUE(model.SetFullResultJsonFile(R"({"title": "T"})"));
    EXPECT_EQ(model.GetDataCount(), 0);
    EXPECT_EQ(model.GetReport(), std::nullopt);
    // Two loads without runners have gone by since the cursor was set, and it still holds the row
    // of horse A.
    EXPECT_EQ(model.GetRunnerHorseName(), QString("A")); // previous document's row
}

// User status, type and version must all match exactly, and the first such message wins, so index
// 2 is found and not 3. The search moves the cursor, and the getters read from where it stopped.
TEST(data_messages, LookUpTakesFirstExactMatch) {
    MessagesJSON model;
    EXPECT_EQ(model.GetMessageIndex("Signed Out", "Android: betting", "2.78"), -1);
    ASSERT_TRUE(model.SetMessagesJasonFile(R"({"messages": [
        {"userStatus": "signed in", "type": "Android: betting", "version": "2.78"},
        {"userStatus": "Signed Out", "type": "Android: betting"},
        {"userStatus": "Signed Out", "type": "Android: betting", "version": "2.78", "title": "first"},
        {"userStatus": "Signed Out", "type": "Android: betting", "version": "2.78", "title": "second"}]})"));
    EXPECT_EQ(model.GetMessageIndex("Signed Out", "Android: betting", "2.78"), 2);
    EXPECT_EQ(model.GetTitle(), QString("first"));
    // A message without a version is found by the text "null", although GetAppVersion() then
    // reports it as an empty string.
    EXPECT_EQ(model.GetMessageIndex("Signed Out", "Android: betting", "null"), 1);
    EXPECT_EQ(model.GetAppVersion(), "");
    EXPECT_EQ(model.GetMessageType(), "");
    EXPECT_EQ(model.GetTitle(), std::nullopt);
    // "signed in" in the feed differs from "Signed In" in letter case, so the search runs through
    // to the end.
    EXPECT_EQ(model.GetMessageIndex("Signed In", "Android: betting", "2.78"), -1);
    EXPECT_EQ(model.GetTitle(), QString("second")); // on the last message
    EXPECT_FALSE(model.SetMessagesJasonFile(R"({"messages": {}})"));
    EXPECT_FALSE(model.SetMessagesJasonFile("[]"));
    EXPECT_EQ(model.GetDataCount(), 4); // a failed load keeps the list
}

TEST(data_news, EmptyUntilLoaded) {
    NewsJSON model;
    EXPECT_EQ(model.GetDataCount(), 0);
    ASSERT_TRUE(model.SetNewsJasonFile(R"({"news": [{"style": "Layout 1"}]})"));
    model.SetIndex(0);
    EXPECT_EQ(model.GetNewsStoryURLType(), std::nullopt);
    // A "news" value that isn't a list fails and keeps the old stories, but a document without the
    // key loads and empties the list.
    EXPECT_FALSE(model.SetNewsJasonFile(R"({"news": "x"})"));
    EXPECT_EQ(model.GetDataCount(), 1);
    ASSERT_TRUE(model.SetNewsJasonFile("{}"));
    EXPECT_EQ(model.GetDataCount(), 0);
}
