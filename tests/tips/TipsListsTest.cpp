// The tips lists built from a race-list reply: the Races tab's top and BEST BETS, the four tips
// tabs, the news list and the tips feed by course.
#include "TipsFixture.h"
#include "support/Png.h"

namespace hn::test {
namespace {

// The feed clock stands at 14:05:59, and the publication and expiry times lie on both sides of it
// or in its very minute. Race 12 has a space before its course, race 11 has no tips, and race 99
// is named by tips but is not among the races. Tests vary the day with replace(), which changes
// each match and reports nothing when there is none, so the spelling of keys and links here
// matters to them. "Each-way", for one, is both a best bets kind and the tip of race 13.
const QByteArray kDay = R"({"currentTimestamp":"17 Dec 2026 14:05:59",
 "races":[
  {"race_id":"10","bm_race_id":"B10","time":"1:30","course":"Stanbeck","title":"Chase",
   "tip_data":[{"horse_name":"Harrow Gold","tip":"Selection","odds":"7/2","bm_outcome_id":"77","colour":"#47a61e"}]},
  {"race_id":"11","time":"2:00","course":"Eastmere","title":"Hurdle"},
  {"race_id":"12","bm_race_id":"B12","time":"3:00","course":" Stanbeck","title":"Bumper",
   "tip_data":[{"horse_name":"Quiet Harbour","tip":"Nap","odds":"9/1","bm_outcome_id":"78","colour":"#0098a6"}]},
  {"race_id":"13","bm_race_id":"B13","time":"3:30","course":"Wexcombe","title":"Flat",
   "tip_data":[{"horse_name":"Tidy Sum","tip":"Each-way","odds":"11/4","bm_outcome_id":"79","colour":"#ff0000"}]}],
 "promotions":[
  {"publish":"17 Dec 2026 14:05","expiry":"18 Dec 2026 10:00","promoUrl":"https://p/early","imageUrl":"https://p/1.png"},
  {"publish":"17 Dec 2026 09:00","expiry":"18 Dec 2026 10:00","promoUrl":"https://p/shown","imageUrl":"file:///etc/x.png"},
  {"publish":"17 Dec 2026 09:00","expiry":"18 Dec 2026 10:00","promoUrl":"https://p/second","imageUrl":"https://p/3.png"}],
 "bigRacePreview":[
  {"publish":"16 Dec 2026 09:00","expiry":"17 Dec 2026 14:05","videoUrl":"https://v/old.mp4","description":"Gone"},
  {"publish":"16 Dec 2026 09:00","expiry":"19 Dec 2026 09:00","videoUrl":"https://v/cup.mp4","imageUrl":"https://v/cup.png","description":"Stanbeck Gold Cup preview"}],
 "tippingNews":[{"storyUrl":"https://n/1","imageUrl":"https://n/1.png","description":"Yard in form"}],
 "bestBets":[{"Banker":[{"race_id":"10","expiry":"17 Dec 2026 12:00","course":"Stanbeck","time":"1:30","horse_name":"Old Almanac","odds":"2/1","bm_race_id":"B10","bm_outcome_id":"70","rd":"0"},
                        {"race_id":"10","expiry":"17 Dec 2026 18:00","course":"Stanbeck","time":"1:30","horse_name":"Harrow Gold","odds":"7/2","bm_race_id":"B10","bm_outcome_id":"77","rd":"0"}]},
             {"Value":[{"race_id":"99","expiry":"18 Dec 2026 18:00","course":"Hollow Park","time":"1:15","horse_name":"Salt Meadow","odds":"9/1","bm_race_id":"B99","bm_outcome_id":"91","rd":"1"}]},
             {"Each-way":[{"race_id":"12","expiry":"17 Dec 2026 13:00","course":"Stanbeck","time":"3:00","horse_name":"Ferry Road","odds":"8/1","rd":"0"}]}],
 "naps":[{"tipster":"Tom Segal","race_id":"10","course":"Stanbeck","rd":"0","time":"1:30","horse_name":"Harrow Gold","spotlight":"Won easily","odds":"7/2","bm_race_id":"B10","bm_outcome_id":"77"},
         {"tipster":"Pricewise","race_id":"12","course":"Stanbeck","rd":"0","time":"3:00","horse_name":"Quiet Harbour","odds":"9/1","bm_race_id":"B12","bm_outcome_id":"78","position":"1st","startingOdds":"5/1"}],
 "trainersInForm":[{"tn":"R Penhale","tp":"high","trainerRunners":[
   {"hn":"Winter Parade","rt":"3:00","race_id":"12","rc":"Stanbeck","odds":"4/1","bm_race_id":"B12","bm_outcome_id":"80","rd":"0"},
   {"hn":"Bramble Hill","rt":"1:15","race_id":"99","rc":"Hollow Park","odds":"16/1","bm_race_id":"B99","rd":"1"}]}],
 "marketMovers":[{"hn":"Late Ledger","rt":"3:30","race_id":"13","rc":"Wexcombe","title":"Flat","openOddsColour":"zz","openOdds":"25/1","odds":"12/1","bm_race_id":"B13","bm_outcome_id":"79","rd":"0"}]
})";

