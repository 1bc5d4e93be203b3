#include "Fakes.h"

#include "racecard/FullResultPresenter.h"
#include "racecard/RaceCardPresenter.h"
#include "racecard/SilkCell.h"
#include "support/Announced.h"
#include "support/Png.h"

#include "platform/Log.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace hn::test {
namespace {

// Course A has races r1, r2 and r3 (r3 finished); course B one race.
const char* kDay = R"({"races": [
  {"race_id": "r1", "bm_race_id": "b1", "course": "A", "time": "13:00", "title": "One", "distance_rounded": "1m", "going": "Good", "quality": "4"},
  {"race_id": "r2", "bm_race_id": "b2", "course": "A", "time": "13:30", "title": "Two"},
  {"race_id": "r3", "bm_race_id": "b3", "course": "A", "time": "14:00", "title": "Three", "result_data": [{"position": "1", "horse": "W"}]},
  {"race_id": "r4", "bm_race_id": "b4", "course": "B", "time": "14:10", "title": "Four"}]})";

class RaceCardTest : public ::testing::Test {
  protected:
    RaceCardTest() {
        EXPECT_TRUE(app.context->races().SetRacesJasonFile(kDay, false, false));
        card.setFullResult(&result);
        result.setCard(&card);
    }

    // Scripts one full load of a race and runs it to the end of its bring-in.
    void load(int row, const QString& bm, const QString& race, const QStringList& odds,
              const QStringList& names, const QByteArray& silks = {}) {
        http.reply("prices/0/" + bm, 200, priceFeed(odds));
        http.reply("streaming/race/" + race, 200, status(""));
        http.reply("runners/lists/0/" + race, 200, runnerList(names));
        http.reply("hfn_" + race, 200, silks.isEmpty() ? pngStrip(int(names.size())) : silks);
        auto tap = busy.hold();
        card.InitiateRunnerList("runnerList", row);
        settle();
    }
    void settle() {
        for (int i = 0; i < 60; ++i)
            clock.advance(0.01);
    }
    QStringList horses() {
        QStringList out;
        for (int i = 0; i < card.runners()->rowCount(); ++i)
            out << card.runners()->get(i, "horse").toString();
        return out;
    }

    Clock clock;
    Activity activity;
    hn::testing::KeyedHttp http{clock};
    CardApp app{clock, activity, http};
    FakeScreens& host = app.screens;
    SingletonDataClass& shared = app.context->data();
    BusyFlag& busy = shared.EventTriggered;
    RaceCardPresenter card{app.services};
    FullResultPresenter result{app.services};
};

TEST_F(RaceCardTest, DrawsRunnersByPriceWithEqualPricesInListOrder) {
    load(0, "b1", "r1", {"5/2", "2/1", "9/4", "-", "2/1", "256/1", "256/1"},
         {"A", "B", "C", "D", "E", "F", "G"});
    EXPECT_TRUE(card.shown());
    EXPECT_FALSE(busy);
    EXPECT_EQ(horses(), QStringList({"B", "E", "C", "A", "F", "G", "D"}));
    EXPECT_EQ(card.race().terms.BetEachWayString, "E/W: 1/4 odds - places 1, 2, 3");
    EXPECT_EQ(card.timeText(), "13:00 A");
    EXPECT_EQ(card.locationText(), "1m, Good, Cl4");
    EXPECT_FALSE(card.leftArrow());
    EXPECT_TRUE(card.rightArrow());
    EXPECT_TRUE(host.calls.contains("cover off"));
    // Prices are asked for as XML; the runner list and the silks image as JSON.
    for (const auto& [key, accept] :
         {std::pair{"prices/0/b1", "application/xml"}, std::pair{"runners/lists/0/r1", "application/json"},
          std::pair{"hfn_r1", "application/json"}}) {
        const auto at =
            std::find_if(http.requests.begin(), http.requests.end(), [key = key](const HttpRequest& r) {
                return QString::fromUtf8(r.url).contains(key);
            });
        ASSERT_NE(at, http.requests.end()) << key;
        QString sent;
        for (const auto& [name, value] : at->headers)
            if (name == "Accept") sent = QString::fromUtf8(value);
        EXPECT_EQ(sent, accept) << key;
    }
}

// A strip of `cells` silks, each its own colour; `drawn` false leaves every pixel transparent.
QByteArray colouredStrip(int cells, bool drawn = true) {
    QImage image(cells * 100, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int i = 0; drawn && i < cells; ++i)
        for (int x = i * 100; x < (i + 1) * 100; ++x)
            for (int y = 0; y < 100; ++y)
                image.setPixelColor(x, y, QColor::fromHsv(i * 60, 255, 255));
    return hn::testing::encoded(image, "PNG");
}

