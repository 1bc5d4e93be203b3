/*
 * Drives the paddock presenter from opening to closing against a fake clock, scripted HTTP replies
 * and a host that records its calls. open() loads a race and its runners and asks for the panel;
 * after that nothing timed moves until run() steps the frames. A page goes from Empty through
 * Filling to Filled, which it reaches once its photo request has an outcome. Two guards are
 * followed throughout: the busy flag, held during opening and price taps, and
 * IsPaddockNextBtnClicked, the latch that blocks the arrows while a page is being reached and
 * filled.
 */
#include "../racecard/Fakes.h"

#include "paddock/PaddockPresenter.h"

#include "core/SingletonDataClass.h"
#include "data/RacesJS.h"

#include <gtest/gtest.h>

namespace hn::test {
namespace {

// The race id is part of the photo's name: r1 and runner u2 give p_r1_u2.jpg.
const char* kDay = R"({"races": [{"race_id": "r1", "bm_race_id": "b1", "course": "A", "time": "13:00"}]})";

// Neighbouring runners get different colours, so a page showing the wrong runner's silks is
// noticed.
const char* const kBodies[] = {"C8102E", "1D4F91", "F2C500"};

// Runner ids count from 1 and pages from 0, so page 0 shows u1. Each runner has two factor rows
// and two past runs, and no price.
QByteArray runners(int count) {
    QByteArray json = R"({"runners": [)";
    // Each arg() replaces the lowest-numbered marker left, wherever it occurs, so the calls must
    // stay in the order comma, number, colour. The comma is empty for the first runner, which
    // keeps the list valid JSON.
    for (int i = 0; i < count; ++i)
        json +=
            QStringLiteral(
                R"(%1{"runner_id": "u%2", "number": "%2", "horse_name": "H%2", "chance": "Selection", "body_colour": "%3",
            "bm_outcome_id": "%2", "starRating": "3.5", "horse_size_desc": "big", "horse_athleticism_desc": "",
            "runnerPositiveNegative": [{"fn": "Going", "fsc": "likes it", "fc": "47750f", "fv": "2.5"},
                                       {"fn": "Draw", "fsc": "wide", "fc": "C8102E", "fv": "-7"}],
            "runnerVibes": [], "technicalStuff": [{"tsh": "Sire", "tsd": "Calloway"}],
            "runnerPerformances": [{"date": "1 Dec", "performance": "3rd, beaten 2", "course": "Harrowby",
                                    "rating_colour": "47750f", "insight": "Ran on"},
                                   {"date": "2 Nov", "performance": "pu", "course": "Ely", "insight": "Pulled up"}]})")
                .arg(i ? "," : "")
                .arg(i + 1)
                .arg(kBodies[i % 3])
                .toUtf8();
    return json + "]}";
}

// Any picture the loader can decode serves as a photo.
QByteArray photo() {
    return pngStrip(1);
}

// Calls are kept as short strings in the order they come, so a test can look for one or count
// repeats.
struct FakeHost : PaddockHost {
    QStringList calls;
    void setTopBar(int no, const QString& heading, const QString&) override {
        calls << QStringLiteral("bar %1 %2").arg(no).arg(heading);
    }
    void unsetTopBar() override { calls << "bar off"; }
    void dismissScreensUnderPaddock() override { calls << "dismiss under"; }
    void dismissLoadingCovers() override { calls << "cover off"; }
    void analytics(const QString& category, const QString& label) override {
        calls << category + "/" + label;
    }
    bool locationFailed() const override { return false; }
    void showLocationDialog() override {}
    Task<void> OnRunPriceBtnClickedCoroutine(QString horse, QString odds, QString) override {
        calls << "slip " + horse + " " + odds;
        co_return;
    }
    void sendUsagePing(const QString& page, const QString&, const QString&, const QString&) override {
        calls << "ping " + page;
    }
    // The key comes back inside the address, so a page's photo field tells which picture was
    // stored for it.
    QString putPicture(const QString& key, const QImage&) override { return "image://test/" + key; }
    void removePicture(const QString&) override {}
};

class PaddockTest : public ::testing::Test {
  protected:
    // The data and the photo address must be in place before the panel is asked for. No frame is
    // run here, so a test can look at the states in between.
    void open(int count, int chosen) {
        EXPECT_TRUE(app.context->races().SetRacesJasonFile(kDay, false, false));
        EXPECT_TRUE(app.context->runners().SetRunnerJSON(runners(count)));
        shared.PaddockURL = "http://sb/web/b2b/img/Paddock/p_";
        paddock.BringInPaddockPanel(chosen, busy.hold());
    }
    // Runs `frames` frames of a sixtieth of a second each.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame runs, so work due within this sixtieth is done in
            // it. 30 frames make half a second.
            clock.advance(1.0 / 60);
            clock.runFrame();
        }
    }
    int state(int page) { return paddock.pageState(page); }

    // The order matters: members are built from top to bottom and each uses those above it. The
    // presenter comes last, so it is destroyed first, while its host and context still exist.
    Clock clock;
    Activity activity;
    hn::testing::KeyedHttp http{clock};
    CardApp app{clock, activity, http};
    SingletonDataClass& shared = app.context->data();
    BusyFlag& busy = shared.EventTriggered;
    FakeHost host;
    PaddockPresenter paddock{*app.context, host};
};