// The promotion published at 14:05 is held back although the clock is 59 seconds into that minute,
// and the preview that expires at 14:05 is already gone.
TEST_F(TipsTest, TheTopOfTheRacesTabFollowsThePublicationWindowsOfTheFeedClock) {
    load(kDay);
    EXPECT_EQ(kinds(tips.top()),
              (QStringList{"promotion", "preview:Stanbeck Gold Cup preview", "news:Yard in form"}));
    // Published at the server's minute is not yet shown; the next one in its window is, alone.
    EXPECT_EQ(tips.top()->at(0)->link, "https://p/shown");
    // Only web pictures are fetched.
    EXPECT_EQ(tips.top()->at(0)->imageUrl, "");
    // A promotion takes row 0, so the preview is row 1 and the news row 2 throughout the tests of
    // this day.
    EXPECT_EQ(tips.top()->at(1)->imageUrl, "https://v/cup.png");

    // Set before load(), which passes the flag on to the parser.
    data.IsAndroidNonBetting = true;
    // With its key renamed, the tipping news is missing from the reply, which is the case that
    // brings the spacer.
    load(QByteArray(kDay).replace("\"tippingNews\"", "\"none\""));
    // No promotion in the non-betting edition; previews without tipping news end with a spacer.
    EXPECT_EQ(kinds(tips.top()), (QStringList{"preview:Stanbeck Gold Cup preview", "spacer"}));
}

using hn::testing::png;

// The order matters here: the requests are counted straight after load(), before a reply exists,
// and the pictures are looked at after run() has delivered the replies.
TEST_F(TipsTest, EachBuildDownloadsItsPicturesOnceAndShowsOnlyThoseThatDecode) {
    load(kDay);
    EXPECT_EQ(http.requests.count("https://v/cup.png"), 1);
    EXPECT_EQ(http.requests.count("https://n/1.png"), 1);
    EXPECT_EQ(tips.top()->at(1)->image, "");
    // Scripted once the request is out; nothing reaches the list until run() delivers it.
    http.reply("cup.png", 200, png(64, 36));
    // A real picture of 8 by 8 counts as failed, as an error page does; the placeholder stays.
    http.reply("n/1.png", 200, png(8, 8));
    run();
    const QString shown = tips.top()->at(1)->image;
    EXPECT_TRUE(shown.startsWith("image://")) << shown.toStdString();
    EXPECT_EQ(tips.top()->at(2)->image, "");
    // The host holds the one picture that was accepted: the 8 by 8 one was turned away before it
    // got there.
    EXPECT_EQ(tipsHost.pictures.size(), 1);

    // The list built again downloads again, and lets the old picture go.
    load(kDay);
    // The count runs over the whole test, so 2 means one request from each of the two loads.
    EXPECT_EQ(http.requests.count("https://v/cup.png"), 2);
    EXPECT_EQ(tips.top()->at(1)->image, "");
    // Checked before the second reply is delivered: the old picture goes when the list is built,
    // not when a new one arrives.
    EXPECT_TRUE(tipsHost.pictures.isEmpty());
    http.reply("cup.png", 404, "<html>Not found</html>");
    run();
    EXPECT_EQ(tips.top()->at(1)->image, "");
    EXPECT_TRUE(tipsHost.pictures.isEmpty());

    // The top items head the Races tab alone: a build for the search or a tips tab fetches none.
    for (int tab : {1, 2}) {
        // The count stays at the 2 of the earlier loads, so these builds added no request.
        load(kDay, tab);
        EXPECT_EQ(http.requests.count("https://v/cup.png"), 2) << "tab " << tab;
    }
}