TEST_F(RaceCardTest, EachRowShowsItsOwnRunnersSilk) {
    load(0, "b1", "r1", {"3/1", "2/1", "5/1", "9/1"}, {"A", "B", "C", "D"}, colouredStrip(3));
    ASSERT_EQ(horses(), QStringList({"B", "A", "C", "D"}));
    EXPECT_FALSE(card.silksMissing());
    for (int row = 0; row < 3; ++row) {
        const int number = card.runners()->get(row, "number").toInt();
        const QImage cell = card.silks().cell(card.runners()->get(row, "silkCell").toInt(), QSize(100, 100));
        EXPECT_EQ(cell.size(), QSize(100, 100));
        EXPECT_EQ(cell.pixel(50, 50), QColor::fromHsv((number - 1) * 60, 255, 255).rgb()) << number;
    }
    // Number 4 has no cell in a strip of three: it shows nothing rather than another's silk.
    EXPECT_EQ(card.silks()
                  .cell(card.runners()->get(3, "silkCell").toInt(), QSize(100, 100))
                  .pixelColor(50, 50)
                  .alpha(),
              0);

    // A strip without one drawn pixel gives every row the default silk.
    load(1, "b2", "r2", {"2/1"}, {"E"}, colouredStrip(1, false));
    EXPECT_TRUE(card.silksMissing());
}

TEST_F(RaceCardTest, EachDrawnStripIsAnnouncedOnceAndAnUnreadableOneShowsTheDefault) {
    // The strip is decoded beside the rows and taken before the card is drawn: one change a card,
    // rows already numbered by its width, and no default silk made for a moment on the way.
    QSignalSpy strips(&card, &RaceCardPresenter::silksChanged);
    QSignalSpy missing(&card, &RaceCardPresenter::silksMissingChanged);
    load(0, "b1", "r1", {"3/1", "2/1"}, {"A", "B"}, colouredStrip(2));
    EXPECT_EQ(strips.count(), 1);
    EXPECT_EQ(missing.count(), 1); // from the default of no card at all
    EXPECT_EQ(card.silks().width(), 200);
    EXPECT_EQ(card.runners()->get(0, "silkCell").toInt(), 1);

    // A body that is no picture still draws the card, every row with the default silk.
    load(1, "b2", "r2", {"2/1", "4/1"}, {"E", "F"}, "not a picture");
    EXPECT_EQ(horses(), QStringList({"E", "F"}));
    EXPECT_TRUE(card.silks().isNull());
    EXPECT_TRUE(card.silksMissing());
    EXPECT_EQ(card.runners()->get(0, "silkCell").toInt(), silk::kWholeStrip);
    EXPECT_EQ(missing.count(), 2);
    EXPECT_EQ(strips.count(), 2);
}

TEST(SilkCells, ARunnerShowsOnlyItsOwnCellOrNothing) {
    // The cell each saddle-cloth text names in a strip of three, and one narrower than a cell.
    const struct {
        int width;
        QString number;
        int cell;
    } cases[] = {{300, "1", 0},
                 {300, " 3", 2},
                 {300, "4", 3},
                 {300, "0", silk::kNoCell},
                 {300, "", silk::kNoCell},
                 {300, "1A", silk::kNoCell},
                 {300, "-2", silk::kNoCell},
                 {60, "2", silk::kWholeStrip}};
    for (const auto& c : cases)
        EXPECT_EQ(silk::cellFor(c.width, c.number), c.cell) << c.width << " " << c.number.toStdString();

    // A strip without an alpha channel: a cell it does not hold is transparent, not black, and a
    // numberless runner is not given the whole strip squeezed into its square.
    QImage opaque(300, 100, QImage::Format_RGB32);
    opaque.fill(Qt::red);
    for (int cell : {3, silk::kNoCell}) {
        const QImage shown = silk::cellOf(opaque, cell);
        EXPECT_EQ(shown.size(), QSize(100, 100)) << cell;
        EXPECT_EQ(shown.pixelColor(50, 50).alpha(), 0) << cell;
    }
    EXPECT_EQ(silk::cellOf(opaque, 2).pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(silk::cellOf(opaque, silk::kWholeStrip).size(), opaque.size());
}

TEST(SilkCells, ARowIsDrawnTheCellTheWholeStripWouldHaveGivenIt) {
    // Every pixel its own colour and alpha, so that a cut a pixel off, another runner's cell or a
    // changed pixel shows. The strip is not a whole number of cells wide.
    auto strip = [](int width, QImage::Format format) {
        QImage image(width, 100, format);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < 100; ++y)
                image.setPixelColor(
                    x, y, QColor::fromHsv(x / 100 * 90, 255, (x * 7 + y * 13) % 256, (x + y) % 256));
        return hn::testing::encoded(image, "PNG");
    };
    const struct {
        QByteArray body;
        std::vector<int> cells;
    } strips[] = {{strip(250, QImage::Format_ARGB32), {0, 1, 2, 5, silk::kNoCell}},
                  {strip(250, QImage::Format_RGB32), {0, 1, 2, silk::kNoCell}},
                  {strip(60, QImage::Format_ARGB32), {silk::kWholeStrip, 0, silk::kNoCell}}};
    for (const auto& s : strips) {
        const QImage whole = QImage::fromData(s.body);
        const silk::Strip packed = silk::Strip::decode(s.body);
        EXPECT_EQ(packed.width(), whole.width());
        for (const QSize pixels : {QSize(44, 44), QSize(66, 66), QSize(132, 132)})
            for (const int cell : s.cells) {
                const QImage cut = silk::cellOf(whole, cell);
                const QImage expected =
                    cut.width() > pixels.width() || cut.height() > pixels.height()
                        ? cut.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                        : cut;
                EXPECT_EQ(packed.cell(cell, pixels), expected)
                    << whole.width() << " " << pixels.width() << " " << cell;
            }
    }
    EXPECT_TRUE(silk::Strip::decode("not a picture").isNull());

    // A card of twenty flat-coloured silks keeps a small part of the strip it decoded.
    const silk::Strip twenty = silk::Strip::decode(colouredStrip(20));
    EXPECT_LT(twenty.heldBytes(), 20 * 100 * 100 * 4 / 20);
}