TEST_F(PaddockTest, OpensOnTheChosenRunnerOnceItsPhotoHasCome) {
    // Replies are set up before the panel opens, so that the photo request finds its answer.
    http.reply("p_r1_u2.jpg", 200, photo());
    open(3, 1);
    run(2);
    // Filling: the two factor rows come one per frame, then the photo is asked for.
    EXPECT_EQ(state(1), PaddockPresenter::Filling);
    EXPECT_FALSE(paddock.shown());
    run(3);
    EXPECT_EQ(http.asked("p_r1_u2.jpg"), 1);
    // The bound of 30 frames ends the wait if the panel never shows; the checks below then fail.
    for (int i = 0; i < 30 && !paddock.shown(); ++i)
        run(1);
    EXPECT_EQ(state(1), PaddockPresenter::Filled);
    // Opening fills the chosen page alone; the neighbours wait until they are visited.
    EXPECT_EQ(state(0), PaddockPresenter::Empty);
    EXPECT_EQ(state(2), PaddockPresenter::Empty);
    EXPECT_EQ(paddock.pages()->get(1, "photo").toString(), "image://test/paddock/1");
    EXPECT_EQ(paddock.pages()->get(1, "factors").toList().size(), 2);
    EXPECT_TRUE(paddock.shown());
    EXPECT_TRUE(paddock.leftArrow());
    EXPECT_TRUE(paddock.rightArrow());
    EXPECT_EQ(paddock.currentPage(), 1);
    EXPECT_TRUE(host.calls.contains("dismiss under"));
    EXPECT_TRUE(host.calls.contains("cover off"));
    // The top bar is set twice in the course of one opening.
    EXPECT_EQ(host.calls.count("bar 0 DETAILS"), 2);
    // The busy flag and the present flags wait for the end of the bring-in.
    EXPECT_TRUE(busy);
    EXPECT_FALSE(paddock.IsPaddockPanelPresent());
    // A third of a second is enough for the bring-in to end.
    run(20);
    EXPECT_FALSE(busy);
    EXPECT_TRUE(paddock.IsPaddockPanelPresent());
    EXPECT_TRUE(shared.IsPaddockPanelPresent);
    // Asked again while it is open: nothing more comes of that tap, and the screen stays tappable.
    paddock.BringInPaddockPanel(0, busy.hold());
    // The second request's hold has to be let go as well, or the flag would stay set with nothing
    // left to clear it.
    EXPECT_FALSE(busy);
    EXPECT_EQ(paddock.currentPage(), 1);
}

TEST_F(PaddockTest, PhotoWithoutAResponseShowsThePlaceholderAndFinishesTheOpen) {
    http.fail("p_r1_u1.jpg");
    open(2, 0);
    run(60);
    EXPECT_EQ(state(0), PaddockPresenter::Filled);
    // An empty address stands for the placeholder, and photoLoading has to end too, though no
    // picture came.
    EXPECT_EQ(paddock.pages()->get(0, "photo").toString(), "");
    EXPECT_FALSE(paddock.pages()->get(0, "photoLoading").toBool());
    EXPECT_TRUE(paddock.IsPaddockPanelPresent());
    EXPECT_FALSE(busy);
    EXPECT_TRUE(host.calls.contains("cover off"));
    // A page first reached by the arrows fills the same way, and frees the arrows.
    http.fail("p_r1_u2.jpg");
    paddock.OnPaddockScrollRightBtnClicked();
    // 40 frames are two thirds of a second: the half second before the fill starts, and time for
    // the fill itself.
    run(40);
    EXPECT_EQ(state(1), PaddockPresenter::Filled);
    EXPECT_FALSE(shared.IsPaddockNextBtnClicked);
}