// The day has three kinds in three states: Banker with an expired row before a current one, Value
// with a race of tomorrow, and Each-way with nothing current.
TEST_F(TipsTest, BestBetsShowTheCurrentRowOfEachKindAndCollapse) {
    load(kDay);
    // The each-way row expired at 13:00, so its kind is recorded with -1 and shows nothing.
    EXPECT_EQ(tips.BestBetSelectedIndexesDic().value("Banker"), 1);
    // The key drops the hyphen of "Each-way". The default of 5 tells a kind recorded with -1 from
    // one that was never recorded, which would give 5.
    EXPECT_EQ(tips.BestBetSelectedIndexesDic().value("Eachway", 5), -1);
    EXPECT_EQ(kinds(tips.bestBets()),
              (QStringList{"header:BEST BETS", "bestKind:BANKER", "bestBet:Harrow Gold", "bestKind:VALUE",
                           "bestBet:Salt Meadow", "spacer"}));
    // Row 2 follows the header and the BANKER row; the Value bet is row 4 in the same way.
    const TipsItem* banker = tips.bestBets()->at(2);
    // Today's race at 1:30 is off by the feed's 14:05:59; tomorrow's keeps its odds.
    EXPECT_EQ(banker->price, "-");
    EXPECT_EQ(tips.bestBets()->at(4)->price, "9/1");
    EXPECT_EQ(banker->subtitle, "1:30 Stanbeck");
    // The leading -1 goes with a race that is not among the day's races; 1 and 99 match the bet's
    // rd and race_id. A race that is in the list gives its place there instead, as the tips feed
    // test shows.
    EXPECT_EQ(tips.bestBets()->at(4)->priceData.numbers, (QList<int>{-1, 1, 99}));
    EXPECT_TRUE(tips.bestBetsLandscape());
    EXPECT_TRUE(tips.bestBetsPortrait());

    tips.OnBestBetHeadClicked("bestBets");
    // The click is only noted at first; the section closes while run() steps the clock.
    run();
    EXPECT_FALSE(data.BestBetSelected);
    EXPECT_EQ(kinds(tips.bestBets()), QStringList{"header:BEST BETS"});
    tips.OnBestBetHeadClicked("bestBets");
    run();
    // The second click brings back the six rows listed above, from header to spacer.
    EXPECT_EQ(tips.bestBets()->count(), 6);

    // Best bets whose kinds are all missing: the portrait header stays, the landscape one goes.
    load(QByteArray(kDay)
             .replace("\"Banker\"", "\"X\"")
             .replace("\"Value\"", "\"Y\"")
             .replace("\"Each-way\"", "\"Z\""));
    EXPECT_FALSE(tips.bestBetsLandscape());
    EXPECT_TRUE(tips.bestBetsPortrait());
}

// Loads the same day under one tab number after another. A price is judged against the feed clock,
// so a 1:30 race shows "-" while the 3:00 and 3:30 races keep their odds.
TEST_F(TipsTest, EachTipsTabListsItsRows) {
    load(kDay, 1);
    EXPECT_EQ(tips.pageTab(), 1);
    // A tipster's name of two words is cut to the first, and the header is in capitals.
    EXPECT_EQ(kinds(tips.page()),
              (QStringList{"napHeader:TOM", "nap:Harrow Gold", "napHeader:PRICEWISE", "nap:Quiet Harbour"}));
    const TipsItem* resulted = tips.page()->at(3);
    // The finishing place and the starting odds, joined by two spaces.
    EXPECT_EQ(resulted->extra, "1st  5/1");
    EXPECT_TRUE(resulted->won);
    // This nap has no position in the feed, so it cannot count as won.
    EXPECT_FALSE(tips.page()->at(1)->won);
    // A nap with a result loses its price button even though it still has odds and an outcome id.
    EXPECT_FALSE(resulted->priceShown);
    EXPECT_EQ(tips.page()->at(1)->price, "-");
    // The nap names race_id 10, which is the first of the day's races, hence place 0.
    EXPECT_EQ(tips.page()->at(1)->raceIndex, 0);

    load(kDay, 3);
    EXPECT_EQ(kinds(tips.page()),
              (QStringList{"trainer:R PENHALE", "runner:Winter Parade", "runner:Bramble Hill", "spacer"}));
    EXPECT_EQ(tips.page()->at(0)->subtitle, "TFI: HIGH");
    // Marks the runner that comes straight after its trainer's row.
    EXPECT_TRUE(tips.page()->at(1)->first);
    EXPECT_EQ(tips.page()->at(1)->price, "4/1");
    // A runner without an outcome id has no price button.
    EXPECT_FALSE(tips.page()->at(2)->priceShown);

    load(kDay, 5);
    const TipsItem* mover = tips.page()->at(0);
    EXPECT_EQ(mover->subtitle, "Opened 25/1");
    // The feed gives "zz" as the colour, which names none, so the row falls back to white.
    EXPECT_EQ(mover->colour, QColor(Qt::white));
    EXPECT_EQ(mover->price, "12/1");

    // A reply with one race and no tips lists leaves a tab with a single row, and its message
    // differs from tab to tab.
    const struct {
        int tab;
        const char* message;
    } empties[] = {{1, "No Naps available, check back later"},
                   {3, "No trainers in form available, check back later"},
                   {4, "No Eyecatchers available, check back later"},
                   {5, "No market movers available, check back later"}};
    for (const auto& e : empties) {
        load(R"({"races":[{"race_id":"1"}]})", e.tab);
        EXPECT_EQ(kinds(tips.page()), QStringList{QStringLiteral("empty:") + e.message});
    }
}