// The runner list does not wait for the status read's answer, yet the card's four requests leave in
// their order and the status is read before the card is drawn.
TEST_F(RaceCardTest, TheRunnerListTravelsWithTheStatusRead) {
    auto urls = [&] {
        QStringList out;
        for (const HttpRequest& r : http.requests)
            out << QString::fromUtf8(r.url).section(QLatin1Char('/'), -2);
        return out;
    };
    load(0, "b1", "r1", {"2/1"}, {"X"});
    EXPECT_EQ(urls(), QStringList({"0/b1", "race/r1", "0/r1", "Silks/hfn_r1.png"}));

    http.requests.clear();
    http.reply("prices/0/b2", 200, priceFeed({"9/1"}));
    http.reply("runners/lists/0/r2", 200, runnerList({"Y"})); // the status read never answers
    http.reply("hfn_r2", 200, pngStrip(1));
    card.InitiateRunnerList("runnerList", 1);
    settle();
    EXPECT_EQ(urls(), QStringList({"0/b2", "race/r2", "0/r2"}));
    EXPECT_EQ(card.race().raceId, "r1");
}

TEST_F(RaceCardTest, FailedLoadKeepsTheOldCardWhole) {
    load(0, "b1", "r1", {"2/1", "3/1"}, {"Old1", "Old2"});
    http.reply("prices/0/b2", 200, priceFeed({"9/1"}));
    http.reply("streaming/race/r2", 200, status("Running"));
    http.fail("runners/lists/0/r2");
    card.InitiateRunnerList("runnerList", 1);
    settle();
    EXPECT_TRUE(host.calls.contains("no internet 1"));
    EXPECT_EQ(horses(), QStringList({"Old1", "Old2"}));
    EXPECT_EQ(card.race().raceId, "r1");
    EXPECT_EQ(card.race().prices.front().odds, "2/1");
    EXPECT_FALSE(card.race().status.running());
    // A tap on a price still bets on the horse the row shows.
    card.OnRunnerPriceBtnClicked(1);
    EXPECT_EQ(host.calls.last(), "slip Old2 3/1");
    EXPECT_EQ(shared.m_ProRunnerIndex, 1);
}

TEST_F(RaceCardTest, ReplyForARaceNoLongerWantedIsDropped) {
    http.reply("prices/0/b1", 200, priceFeed({"2/1"}));
    card.InitiateRunnerList("runnerList", 0); // r1's runner list never answers
    clock.advance(0.02);
    load(1, "b2", "r2", {"4/1"}, {"Second"});
    http.reply("runners/lists/0/r1", 200, runnerList({"First"}));
    settle();
    EXPECT_EQ(card.race().raceId, "r2");
    EXPECT_EQ(horses(), QStringList({"Second"}));
}

