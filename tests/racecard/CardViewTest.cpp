// The card's view over a loaded card: a card closed while its list still builds the rows below the
// screen leaves the list nothing to cancel and says nothing, and the next card shows its own rows.
#include "Fakes.h"

#include "racecard/FullResultPresenter.h"
#include "racecard/RaceCardPresenter.h"
#include "support/ViewHarness.h"

#include <QQmlIncubationController>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_RaceCardPlugin)

namespace hn::test {
namespace {

const char* kDay = R"({"races": [
  {"race_id": "r1", "bm_race_id": "b1", "course": "A", "time": "13:00", "title": "One"},
  {"race_id": "r2", "bm_race_id": "b2", "course": "A", "time": "13:30", "title": "Two"}]})";

const QByteArray kCard = R"(
import QtQuick
import QtQuick.Window
import Hoofnote.RaceCard
Window {
    id: window
    required property RaceCardPresenter card
    width: 390; height: 844; visible: true
    RaceCardView { anchors.fill: parent; presenter: window.card }
}
)";

// Holds back the rows that a list builds ahead of the screen, as a busy frame leaves them waiting.
struct HeldIncubation : QQmlIncubationController {};

class CardView : public hn::testing::WindowTest {
  protected:
    CardView() {
        EXPECT_TRUE(app.context->races().SetRacesJasonFile(kDay, false, false));
        card.setFullResult(&result);
        result.setCard(&card);
        engine.setIncubationController(&held);
    }
    void load(int row, const char* race, const char* bm, int runners) {
        QStringList odds, names;
        for (int i = 0; i < runners; ++i)
            odds << QStringLiteral("%1/1").arg(i + 2), names << QStringLiteral("Runner %1").arg(i + 1);
        http.reply(QStringLiteral("prices/0/") + bm, 200, priceFeed(odds));
        http.reply(QStringLiteral("streaming/race/") + race, 200, status(""));
        http.reply(QStringLiteral("runners/lists/0/") + race, 200, runnerList(names));
        http.reply(QStringLiteral("hfn_") + race, 200, pngStrip(runners));
        card.InitiateRunnerList("runnerList", row);
        for (int i = 0; i < 60; ++i)
            clock.advance(0.01);
        ASSERT_TRUE(card.shown());
        // The list asks for the rows below the screen a short pause after it has drawn.
        QTest::qWait(300);
    }
    int listed() const {
        return window->findChild<QObject*>(QStringLiteral("RaceCondRunScroll"))->property("count").toInt();
    }

    HeldIncubation held;
    Clock clock;
    Activity activity;
    hn::testing::KeyedHttp http{clock};
    CardApp app{clock, activity, http};
    RaceCardPresenter card{app.services};
    FullResultPresenter result{app.services};
};

TEST_F(CardView, ClosedWhileItsListBuildsRowsBelowTheScreen) {
    ASSERT_NE(open(kCard, {{"card", QVariant::fromValue<QObject*>(&card)}}), nullptr);
    load(0, "r1", "b1", 16);
    ASSERT_GT(held.incubatingObjectCount(), 0) << "no row waits to be built";

    card.DismissRaceCondPanel();
    held.incubateFor(1000);
    QTest::qWait(20);
    EXPECT_EQ(listed(), 0);
    hn::testing::expectNoWarnings();

    load(1, "r2", "b2", 5);
    held.incubateFor(1000);
    EXPECT_EQ(listed(), 5);
}

} // namespace
} // namespace hn::test

int main(int argc, char** argv) {
    return hn::testing::runWindowTests(argc, argv);
}
