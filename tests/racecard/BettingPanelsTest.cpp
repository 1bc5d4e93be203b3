#include "racecard/BettingPanels.h"

#include <QColor>

#include <gtest/gtest.h>

namespace hn {
namespace {

json::Value doc(const char* text) {
    return json::parse(text).value;
}

// As the card does: the panel in place goes, the new one is asked for and built at the next frame.
bool bring(BettingPanels& panels, Clock& clock, const QString& name) {
    panels.DismissBettingPanels();
    if (!panels.InitiateBettingPanel(name)) return false;
    clock.runFrame();
    return true;
}

struct Fixture {
    Clock clock;
    Activity activity;
    BettingPanels panels{clock, activity};

    // Moving, as tools that wait for the app to settle see it: work pending, a frame asked for or a
    // one-shot wait to come. A panel standing still, even one whose legend pages, has none of these.
    bool moving() const {
        return activity.pending() > 0 || clock.wantsFrame() || clock.nextOneShotDueIn() >= 0;
    }
};

QByteArray pieEntries(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral(R"(%1{"horse_name": "H%2", "tip_colour": "FF0000", "no_of_tips": 1})")
                    .arg(i ? "," : "")
                    .arg(i)
                    .toUtf8();
    return text;
}

// The open lines of the legend, as "name" for an open one and "-" for a closed one.
QString openLines(RowsModel* rows) {
    QStringList out;
    for (int k = 0; k < rows->rowCount(); ++k)
        out << (rows->get(k, "open").toBool() ? rows->get(k, "name").toString() : QStringLiteral("-"));
    return out.join(QLatin1Char(' '));
}

TEST(BettingPanels, KeyStatsAndMoversNeverKeepAnotherRacesText) {
    Fixture f;
    Clock& clock = f.clock;
    BettingPanels& panels = f.panels;
    panels.ReadFile(doc(R"({"key_stats": [{"heading": "H1", "text": "T1"}, {"heading": "H2", "text": "T2"}],
        "market_mover_alert": [{"horse_name": "A<i>", "longest_price": "8/1", "current_price": "4/1"}]})"));
    ASSERT_TRUE(bring(panels, clock, "KeyStats"));
    EXPECT_EQ(panels.keyStatsHeading(), "H1"); // only the first entry counts
    EXPECT_EQ(panels.keyStatsText(), "T1");
    ASSERT_TRUE(bring(panels, clock, "MarketMovers"));
    EXPECT_EQ(panels.marketMoversText(), "<b>A&lt;i&gt;</b> backed from <b>8/1</b> to <b>4/1</b> today");

    // The next race's entries lack a field: what shows is empty, not the last race's text.
    panels.ReadFile(doc(R"({"key_stats": [{"heading": "H3"}],
        "market_mover_alert": [{"horse_name": "B", "current_price": "2/1"}]})"));
    ASSERT_TRUE(bring(panels, clock, "KeyStats"));
    EXPECT_EQ(panels.keyStatsHeading(), "H3");
    EXPECT_EQ(panels.keyStatsText(), "");
    ASSERT_TRUE(bring(panels, clock, "MarketMovers"));
    EXPECT_EQ(panels.marketMoversText(), "");

    // A race without the section asks for the no-data picture.
    panels.ReadFile(doc(R"({"key_stats": []})"));
    EXPECT_FALSE(panels.InitiateBettingPanel("KeyStats"));
    EXPECT_FALSE(panels.InitiateBettingPanel("MarketMovers"));
    EXPECT_EQ(panels.panel(), "");
}

// The panel slides in, its lines open 0.1 s apart, and each page stays its display time from the
// moment its sixth line has opened; then the lines close and reopen one by one with the next page.
TEST(BettingPanels, PieChartPagesFromTheOpeningOfItsSixthLine) {
    Fixture f;
    QByteArray text = R"({"timings": [{"panel": "runners_trading_report", "displayTime": 9},
        {"panel": "runners_pie_chart", "displayTime": 4}], "runners_pie_chart": [)" +
                      pieEntries(13) + "]}";
    f.panels.ReadFile(doc(text.constData()));
    ASSERT_TRUE(f.panels.InitiateBettingPanel("PieChart"));
    EXPECT_EQ(f.panels.panel(), ""); // built at the next frame
    EXPECT_TRUE(f.moving());
    f.clock.runFrame();
    EXPECT_EQ(f.panels.panel(), "PieChart");
    EXPECT_TRUE(f.panels.inPlace());
    EXPECT_EQ(f.panels.slideMs(), 250);
    EXPECT_EQ(f.panels.pageCount(), 3);
    EXPECT_EQ(f.panels.currentPage(), 0);
    RowsModel* legend = f.panels.legend();
    EXPECT_EQ(openLines(legend), "- - - - - -");