// The place kept for a turn is the open card's: another race, or the same one brought in again,
// starts at the top of its list, as its list does.
TEST_F(RaceCardTest, ANewCardKeepsNoPlaceOfTheLastOne) {
    load(0, "b1", "r1", {"2/1"}, {"X"});
    card.setScrollFraction(0.5);
    load(1, "b2", "r2", {"2/1"}, {"Y"});
    EXPECT_EQ(card.scrollFraction(), 0);
    card.setScrollFraction(0.5);
    card.DismissRaceCondPanel();
    load(1, "b2", "r2", {"2/1"}, {"Y"});
    EXPECT_EQ(card.scrollFraction(), 0);
}

TEST_F(RaceCardTest, PriceFailureOnAnotherRaceBlanksItsTerms) {
    load(0, "b1", "r1", {"2/1"}, {"X"});
    http.fail("prices/0/b2");
    http.reply("runners/lists/0/r2", 200, runnerList({"Y"}));
    http.reply("hfn_r2", 200, pngStrip(1));
    card.InitiateRunnerList("runnerList", 1);
    settle();
    EXPECT_EQ(card.race().terms, MarketTerms{});
    EXPECT_EQ(card.runners()->get(0, "price").toString(), "-");
}

TEST_F(RaceCardTest, PriceFailureLogSaysWhetherTheRequestEndedOrItsReplyWasUnusable) {
    load(0, "b1", "r1", {"2/1"}, {"X"});
    Log::setEcho(false);
    const struct {
        int status; // -1: the request ended in error
        const char* line;
    } cases[] = {{-1, "error: ERROR from zelko url 1: "}, {500, "error: ERROR from zelko url 1: respon  "}};
    for (const auto& c : cases) {
        Log::clearRecent();
        http.reply("prices/0/b1", c.status);
        card.GetPricesFromZelko("pricesOnly");
        settle();
        EXPECT_TRUE(Log::recent().contains(c.line))
            << c.status << ": " << Log::recent().join('\n').toStdString();
    }
}

TEST_F(RaceCardTest, RedrawsKeepOnePollLoopAndAChangeRedrawsTheCard) {
    load(0, "b1", "r1", {"2/1"}, {"X"});
    for (int tab : {2, 0}) {
        http.reply("prices/0/b1", 200, priceFeed({"2/1"}));
        http.reply("streaming/race/r1", 200, status(""));
        card.OnNewTopTabBtnClicked(tab);
        settle();
    }
    const int before = http.asked("streaming/race/r1");
    http.reply("streaming/race/r1", 200, status("")); // unchanged: next poll armed
    clock.advance(20.05);
    settle();
    EXPECT_EQ(http.asked("streaming/race/r1"), before + 1);

    http.reply("streaming/race/r1", 200, status("Running"));
    http.reply("prices/0/b1", 200, priceFeed({"5/1"}));
    http.reply("streaming/race/r1", 200, status("Running"));
    clock.advance(20.05);
    settle();
    EXPECT_TRUE(host.calls.contains("race off"));
    EXPECT_EQ(card.runners()->get(0, "price").toString(), "5/1");
    EXPECT_EQ(host.calls.count("race off"), 1);
}

TEST_F(RaceCardTest, OpeningARunningRaceBringsTheRaceOffPopUpOnceAndNotOnLive) {
    http.reply("prices/0/b2", 200, priceFeed({"2/1"}));
    http.reply("streaming/race/r2", 200, status("Running"));
    http.reply("runners/lists/0/r2", 200, runnerList({"X"}));
    http.reply("hfn_r2", 200, pngStrip(1));
    card.InitiateRunnerList("runnerList", 1);
    settle();
    EXPECT_EQ(host.calls.count("race off"), 1);
    load(1, "b2", "r2", {"2/1"}, {"X"}); // its status now reads "", which takes the pop-up away
    shared.CurrentNewTopTabSelected = 7;
    http.reply("prices/0/b4", 200, priceFeed({"2/1"}));
    http.reply("streaming/race/r4", 200, status("Running"));
    http.reply("runners/lists/0/r4", 200, runnerList({"Y"}));
    http.reply("hfn_r4", 200, pngStrip(1));
    card.InitiateRunnerList("runnerList", 3);
    settle();
    EXPECT_EQ(host.calls.count("race off"), 1);
    EXPECT_FALSE(shared.RaceOffPopUpShownRaceIds.contains("r4"));
}

TEST_F(RaceCardTest, PollDoesNotRedrawUnderTheSlipReceiptOrAccountScreens) {
    // The slip itself, and the bookmaker top bar that stands over the receipt and the account screens.
    for (bool* up : {&host.slipUp, &app.account.topBarUp}) {
        load(0, "b1", "r1", {"2/1"}, {"X"});
        const int asked = http.asked("prices/0/b1");
        *up = true;
        http.reply("streaming/race/r1", 200, status("Running"));
        clock.advance(20.05);
        settle();
        EXPECT_EQ(http.asked("prices/0/b1"), asked);
        EXPECT_TRUE(card.pollArmed());
        EXPECT_FALSE(host.calls.contains("race off"));
        *up = false;
    }
}