// Of 23 stories, N3, N7 and N12 have the style "Layout 1". The first of them, N3, is brought to
// the front, while the other two stay at places 7 and 12.
TEST_F(TipsTest, TheNewsListPagesTenThenFive) {
    QString news = QStringLiteral(R"({"news":[)");
    for (int i = 0; i < 23; ++i)
        news += QStringLiteral(R"(%1{"description":"N%2","storyUrl":"https://n/%2","style":"%3"})")
                    .arg(i ? "," : "")
                    .arg(i)
                    .arg(i == 3 || i == 7 || i == 12 ? "Layout 1" : "");
    // The loop leaves the array and the object open, and they are closed here.
    ASSERT_TRUE(tips.loadNews(news + "]}"));
    EXPECT_EQ(tipsHost.builds, 1);
    QStringList first = kinds(tips.news());
    // Ten stories and the row that asks for more.
    EXPECT_EQ(first.size(), 11);
    EXPECT_EQ(first.front(), "newsItem:N3");
    EXPECT_EQ(first[7], "newsItem:N7");
    EXPECT_EQ(first.back(), "showMore:Show more");
    // The row that asks for more is the last one, at place 10, 15 and then 20. A click puts the
    // next story in its place: the stories shown grow from 10 to 15, to 20 and to 23.
    for (int start : {10, 15, 20}) {
        tips.OnNewsShowMoreBtnClicked(tips.news()->count() - 1);
        run();
        EXPECT_EQ(tips.news()->at(start)->title, QStringLiteral("N%1").arg(start));
    }
    // 23 rows for 23 stories, so no row is left asking for more once the last page is in.
    EXPECT_EQ(tips.news()->count(), 23);
    EXPECT_EQ(tips.news()->at(12)->title, "N12");
}

// The open courses are kept as places in the course index, here 0 for Stanbeck and 1 for Wexcombe,
// while clicks are given as rows of the feed. The two must not be mixed.
TEST_F(TipsTest, TheTipsFeedGroupsTippedRacesByTrimmedCourse) {
    data.TipsSelectedCourseIndexList = {0};
    load(kDay, 1);
    // Eastmere has a race but no tips, so it is not among the courses.
    EXPECT_EQ(tips.tipsCourseIndex().courses().size(), 2u);
    // The values are places in the day's race list, not race ids. Race 12, at place 2, joins
    // Stanbeck once its leading space is trimmed.
    EXPECT_EQ(tips.tipsCourseIndex().racesOf("Stanbeck"), (std::vector<int>{0, 2}));
    tips.SetTipsRacesScroll();
    QStringList feed = kinds(tips.feed());
    // Other sections stand above the courses, so the row is looked up and later rows are counted
    // from it.
    const int stanbeck = int(feed.indexOf("course:STANBECK"));
    EXPECT_EQ(feed.mid(stanbeck), (QStringList{"course:STANBECK", "race:1:30", "race:3:00", "course:WEXCOMBE",
                                               "footer:App version: v2.78"}));
    // Here the race is in the day's list, so its place, 0, comes first.
    EXPECT_EQ(tips.feed()->at(stanbeck + 1)->linePrices[0].numbers, (QList<int>{0, -1, -1}));

    EXPECT_EQ(tipsHost.log, QStringList{"cover gone"});

    // Sections open and close in place: the list is not rebuilt, so it keeps its scroll position.
    int resets = 0;
    // Connected after the first build, so that only resets caused by the clicks below are counted.
    QObject::connect(tips.feed(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    tips.OnTipSectionClicked(int(feed.indexOf("course:WEXCOMBE")));
    tips.OnTipSectionClicked(int(feed.indexOf("course:WEXCOMBE"))); // pending: ignored
    run();
    // Two clicks on the same header would open and close it; the 1 in the list shows that one of
    // them took effect.
    EXPECT_EQ(data.TipsSelectedCourseIndexList, (QList<int>{0, 1}));
    // Stanbeck is still open with its header and two races, so Wexcombe stands three rows below
    // it.
    EXPECT_EQ(kinds(tips.feed()).mid(stanbeck + 3, 2), (QStringList{"course:WEXCOMBE", "race:3:30"}));
    tips.OnTipSectionClicked(stanbeck);
    run();
    EXPECT_EQ(data.TipsSelectedCourseIndexList, (QList<int>{1}));
    // With Stanbeck's two races gone, Wexcombe moves up to the row straight after it.
    EXPECT_EQ(kinds(tips.feed()).mid(stanbeck, 4),
              (QStringList{"course:STANBECK", "course:WEXCOMBE", "race:3:30", "footer:App version: v2.78"}));
    // BEST BETS closes in place too, down to its header.
    tips.OnBestBetHeadClicked("feed");
    run();
    // Read again because the sections have changed since the first copy was taken.
    feed = kinds(tips.feed());
    EXPECT_EQ(feed.mid(feed.indexOf("header:BEST BETS"), 2),
              (QStringList{"header:BEST BETS", "course:STANBECK"}));
    EXPECT_EQ(resets, 0);

    tips.OnNextRaceButtonClicked();
    tips.OnPrivacyStatementBtnClick();
    // Skips the "cover gone" entry checked earlier. Both requests reach the host at once, without
    // run().
    EXPECT_EQ(tipsHost.log.mid(1), (QStringList{"next race", "privacy statement"}));

    // A race without tips gives no course to list, so the feed ends with its message row.
    load(R"({"races":[{"race_id":"1","course":"Kelso"}]})", 1);
    tips.SetTipsRacesScroll();
    EXPECT_EQ(kinds(tips.feed()).back(), "noTips:No tips available, check back later");
}

// Refused links come first, then good ones through the same handlers, so that an empty log cannot
// simply mean that clicks do nothing.
TEST_F(TipsTest, OnlyWebLinksFromFeedsAreOpenedOrPlayed) {
    load(QByteArray(kDay)
             .replace("https://p/shown", "javascript:alert(1)")
             .replace("https://v/cup.mp4", "file:///x.mp4"));
    tips.OnPromotionBtnClicked(0);
    tips.OnBigRacePreviewBtnClicked(1);
    run();
    EXPECT_FALSE(tips.videoShown());
    // The flag goes up when a click is accepted and comes down once its work is done, as the good
    // preview below shows; after a refused link it must not stay up.
    EXPECT_FALSE(data.EventTriggered);
    EXPECT_TRUE(tipsHost.log.isEmpty());

    load(kDay);
    tips.OnBigRacePreviewBtnClicked(1);
    EXPECT_TRUE(data.EventTriggered);
    run();
    EXPECT_EQ(tips.videoUrl(), "https://v/cup.mp4");
    EXPECT_FALSE(data.EventTriggered);
    tips.OnTippingNewsBtnClicked(2);
    run();
    EXPECT_EQ(tipsHost.log, QStringList{"page https://n/1 [TIPPING] white"});

    // News stories: an article opens under its bar, a link of another scheme neither opens nor plays.
    tipsHost.log.clear();
    // Closed first, so that videoShown() further down speaks for the news stories alone.
    tips.CloseVideo();
    // The literal needs its json delimiter: the link ends in a bracket and a quote, which would
    // close a plain raw string there. The second story is marked as a video, so its refused link
    // is tried on the way to the player, not to a page.
    ASSERT_TRUE(tips.loadNews(R"json({"news":[{"storyUrl":"https://n/a","description":"A"},
        {"storyUrl":"javascript:alert(1)","storyUrlType":"video","description":"B"}]})json"));
    tips.OnNewsDetailBtnClicked(1);
    run();
    EXPECT_FALSE(tips.videoShown());
    EXPECT_FALSE(data.EventTriggered);
    // Comes after the refused story on purpose: the article still opens, so the refused click has
    // not blocked the next one.
    tips.OnNewsDetailBtnClicked(0);
    run();
    EXPECT_EQ(tipsHost.log, QStringList{"page https://n/a [ARTICLES] green"});
}

// The whole leading number has to be 1. "11th" and "10" start with the same digit and fail, " 1st
// of 9" passes despite its space, and "PU" and an empty place have no number at all.
TEST(NapPlace, OnlyAFirstPlaceIsAWin) {
    const std::pair<const char*, bool> cases[] = {{"1st", true},  {"1", true},     {" 1st of 9", true},
                                                  {"2nd", false}, {"11th", false}, {"10", false},
                                                  {"PU", false},  {"", false}};
    for (const auto& [place, won] : cases)
        EXPECT_EQ(FinishedFirst(QString::fromLatin1(place)), won) << place;
}

} // namespace
} // namespace hn::test