    // In place after 0.25 s; then a line every 0.1 s.
    f.clock.advance(0.249);
    EXPECT_EQ(openLines(legend), "- - - - - -");
    f.clock.advance(0.002);
    EXPECT_EQ(openLines(legend), "H0 - - - - -");
    f.clock.advance(0.2);
    EXPECT_EQ(openLines(legend), "H0 H1 H2 - - -");
    f.clock.advance(0.3);
    EXPECT_EQ(openLines(legend), "H0 H1 H2 H3 H4 H5");
    // The sixth line counts as open 0.1 s after it began: the display time runs from then, and a
    // page standing still asks for nothing, so nothing is drawn.
    EXPECT_TRUE(f.moving());
    f.clock.advance(0.1);
    EXPECT_FALSE(f.moving());
    f.clock.advance(3.99);
    EXPECT_EQ(openLines(legend), "H0 H1 H2 H3 H4 H5");

    // The lines close 0.1 s apart and each reopens with the next page as soon as it has closed.
    f.clock.advance(0.02);
    EXPECT_EQ(openLines(legend), "- H1 H2 H3 H4 H5");
    EXPECT_TRUE(f.moving());
    f.clock.advance(0.1);
    EXPECT_EQ(openLines(legend), "H6 - H2 H3 H4 H5");
    EXPECT_EQ(f.panels.currentPage(), 1);
    f.clock.advance(0.5);
    EXPECT_EQ(openLines(legend), "H6 H7 H8 H9 H10 H11");
    f.clock.advance(0.1);
    EXPECT_FALSE(f.moving());

    // The last page: entry 12 and five blank slots, open once its only entry has.
    f.clock.advance(4.0);
    f.clock.advance(0.11);
    EXPECT_EQ(legend->get(0, "name").toString(), "H12");
    EXPECT_EQ(f.panels.currentPage(), 2);
    f.clock.advance(0.5);
    for (int k = 1; k < BettingPanels::kPageSize; ++k)
        EXPECT_TRUE(legend->get(k, "blank").toBool()) << k;
    EXPECT_FALSE(f.moving());

    // Then the first page again, with the first dot lit.
    f.clock.advance(4.0);
    f.clock.advance(0.11);
    EXPECT_EQ(legend->get(0, "name").toString(), "H0");
    EXPECT_EQ(f.panels.currentPage(), 0);
    f.clock.advance(0.6);
    EXPECT_EQ(openLines(legend), "H0 H1 H2 H3 H4 H5");
}

// One page closes and reopens with the same runners every display time, and a race without
// timings keeps the display time the last feed set.
// Each wedge names the colour of the wedge before it round the disc, the first the last's, past a
// runner without tips (no wedge to see); a lone wedge has none, so nothing parts it from itself.
TEST(BettingPanels, PieWedgesKnowTheWedgeBeforeThem) {
    Fixture f;
    f.panels.ReadFile(doc(R"({"runners_pie_chart": [
        {"horse_name": "A", "tip_colour": "FF0000", "no_of_tips": 3},
        {"horse_name": "B", "tip_colour": "00FF00", "no_of_tips": 2},
        {"horse_name": "C", "tip_colour": "0000FF", "no_of_tips": 0},
        {"horse_name": "D", "tip_colour": "00FF00", "no_of_tips": 1}]})"));
    ASSERT_TRUE(bring(f.panels, f.clock, "PieChart"));
    RowsModel* wedges = f.panels.wedges();
    ASSERT_EQ(wedges->rowCount(), 4);
    const char* before[] = {"#00ff00", "#ff0000", "#00ff00", "#00ff00"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(wedges->get(k, "before").value<QColor>(), QColor(before[k])) << k;

    f.panels.ReadFile(
        doc(R"({"runners_pie_chart": [{"horse_name": "A", "tip_colour": "FF0000", "no_of_tips": 3},
        {"horse_name": "B", "tip_colour": "00FF00", "no_of_tips": 0}]})"));
    ASSERT_TRUE(bring(f.panels, f.clock, "PieChart"));
    EXPECT_EQ(f.panels.wedges()->get(0, "before").value<QColor>().alpha(), 0);
}

TEST(BettingPanels, SinglePageReopensEveryDisplayTime) {
    Fixture f;
    QByteArray first = R"({"timings": [{"panel": "runners_pie_chart", "displayTime": 4}],
        "runners_pie_chart": [)" +
                       pieEntries(2) + "]}";
    f.panels.ReadFile(doc(first.constData()));
    f.panels.ReadFile(doc(R"({"runners_pie_chart": [{"horse_name": "X", "no_of_tips": 2},
        {"horse_name": "Y"}]})"));
    EXPECT_DOUBLE_EQ(f.panels.pieChartDisplayTime(), 4);
    ASSERT_TRUE(bring(f.panels, f.clock, "PieChart"));
    EXPECT_EQ(f.panels.pageCount(), 1);
    RowsModel* legend = f.panels.legend();
    EXPECT_EQ(legend->get(0, "tips").toString(), "2");
    EXPECT_EQ(legend->get(1, "tips").toString(), "0");
    // Two lines to open: the page is up 0.25 + 0.2 s after the request.
    f.clock.advance(0.451);
    EXPECT_FALSE(f.moving());
    f.clock.advance(3.99);
    EXPECT_EQ(openLines(legend).left(3), "X Y");
    f.clock.advance(0.02);
    EXPECT_EQ(openLines(legend).left(3), "- Y");
    f.clock.advance(0.6);
    EXPECT_EQ(openLines(legend).left(3), "X Y");
    EXPECT_FALSE(f.moving());
}