// The card's status is watched while the slip (or a bookmaker screen) stands over it, and no longer
// once the way back to the race list has begun, nor once the card has gone for another screen.
TEST_F(RaceCardTest, PollGoesOnUnderTheSlipAndEndsWhenTheCardIsLeft) {
    load(0, "b1", "r1", {"2/1"}, {"X"});
    host.slipUp = true;
    card.DismissRaceCondPanel();
    const int asked = http.asked("streaming/race/r1");
    http.reply("streaming/race/r1", 200, status(""));
    clock.advance(20.05);
    settle();
    EXPECT_EQ(http.asked("streaming/race/r1"), asked + 1);
    EXPECT_TRUE(card.pollArmed());
    card.CancelStatusPoll();
    EXPECT_FALSE(card.pollArmed());

    load(0, "b1", "r1", {"2/1"}, {"X"});
    host.slipUp = false;
    card.DismissRaceCondPanel(); // a scene, say: nothing the card comes back from
    const int before = http.asked("streaming/race/r1");
    clock.advance(20.05);
    settle();
    EXPECT_EQ(http.asked("streaming/race/r1"), before);
    EXPECT_FALSE(card.pollArmed());
}

// A step to a race that cannot be drawn leaves the shared race where the card is, so the slip, the
// ping, the paddock and the scenes still name the race on screen.
TEST_F(RaceCardTest, FailedStepLeavesTheSharedRaceOnTheCard) {
    load(0, "b1", "r1", {"2/1", "3/1"}, {"Old1", "Old2"});
    QSignalSpy moved(&shared.openRace(), &OpenRaceStore::changed);
    http.reply("prices/0/b2", 200, priceFeed({"9/1"}));
    http.reply("streaming/race/r2", 200, status(""));
    http.reply("runners/lists/0/r2", 200, runnerList({"New"}));
    http.fail("hfn_r2");
    card.OnRunnerRightBtnClicked();
    settle();
    EXPECT_TRUE(host.calls.contains("no internet 1"));
    EXPECT_EQ(card.race().raceId, "r1");
    EXPECT_EQ(shared.m_RaceCondJsIndex(), 0);
    EXPECT_EQ(app.context->runners().GetDataCount(), 2);

    // Fresh prices for the race on the card are no change of race.
    http.reply("prices/0/b1", 200, priceFeed({"5/2", "3/1"}));
    http.reply("streaming/race/r1", 200, status(""));
    card.GetPricesFromZelko("pricesOnly");
    settle();
    EXPECT_EQ(moved.count(), 0);

    load(1, "b2", "r2", {"4/1"}, {"New"});
    EXPECT_EQ(shared.m_RaceCondJsIndex(), 1);
    EXPECT_EQ(shared.openRace().raceId(), "r2");
    EXPECT_EQ(moved.count(), 1);
}

// A price tap takes the card down under the slip; back from the slip (or its receipt) draws it again
// with fresh prices, and that draw closes the screens over it. A refresh of the shown card does not.
TEST_F(RaceCardTest, DrawnAgainAfterASlipTheCardClosesTheScreensOverIt) {
    load(0, "b1", "r1", {"2/1"}, {"X"});
    EXPECT_EQ(host.calls.count("dismiss under"), 1);
    card.DismissRaceCondPanel();
    EXPECT_FALSE(card.shown());
    for (const bool shownBefore : {false, true}) {
        SCOPED_TRACE(shownBefore);
        host.calls.clear();
        http.reply("prices/0/b1", 200, priceFeed({"5/2"}));
        http.reply("streaming/race/r1", 200, status(""));
        http.reply("runners/lists/0/r1", 200, runnerList({"X"}));
        http.reply("hfn_r1", 200, pngStrip(1));
        card.GetPricesFromZelko("pricesOnly");
        settle();
        EXPECT_TRUE(card.shown());
        EXPECT_EQ(card.race().prices.front().odds, "5/2");
        EXPECT_EQ(host.calls.count("dismiss under"), shownBefore ? 0 : 1);
    }
}