// Without a photo the page draws its runner in its own silks, not in a neighbour's.
TEST_F(PaddockTest, EachPageCarriesItsOwnRunnersLookForTheFigure) {
    http.fail("p_r1_u2.jpg");
    http.fail("p_r1_u3.jpg");
    open(3, 1);
    run(60);
    paddock.OnPaddockScrollRightBtnClicked();
    run(60);
    // Page 1 is filled by the opening and page 2 by the arrow, so both ways of filling are
    // covered.
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        ASSERT_EQ(state(page), PaddockPresenter::Filled);
        EXPECT_EQ(paddock.pages()->get(page, "look").toMap().value("body_colour"), kBodies[page]);
    }
}

TEST_F(PaddockTest, ArrowFillsANewPageHalfASecondAfterItsScrollAndHoldsTheLatchTillThePhoto) {
    http.reply("p_r1_u1.jpg", 200, photo());
    open(3, 0);
    run(60);
    ASSERT_TRUE(paddock.IsPaddockPanelPresent());
    EXPECT_FALSE(paddock.leftArrow());
    EXPECT_TRUE(paddock.rightArrow());

    paddock.OnPaddockScrollRightBtnClicked();
    EXPECT_TRUE(shared.IsPaddockNextBtnClicked);
    run(2); // two frame ends, then the scroll
    EXPECT_EQ(paddock.currentPage(), 1);
    EXPECT_DOUBLE_EQ(paddock.scrollSeconds(), PaddockPresenter::kRightScroll);
    EXPECT_TRUE(paddock.leftArrow());
    EXPECT_TRUE(paddock.rightArrow());
    // 25 frames are about 0.42 s after the scroll; the 10 more below bring it to about 0.58 s,
    // past the half second.
    run(25); // not yet half a second
    EXPECT_EQ(state(1), PaddockPresenter::Empty);
    paddock.OnPaddockScrollRightBtnClicked(); // ignored while the latch holds
    run(10);
    EXPECT_EQ(state(1), PaddockPresenter::Filling);
    // The photo request stays unanswered: the latch stays with it.
    run(60);
    // Had the second tap been taken or stored up, the panel would now be on page 2.
    EXPECT_EQ(paddock.currentPage(), 1);
    EXPECT_TRUE(shared.IsPaddockNextBtnClicked);

    // Closing ends the fill with the pages.
    paddock.DismissPaddockPanel();
    run(30);
    EXPECT_FALSE(shared.IsPaddockPanelPresent);
    // The pages go although the photo request was never answered, so closing must not wait for it.
    EXPECT_EQ(paddock.pages()->rowCount(), 0);
}

TEST_F(PaddockTest, ReturningToAFilledPageReleasesTheLatchAtOnce) {
    http.reply("p_r1_u3.jpg", 200, photo());
    http.reply("p_r1_u2.jpg", 200, photo());
    open(3, 2);
    run(60);
    EXPECT_TRUE(paddock.leftArrow());
    // Page 2 is the last of three, so there is nothing to the right.
    EXPECT_FALSE(paddock.rightArrow());
    paddock.OnPaddockScrollLeftBtnClicked();
    run(40);
    EXPECT_DOUBLE_EQ(paddock.scrollSeconds(), PaddockPresenter::kLeftScroll);
    EXPECT_EQ(state(1), PaddockPresenter::Filled);
    paddock.OnPaddockScrollRightBtnClicked();
    run(2);
    EXPECT_EQ(paddock.currentPage(), 2);
    // Two frames are enough here: a filled page has neither the half-second wait nor a photo to
    // wait for.
    EXPECT_FALSE(shared.IsPaddockNextBtnClicked);
    EXPECT_FALSE(paddock.rightArrow());
    // The photo from the opening is kept; coming back does not ask for it again.
    EXPECT_EQ(http.asked("p_r1_u3.jpg"), 1);
}

