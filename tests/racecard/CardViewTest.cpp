// The card's view over a loaded card: a card closed while its list still builds the rows below the
// screen leaves the list nothing to cancel and says nothing, and the next card shows its own rows.
// The trading report's graph keeps its room in every strip the card gives it.
#include "Fakes.h"

#include "racecard/BettingPanels.h"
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

const QByteArray kTrading = R"(
import QtQuick
import QtQuick.Window
import Hoofnote.RaceCard
Window {
    id: window
    required property BettingPanels panels
    required property int panelWidth
    required property int panelHeight
    width: panelWidth; height: panelHeight; visible: true
    TradingReportPanel { anchors.fill: parent; panels: window.panels }
}
)";

// Every item under `item` of that object name, as drawn: a repeater's rows are not its QObject children.
void itemsNamed(QQuickItem* item, const QString& name, QList<QQuickItem*>& out) {
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name) out << child;
        itemsNamed(child, name, out);
    }
}

class TradingView : public hn::testing::WindowTest {
  protected:
    Clock clock;
    Activity activity;
    BettingPanels panels{clock, activity};
};

// Six runners with long names: beside them the graph still takes a third of the strip, the names
// elide short of the scale's figures, and the scale's title stands inside the panel.
TEST_F(TradingView, GraphKeepsItsRoomBesideLongNames) {
    QByteArray entries;
    for (int i = 0; i < 6; ++i)
        entries += QStringLiteral(R"(%1{"horse_name": "Kettering Vane Lass %2", "trading_colour": "66A518",
            "probability_0": "0.%3", "probability_6": "0.1"})")
                       .arg(i ? "," : "")
                       .arg(i)
                       .arg(20 + i)
                       .toUtf8();
    panels.ReadFile(json::parse(QByteArray("{\"runners_trading_report\": [" + entries + "]}")).value);
    ASSERT_TRUE(panels.InitiateBettingPanel(QStringLiteral("TradingReport")));
    clock.runFrame();
    struct Strip {
        int width, height;
        const char* what;
    };
    // The turned card's column on a phone of the common shape and on a squarer one; upright.
    for (const Strip s :
         {Strip{319, 216, "turned"}, Strip{319, 286, "turned, squarer"}, Strip{390, 219, "upright"}}) {
        SCOPED_TRACE(s.what);
        ASSERT_NE(open(kTrading, {{"panels", QVariant::fromValue<QObject*>(&panels)},
                                  {"panelWidth", s.width},
                                  {"panelHeight", s.height}}),
                  nullptr);
        QTest::qWait(20);
        auto* graph = window->findChild<QQuickItem*>(QStringLiteral("GraphLines"));
        auto* top = window->findChild<QQuickItem*>(QStringLiteral("LegendTop"));
        auto* unit = window->findChild<QQuickItem*>(QStringLiteral("GraphUnit"));
        ASSERT_TRUE(graph && top && unit);
        EXPECT_GE(graph->width(), s.width / 3.0);
        const double figures = top->mapToScene(QPointF(0, 0)).x();
        QList<QQuickItem*> swatches;
        itemsNamed(window->contentItem(), QStringLiteral("RunnerSwatch"), swatches);
        EXPECT_EQ(swatches.size(), 6);
        for (QQuickItem* swatch : swatches) {
            QQuickItem* name = swatch->parentItem();
            EXPECT_LE(name->mapToScene(QPointF(name->width(), 0)).x(), figures);
        }
        const QRectF title = unit->mapRectToScene(QRectF(0, 0, unit->width(), unit->height()));
        EXPECT_TRUE(QRectF(0, 0, s.width, s.height).contains(title)) << title.x() << "," << title.y();
        window.reset();
    }
}

} // namespace
} // namespace hn::test

int main(int argc, char** argv) {
    return hn::testing::runWindowTests(argc, argv);
}