// A request while a panel stands in place waits until that panel has slid out, far more slowly
// than it came in; taking the panels away is at once and leaves nothing running.
TEST(BettingPanels, ANewRequestWaitsForTheSlowSlideOut) {
    Fixture f;
    f.panels.ReadFile(doc(R"({"runners_trading_report": [{"horse_name": "A", "probability_0": "0.2"},
        {"horse_name": "B", "probability_0": "0.3"}], "key_stats": [{"heading": "H", "text": "T"}]})"));
    ASSERT_TRUE(bring(f.panels, f.clock, "TradingReport"));
    f.clock.advance(0.25 + 0.2 + 0.001);
    EXPECT_EQ(openLines(f.panels.trading()), "A B");
    EXPECT_FALSE(f.moving());

    ASSERT_TRUE(f.panels.InitiateBettingPanel("KeyStats"));
    f.clock.runFrame();
    EXPECT_FALSE(f.panels.inPlace());
    EXPECT_EQ(f.panels.slideMs(), 2583); // 155 frames at 60 a second
    EXPECT_EQ(f.activity.pending(), 1);  // a wait too long to count as a short one
    f.clock.advance(2.58);
    EXPECT_EQ(f.panels.panel(), "TradingReport");
    f.clock.advance(0.01);
    EXPECT_EQ(openLines(f.panels.trading()), "- -");
    f.clock.runFrame();
    EXPECT_EQ(f.panels.panel(), "KeyStats");
    EXPECT_TRUE(f.panels.inPlace());
    EXPECT_EQ(f.panels.slideMs(), 250);
    f.clock.advance(0.26);
    EXPECT_FALSE(f.moving());

    f.panels.DismissBettingPanels();
    EXPECT_EQ(f.panels.panel(), "");
    EXPECT_FALSE(f.panels.inPlace());
    EXPECT_EQ(f.panels.slideMs(), 0);
    EXPECT_LT(f.clock.nextDueIn(), 0);
    EXPECT_FALSE(f.clock.wantsFrame());
}

TEST(BettingPanels, TradingReportMarksEveryRunnerAtTheTopValue) {
    Fixture f;
    BettingPanels& panels = f.panels;
    panels.ReadFile(doc(R"({"runners_trading_report": [
        {"horse_name": "A", "trading_colour": "00FF00", "probability_0": "0.231", "probability_6": "0.2"},
        {"horse_name": "B", "trading_colour": "0000FF", "probability_0": 0.36},
        {"horse_name": "C", "trading_colour": "0000FF", "probability_0": "0.369"},
        {"horse_name": "D", "trading_colour": "0000FF", "probability_0": ""}]})"));
    ASSERT_TRUE(bring(panels, f.clock, "TradingReport"));
    RowsModel* rows = panels.trading();
    ASSERT_EQ(rows->rowCount(), 4);
    EXPECT_EQ(rows->get(0, "percent").toString(), "23%");
    EXPECT_EQ(rows->get(3, "percent").toString(), "");
    EXPECT_FALSE(rows->get(0, "leader").toBool());
    EXPECT_TRUE(rows->get(1, "leader").toBool());
    EXPECT_TRUE(rows->get(2, "leader").toBool());
    EXPECT_FALSE(rows->get(3, "leader").toBool());
    EXPECT_EQ(panels.graphLines()->get(0, "name").toString(), "GraphLine-A");
}

// Six runner items show the first six entries; the top value and the graph take in every entry.
TEST(BettingPanels, TradingReportListsSixRunnersAndGraphsThemAll) {
    Fixture f;
    BettingPanels& panels = f.panels;
    panels.ReadFile(doc(R"({"runners_trading_report": [
        {"horse_name": "A", "probability_0": "0.1"}, {"horse_name": "B", "probability_0": "0.1"},
        {"horse_name": "C", "probability_0": "0.1"}, {"horse_name": "D", "probability_0": "0.1"},
        {"horse_name": "E", "probability_0": "0.1"}, {"horse_name": "F", "probability_0": "0.1"},
        {"horse_name": "G", "probability_0": "0.5"}]})"));
    ASSERT_TRUE(bring(panels, f.clock, "TradingReport"));
    RowsModel* rows = panels.trading();
    ASSERT_EQ(rows->rowCount(), 6);
    EXPECT_EQ(rows->get(5, "name").toString(), "F");
    EXPECT_FALSE(rows->get(0, "leader").toBool());
    ASSERT_EQ(panels.graphLines()->rowCount(), 7);
    EXPECT_EQ(panels.graphLines()->get(6, "name").toString(), "GraphLine-G");
}

} // namespace
} // namespace hn
