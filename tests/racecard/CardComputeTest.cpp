// The card and the rating model's panels over one model, wired as the app wires them.
#include "Fakes.h"

#include "formmodel/ComputeFeature.h"
#include "racecard/RaceCardFeature.h"

#include <gtest/gtest.h>

namespace hn::test {
namespace {

using hoofnote::formmodel::ComputeFeature;
using hoofnote::formmodel::RaceKey;

// Race r1 sits at row 0 of the day. Its race_id and bm_race_id are the keys the scripted replies
// answer to, and its race_date together with r1 makes up the RaceKey expected below.
const char* kDay = R"({"currentTimestamp": "28 Dec 2026 13:05", "races": [
  {"race_id": "r1", "bm_race_id": "b1", "course": "A", "time": "13:00", "title": "One",
   "race_date": "28 Dec 2026", "distance_rounded": "1m", "going": "Good", "quality": "4"}]})";

// Four runners with a usable "compute" list, so that the model ranks them and makes a forecast.
QByteArray runnerList() {
    // The two lists are joined by runner_id, u1 to u4. Ratings fall by five, 95, 90, 85, 80, and
    // all the other factors are equal, so the rating alone tells the runners apart.
    QByteArray runners, compute;
    for (int i = 1; i <= 4; ++i) {
        const QByteArray n = QByteArray::number(i), sep = i > 1 ? "," : "";
        runners += sep + R"({"runner_id": "u)" + n + R"(", "number": ")" + n + R"(", "horse_name": "H)" + n +
                   R"(", "bm_outcome_id": ")" + n + R"("})";
        compute +=
            sep + R"({"runner_id": "u)" + n + R"(", "rating": ")" + QByteArray::number(100 - 5 * i) +
            R"(", "form": "1", "fitness": "0", "potential": "0", "attitude": "0", "settle": "0",)" +
            R"( "going": "0", "distance": "0", "course": "0", "draw": "0", "jockey": "0", "trainer": "0"})";
    }
    return R"({"minorType": "F", "hcap": "N", "runners": [)" + runners + R"(], "compute": [)" + compute +
           "]}";
}

class CardComputeTest : public ::testing::Test {
  protected:
    // The checks here are EXPECT because ASSERT returns from its function, which a constructor
    // does not allow.
    CardComputeTest() {
        QString error;
        EXPECT_TRUE(compute.InitiateComputeData(&error)) << error.toStdString();
        EXPECT_TRUE(app.context->races().SetRacesJasonFile(kDay, false, false));
        // As the app's wiring does: the card hands its races to the panels' presenter, whose back
        // button reaches the card through its port.
        feature.setCompute(&compute.presenter());
        compute.presenter().setRaceCard(&feature);
    }

    // Kept apart from the list and the strip because tests script these two again just before the
    // card comes back or redraws. An empty oxip reads as a feed without prices.
    void scriptPrices() {
        http.reply("prices/0/b1", 200, "<oxip/>");
        http.reply("streaming/race/r1", 200, R"({"hfnStatusLiveSim": "", "poll_time": "20"})");
    }
    // Every reply is scripted before the card asks for it, and the strip is drawn for the same
    // four runners as the list.
    void open() {
        scriptPrices();
        http.reply("runners/lists/0/r1", 200, runnerList());
        http.reply("hfn_r1", 200, pngStrip(4));
        feature.card().InitiateRunnerList("runnerList", 0);
        settle();
    }
    // Moves the clock on by 0.6 in sixty small steps, so that work which resumes on one step and
    // then waits for a later one gets its turn.
    void settle() {
        for (int i = 0; i < 60; ++i)
            clock.advance(0.01);
    }

    // The order of these members matters: each is built from references to ones above it, and
    // shared, card and panel only point into objects already built.
    Clock clock;
    Activity activity;
    hn::testing::KeyedHttp http{clock};
    hn::testing::MemoryPreferences prefs;
    CardApp app{clock, activity, http, &prefs};
    SingletonDataClass& shared = app.context->data();
    ComputeFeature compute{clock, activity, shared, prefs};
    RaceCardFeature feature{*app.context, app.screens};
    RaceCardPresenter& card = feature.card();
    hoofnote::formmodel::ComputePresenter& panel = compute.presenter();
};

TEST_F(CardComputeTest, CardFiguresComeFromTheModelThePanelsShow) {
    prefs.values[QStringLiteral("CardPreference")] = QStringLiteral("TrueOddsToggle");
    open();
    ASSERT_TRUE(card.shown());
    EXPECT_EQ(panel.model().HeldRace(), (RaceKey{"28 Dec 2026", "r1"}));
    EXPECT_EQ(panel.raceFacts().value(QStringLiteral("RaceName")).toString(), QStringLiteral("One"));
    ASSERT_EQ(card.runners()->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        // The model knows runners by id, not by row, so the row's zero-based runnerIndex is turned
        // back into one: index 2 gives u3, the runner rated 85.
        const int index = card.runners()->get(row, "runnerIndex").toInt();
        const std::string id = "u" + std::to_string(index + 1);
        const QString figure = card.runners()->get(row, "figure").toString();
        // Checked before the comparison, which would also pass if both sides had nothing but a
        // dash to show.
        EXPECT_NE(figure, QStringLiteral("-")) << id;
        EXPECT_EQ(figure.toStdString(), panel.model().GetTrueOdds(id)) << id;
    }
}

TEST_F(CardComputeTest, ComputeTabHoldsTheBusyFlagUntilTheCardReturnsAndSaves) {
    open();
    card.OnNewTopTabBtnClicked(5);
    EXPECT_TRUE(panel.shown());
    EXPECT_TRUE(panel.computeView());
    EXPECT_FALSE(card.shown());
    EXPECT_TRUE(shared.EventTriggered); // the card's other taps wait while the panel is up
    settle();
    EXPECT_TRUE(shared.EventTriggered);
    EXPECT_EQ(prefs.values.count(QStringLiteral("ComputeSave")), 0u);

    // Coming back makes the card fetch again, so the answers must be in place before the back
    // button is pressed.
    scriptPrices();
    panel.OnComputeBackBtnPress();
    // The flag drops within the button press itself, while the panel stays up until the clock has
    // run.
    EXPECT_FALSE(shared.EventTriggered);
    EXPECT_TRUE(panel.shown()); // until the card has come back
    settle();
    EXPECT_TRUE(card.shown());
    EXPECT_FALSE(panel.shown());
    EXPECT_FALSE(panel.spinnerShown());
    EXPECT_EQ(card.currentTab(), 0);
    EXPECT_TRUE(prefs.values[QStringLiteral("ComputeSave")].contains(QStringLiteral("r1")));

    // The card takes taps again now that the flag is down, and tab 1 brings up the same panel with
    // its other view.
    card.OnNewTopTabBtnClicked(1);
    EXPECT_TRUE(panel.shown());
    EXPECT_FALSE(panel.computeView());
}

TEST_F(CardComputeTest, StatusRedrawOverThePanelSavesBeforeItGoes) {
    open();
    card.OnNewTopTabBtnClicked(5);
    scriptPrices();
    // No back button is pressed here: the redraw alone must take the panel down, free the flag and
    // write the save.
    card.GetPricesFromZelko("pricesOnly");
    settle();
    EXPECT_TRUE(card.shown());
    EXPECT_FALSE(panel.shown());
    EXPECT_FALSE(shared.EventTriggered);
    EXPECT_TRUE(prefs.values[QStringLiteral("ComputeSave")].contains(QStringLiteral("r1")));
}

} // namespace
} // namespace hn::test