// The card's and the result's sign-in and account buttons follow the session as it is signed in and
// out, each announced once; a sign-in again with the same token changes nothing.
TEST_F(RaceCardTest, SignInAndOutTurnTheAccountButtons) {
    load(0, "b1", "r1", {"2/1"}, {"X"});
    ASSERT_TRUE(card.accountButton());
    Announced onCard(&card), onResult(&result);
    shared.sessionStore().signIn("t", "s", "punter");
    EXPECT_FALSE(card.accountButton());
    EXPECT_TRUE(card.myAccountButton());
    EXPECT_EQ(onCard.take(), QStringList({"accountButton", "myAccountButton"}));
    EXPECT_EQ(onResult.take(), QStringList({"signInButton", "myAccountButton"}));
    shared.sessionStore().signIn("t", "s", "punter");
    EXPECT_EQ(onCard.take(), QStringList());
    shared.ZelkoLogOutClearing();
    EXPECT_TRUE(card.accountButton());
    EXPECT_EQ(onCard.take(), QStringList({"accountButton", "myAccountButton"}));
    EXPECT_EQ(onResult.take(), QStringList({"signInButton", "myAccountButton"}));
}

TEST_F(RaceCardTest, UnreadableRunnerListTakesTheFailurePath) {
    http.reply("prices/0/b1", 200, "<oxip");
    http.reply("runners/lists/0/r1", 200, "{\"runners\": [");
    auto tap = busy.hold();
    card.InitiateRunnerList("runnerList", 0);
    settle();
    EXPECT_FALSE(card.shown());
    EXPECT_FALSE(busy);
    EXPECT_EQ(host.calls.mid(host.calls.size() - 2), QStringList({"no internet 1", "cover off"}));
}