TEST_F(PaddockTest, DragFillsThePageAndSetsTheArrowsAsATapDoes) {
    http.reply("p_r1_u1.jpg", 200, photo());
    http.reply("p_r1_u3.jpg", 200, photo());
    open(3, 0);
    run(60);
    paddock.OnPaddockPageDragged(2);
    // No frame has run since the drag: the pages have already moved under the finger, so the page
    // and arrows change at once, unlike after a tap.
    EXPECT_EQ(paddock.currentPage(), 2);
    EXPECT_TRUE(paddock.leftArrow());
    EXPECT_FALSE(paddock.rightArrow());
    EXPECT_TRUE(paddock.paging());
    run(40);
    EXPECT_EQ(state(2), PaddockPresenter::Filled);
    EXPECT_FALSE(paddock.paging());
    // The drag went from page 0 to page 2, and the page passed over is not filled.
    EXPECT_EQ(state(1), PaddockPresenter::Empty);
}

TEST_F(PaddockTest, ARefusedDragSendsThePagesBackToTheHeldPage) {
    http.reply("p_r1_u1.jpg", 200, photo());
    open(3, 0);
    run(60);
    int held = 0;
    QObject::connect(&paddock, &PaddockPresenter::pageHeld, [&] { ++held; });
    paddock.OnPaddockPageDragged(7); // past the last page
    paddock.OnPaddockPageDragged(0); // the page it is on
    // Each refusal has to be signalled, even for the page already shown, since the view may have
    // moved and must be told to go back.
    EXPECT_EQ(held, 2);
    EXPECT_EQ(paddock.currentPage(), 0);
}

TEST_F(PaddockTest, OneRunnerRaceOpensWithTheFirstPageArrowsAndARightTapChangesNothing) {
    http.reply("p_r1_u1.jpg", 200, photo());
    open(1, 0);
    run(60);
    EXPECT_FALSE(paddock.leftArrow());
    EXPECT_TRUE(paddock.rightArrow());
    paddock.OnPaddockScrollRightBtnClicked();
    run(10);
    EXPECT_EQ(paddock.currentPage(), 0);
    // The latch has to be freed although no page was reached, or the arrows would stay blocked.
    EXPECT_FALSE(shared.IsPaddockNextBtnClicked);
    EXPECT_EQ(state(0), PaddockPresenter::Filled);
}

TEST_F(PaddockTest, PerformanceRowsOpenAndCloseAndAPriceTapGoesToTheSlipOnce) {
    http.reply("p_r1_u1.jpg", 200, photo());
    open(2, 0);
    run(60);
    // Reads the row anew each time, since a tap changes the page's data and an earlier copy would
    // be out of date.
    auto expanded = [&](int row) {
        return paddock.pages()->get(0, "performances").toList()[row].toMap().value("expanded").toBool();
    };
    EXPECT_TRUE(expanded(0));
    EXPECT_FALSE(expanded(1));
    paddock.OnPaddockPeforBtnClicked(0, 1);
    // Rows open independently: opening the second leaves the first as it was.
    EXPECT_TRUE(expanded(0));
    EXPECT_TRUE(expanded(1));
    EXPECT_TRUE(host.calls.contains("Paddock/Past Performance Button"));
    paddock.OnPaddockPeforBtnClicked(0, 0);
    EXPECT_FALSE(expanded(0));

    // No price record: "-" and the tap does nothing.
    EXPECT_EQ(paddock.pages()->get(0, "price").toString(), "-");
    paddock.OnPaddockPriceBtnClicked(0);
    EXPECT_FALSE(busy);
    EXPECT_FALSE(host.calls.join(",").contains("slip"));

    // The runners carry no price record, so a price is put straight into the page's row: copied,
    // changed and put back whole.
    paddock.pages()->replace(0, [&] {
        QVariantMap row = paddock.pages()->at(0);
        row["price"] = "9/2";
        return row;
    }());
    paddock.OnPaddockPriceBtnClicked(0);
    // The first tap already holds the busy flag, so this one is dropped before any frame runs.
    paddock.OnPaddockPriceBtnClicked(0);
    run(3);
    EXPECT_EQ(host.calls.count("slip H1 9/2"), 1);
    EXPECT_EQ(host.calls.count("ping Paddock"), 1);
    EXPECT_FALSE(shared.IsZelkoInterfacesCalledByRunners);
    EXPECT_TRUE(busy); // the slip clears it when it has come in
}

} // namespace
} // namespace hn::test