TEST_F(RaceCardTest, LiveStreamStartsTwoSecondsAfterItsStillHoweverTheDownloadEnded) {
    // With a picture configured the stream waits for its download to end; without one it does not.
    for (const QString still : {"http://img/off.png", ""}) {
        shared.noRaceSimulationVideoImage = still;
        shared.CurrentNewTopTabSelected = 7;
        http.reply("prices/0/b1", 200, priceFeed({"2/1"}));
        http.reply(
            "streaming/race/r1", 200,
            R"({"hfnStatusLiveSim": "Running", "hfnLiveSimAudio": "Off", "hfnStreamHttpUrl": "http://v/s.mp4"})");
        http.reply("runners/lists/0/r1", 200, runnerList({"X"}));
        http.reply("hfn_r1", 200, pngStrip(1));
        card.InitiateRunnerList("runnerList", 0);
        settle();
        EXPECT_TRUE(card.stillShown());
        EXPECT_EQ(card.stillSource(), still);
        if (!still.isEmpty()) {
            clock.advance(5);
            EXPECT_EQ(card.videoSource(), ""); // waits for the still
            card.stillFinished();              // the view reports the end of its download, failed or not
        }
        clock.advance(1.3);
        EXPECT_EQ(card.videoSource(), "") << still.toStdString();
        clock.advance(0.8);
        EXPECT_EQ(card.videoSource(), "http://v/s.mp4") << still.toStdString();
        EXPECT_TRUE(card.videoMuted());
        EXPECT_FALSE(card.videoLoop());
        // A turn's new player resumes where the other left off; a video that goes takes its place
        // along, so a late report of its player cannot start the next one midway.
        card.setVideoPosition(12000);
        EXPECT_EQ(card.videoPosition(), 12000);
        card.DismissRaceCondPanel();
        EXPECT_EQ(card.videoPosition(), 0);
        card.setVideoPosition(500);
        EXPECT_EQ(card.videoPosition(), 0);
    }
}

TEST_F(RaceCardTest, UnofficialResultWithoutItsOwnIntervalWaitsThePollsAndEndsOnAWinner) {
    load(0, "b1", "r1", {"2/1"}, {"X"}); // poll_time 20, no resultPollFrequency
    card.PollVideoResultsAgain();
    clock.advance(19.9);
    EXPECT_EQ(http.asked("result/lists/0/r1"), 0);
    http.reply("result/lists/0/r1", 200, R"({"resultPending": "Yes", "runners": []})");
    http.reply("result/lists/0/r1", 200,
               R"({"runners": [{"position": "2nd", "horse": "B"}, {"position": "1st", "horse": "A"}]})");
    clock.advance(0.2);
    EXPECT_EQ(card.resultLabels().value(0), "Waiting for result");
    clock.advance(20);
    EXPECT_EQ(card.resultLabels(), QStringList({"UNOFFICIAL RESULT", "1st A", "2nd B", ""}));
    clock.advance(60);
    EXPECT_EQ(http.asked("result/lists/0/r1"), 2);
}

TEST_F(RaceCardTest, WatchLiveLabelTurnsEveryTwoSecondsInOneLoop) {
    EXPECT_EQ(card.simText(), "");
    card.InvokingTopMenuVisuliserAni();
    EXPECT_EQ(card.simText(), "Watch");
    clock.advance(1);
    card.InvokingTopMenuVisuliserAni(); // a second start replaces the pending turn
    EXPECT_EQ(card.simText(), "Live");
    clock.advance(1.5);
    EXPECT_EQ(card.simText(), "Live");
    clock.advance(0.6);
    EXPECT_EQ(card.simText(), "Watch");
    clock.advance(2);
    EXPECT_EQ(card.simText(), "Live");
}

TEST_F(RaceCardTest, OnlyTheFixedNamedEventsReachTheAnalyticsService) {
    load(0, "b1", "r1", {"2/1"}, {"X"});
    card.OnRunCondShrinkOrExpand(0);
    card.OnRunnerPriceBtnClicked(0);
    busy.endAny();
    card.OnNewTopTabBtnClicked(2);
    // The category events (the card's bring-in, "Bet Button") go to the hook that sends nothing.
    EXPECT_EQ(app.analytics.events(), QStringList({"Racecard - expand runner row", "Racecard - price button",
                                                   "Racecard-Trading tab"}));
}

TEST_F(RaceCardTest, TimeButtonAlwaysShowsThisRacesTexts) {
    load(0, "b1", "r1", {"2/1"}, {"X"});
    card.OnRunCondTimeBtnClicked();
    EXPECT_EQ(card.locationText(), "One");
    clock.advance(5);
    EXPECT_EQ(card.locationText(), "1m, Good, Cl4");
}

TEST_F(RaceCardTest, DismissedCardChangesNothingAsTimePasses) {
    load(0, "b1", "r1", {"2/1"}, {"X"});
    card.DismissRaceCondPanel();
    Announced announced(&card);
    clock.advance(30);
    EXPECT_EQ(announced.take(), QStringList());
}

TEST_F(RaceCardTest, ArrowsStepWithinTheCourseAndOpenAFinishedRacesResult) {
    load(0, "b1", "r1", {"2/1"}, {"X"});
    load(1, "b2", "r2", {"2/1"}, {"Y"});
    EXPECT_TRUE(card.leftArrow());
    EXPECT_TRUE(card.rightArrow());
    http.reply(
        "result/lists/0/r3", 200,
        R"({"time": "14:00", "course": "A", "title": "Three", "runners": [{"position": "1", "horse": "W"}]})");
    card.OnRunnerRightBtnClicked();
    settle();
    EXPECT_TRUE(result.shown());
    EXPECT_FALSE(card.shown());
    EXPECT_EQ(result.heldRow(), 2);
    EXPECT_EQ(shared.m_RaceCondJsIndex(), 1);        // a result is not the card's race
    EXPECT_TRUE(result.reportLandscape().isEmpty()); // a result without a report shows an empty one
    EXPECT_FALSE(card.pollArmed());
}

TEST_F(RaceCardTest, ArrowFromACardOutsideTheListInMemoryReloadsThenSteps) {
    load(1, "b2", "r2", {"2/1"}, {"Y"});
    // The next race off has left another day's list in memory, where row 1 is another race.
    ASSERT_TRUE(app.context->races().SetRacesJasonFile(
        R"({"races": [{"race_id": "n1", "course": "A"}, {"race_id": "n2", "course": "A"}]})", false, false));
    http.reply("races/lists/0/", 200, kDay);
    http.reply("result/lists/0/r3", 200, R"({"runners": [{"position": "1", "horse": "W"}]})");
    card.OnRunnerRightBtnClicked();
    clock.advance(0.005);
    EXPECT_EQ(http.asked("races/lists/0/"), 1);
    EXPECT_EQ(shared.m_RaceCondJsIndex(), 1); // unmoved until the target is known
    settle();
    EXPECT_EQ(result.heldRow(), 2);
    EXPECT_TRUE(result.shown()); // r3 has finished
}

TEST_F(RaceCardTest, RaceGoneFromTheReloadedListStepsFromItsCoursesFirstRace) {
    load(1, "b2", "r2", {"2/1"}, {"Y"});
    ASSERT_TRUE(app.context->races().SetRacesJasonFile(
        R"({"races": [{"race_id": "n1", "course": "A"}, {"race_id": "n2", "course": "A"}]})", false, false));
    // r2 is no longer in the day's list: course A now holds r1 and the finished r3.
    const QByteArray day = R"({"races": [{"race_id": "r1", "course": "A"},
      {"race_id": "r3", "course": "A", "result_data": [{"position": "1", "horse": "W"}]},
      {"race_id": "r4", "course": "B"}]})";
    http.reply("races/lists/0/", 200, day);
    card.OnRunnerLeftBtnClicked(); // nothing before the first race
    settle();
    EXPECT_EQ(shared.m_RaceCondJsIndex(), 1);
    EXPECT_FALSE(card.leftArrow());
    EXPECT_TRUE(card.rightArrow());
    EXPECT_TRUE(card.shown());

    http.reply("races/lists/0/", 200, day);
    http.reply("result/lists/0/r3", 200, R"({"runners": [{"position": "1", "horse": "W"}]})");
    card.OnRunnerRightBtnClicked();
    settle();
    EXPECT_EQ(result.heldRow(), 1);
    EXPECT_TRUE(result.shown()); // the course's second race, r3
}

// In the reloaded list the race on the card may stand on another row; the open race follows it there.
TEST_F(RaceCardTest, ReloadedListMovesTheOpenRaceWithTheCardsRace) {
    load(1, "b2", "r2", {"2/1"}, {"Y"});
    ASSERT_TRUE(app.context->races().SetRacesJasonFile(
        R"({"races": [{"race_id": "n1", "course": "A"}, {"race_id": "n2", "course": "A"}]})", false, false));
    http.reply("races/lists/0/", 200,
               R"({"races": [{"race_id": "r2", "course": "A"}, {"race_id": "r4", "course": "B"}]})");
    card.OnRunnerLeftBtnClicked(); // r2 is now its course's only race
    settle();
    EXPECT_TRUE(card.shown());
    EXPECT_EQ(card.race().raceIndex, 0);
    EXPECT_EQ(shared.m_RaceCondJsIndex(), 0);
    EXPECT_EQ(shared.openRace().raceId(), "r2");
}

TEST_F(RaceCardTest, ResultArrowKeepsTheIndexUntilTheNewResultArrives) {
    http.reply("result/lists/0/r3", 200, R"({"runners": [], "report": "A\n\nB\nC"})");
    result.DownloadFullResult("r3", 2);
    settle();
    EXPECT_EQ(result.reportLandscape(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(result.reportPortrait(), QStringList({"A", "B\nC"}));
    EXPECT_FALSE(result.leftArrow()); // r2 has no result
    result.OnResultLeftBtnClicked();
    EXPECT_EQ(result.heldRow(), 2);
    EXPECT_TRUE(result.shown());
}

TEST_F(RaceCardTest, EndedSessionWithNothingSavedKeepsTheResult) {
    http.reply("result/lists/0/r3", 200, R"({"runners": []})");
    result.DownloadFullResult("r3", 2);
    settle();
    shared.sessionStore().signIn("t", shared.Token_Signature,
                                 shared.Username); // a session is held, and the check finds it ended
    host.session = false;
    result.OnFullResultMyAccBtnClicked();
    EXPECT_TRUE(result.shown());
}

TEST_F(RaceCardTest, FullResultAccountButtonsOpenTheBookmakerUnderMyAccountWithTheWayBack) {
    struct Case {
        const char* name;
        bool myAccount;
        const char* token;
        const char* saved;
        QStringList calls;
    };
    const Case cases[] = {
        {"sign-in button", false, "", "null", {"top 14 MY ACCOUNT green", "sign-in panel"}},
        {"valid session", true, "t", "null", {"top 14 MY ACCOUNT green", "account panel"}},
        // Routed after the sign-in to the account panel, not to a price an earlier tap kept.
        {"saved credentials", true, "", "sam", {"cover C", "from TopMyAccount", "sign in sam"}},
    };
    for (const Case& c : cases) {
        http.reply("result/lists/0/r3", 200, R"({"runners": []})");
        result.DownloadFullResult("r3", 2);
        settle();
        ASSERT_TRUE(result.shown()) << c.name;
        if (*c.token)
            shared.sessionStore().signIn(QString::fromUtf8(c.token), "s", "u");
        else
            shared.sessionStore().signOut();
        shared.ZelkoSavedUserName = shared.ZelkoSavedPassword = QString::fromUtf8(c.saved);
        shared.IsBetSlipCalledFromRaces = shared.IsZelkoTopCalledFromFullResult = false;
        host.calls.clear();
        c.myAccount ? result.OnFullResultMyAccBtnClicked() : result.OnFullResultZelkoAccBtnClicked();
        EXPECT_EQ(result.accountButtonState(), 2) << c.name; // pressed for the frame of the tap
        clock.runFrame();
        EXPECT_EQ(result.accountButtonState(), 1) << c.name;
        EXPECT_TRUE(host.calls.isEmpty()) << c.name;
        clock.runFrame();
        EXPECT_FALSE(result.shown()) << c.name;
        EXPECT_EQ(host.calls, c.calls) << c.name;
        EXPECT_TRUE(shared.IsBetSlipCalledFromRaces) << c.name;
        EXPECT_TRUE(shared.IsZelkoTopCalledFromFullResult) << c.name;
    }
}

} // namespace
} // namespace hn::test
