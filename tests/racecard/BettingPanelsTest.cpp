#include "racecard/BettingPanels.h"

#include <gtest/gtest.h>

namespace hn {
namespace {

json::Value doc(const char* text) {
    return json::parse(text).value;
}

TEST(BettingPanels, KeyStatsAndMoversNeverKeepAnotherRacesText) {
    Clock clock;
    BettingPanels panels(clock);
    panels.ReadFile(doc(R"({"key_stats": [{"heading": "H1", "text": "T1"}, {"heading": "H2", "text": "T2"}],
        "market_mover_alert": [{"horse_name": "A<i>", "longest_price": "8/1", "current_price": "4/1"}]})"));
    ASSERT_TRUE(panels.InitiateBettingPanel("KeyStats"));
    EXPECT_EQ(panels.keyStatsHeading(), "H1"); // only the first entry counts
    EXPECT_EQ(panels.keyStatsText(), "T1");
    ASSERT_TRUE(panels.InitiateBettingPanel("MarketMovers"));
    EXPECT_EQ(panels.marketMoversText(), "<b>A&lt;i&gt;</b> backed from <b>8/1</b> to <b>4/1</b> today");

    // The next race's entries lack a field: what shows is empty, not the last race's text.
    panels.ReadFile(doc(R"({"key_stats": [{"heading": "H3"}],
        "market_mover_alert": [{"horse_name": "B", "current_price": "2/1"}]})"));
    ASSERT_TRUE(panels.InitiateBettingPanel("KeyStats"));
    EXPECT_EQ(panels.keyStatsHeading(), "H3");
    EXPECT_EQ(panels.keyStatsText(), "");
    ASSERT_TRUE(panels.InitiateBettingPanel("MarketMovers"));
    EXPECT_EQ(panels.marketMoversText(), "");

    // A race without the section asks for the no-data picture.
    panels.ReadFile(doc(R"({"key_stats": []})"));
    EXPECT_FALSE(panels.InitiateBettingPanel("KeyStats"));
    EXPECT_FALSE(panels.InitiateBettingPanel("MarketMovers"));
}

TEST(BettingPanels, PieChartPagesBySixAndKeepsItsDisplayTime) {
    Clock clock;
    BettingPanels panels(clock);
    QByteArray text = R"({"timings": [{"panel": "runners_trading_report", "displayTime": 9},
        {"panel": "runners_pie_chart", "displayTime": 4}], "runners_pie_chart": [)";
    for (int i = 0; i < 13; ++i)
        text += QStringLiteral(R"(%1{"horse_name": "H%2", "tip_colour": "FF0000", "no_of_tips": 1})")
                    .arg(i ? "," : "")
                    .arg(i)
                    .toUtf8();
    text += "]}";
    panels.ReadFile(doc(text.constData()));
    ASSERT_TRUE(panels.InitiateBettingPanel("PieChart"));
    EXPECT_EQ(panels.pageCount(), 3);
    EXPECT_EQ(panels.legend()->get(0, "name").toString(), "H0");
    clock.advance(8.01);
    EXPECT_EQ(panels.currentPage(), 2);
    EXPECT_EQ(panels.legend()->get(0, "name").toString(), "H12");
    EXPECT_TRUE(panels.legend()->get(1, "blank").toBool());
    EXPECT_EQ(panels.legend()->rowCount(), BettingPanels::kPageSize);
    clock.advance(4);
    EXPECT_EQ(panels.currentPage(), 0); // after the last page the first follows

    // A race without timings keeps the display time the last feed set.
    panels.ReadFile(doc(R"({"runners_pie_chart": [{"horse_name": "X", "no_of_tips": 2}]})"));
    EXPECT_DOUBLE_EQ(panels.pieChartDisplayTime(), 4);
    ASSERT_TRUE(panels.InitiateBettingPanel("PieChart"));
    EXPECT_EQ(panels.pageCount(), 1);
    EXPECT_EQ(panels.legend()->get(0, "tips").toString(), "2");
}

TEST(BettingPanels, TradingReportMarksEveryRunnerAtTheTopValue) {
    Clock clock;
    BettingPanels panels(clock);
    panels.ReadFile(doc(R"({"runners_trading_report": [
        {"horse_name": "A", "trading_colour": "00FF00", "probability_0": "0.231", "probability_6": "0.2"},
        {"horse_name": "B", "trading_colour": "0000FF", "probability_0": 0.36},
        {"horse_name": "C", "trading_colour": "0000FF", "probability_0": "0.369"},
        {"horse_name": "D", "trading_colour": "0000FF", "probability_0": ""}]})"));
    ASSERT_TRUE(panels.InitiateBettingPanel("TradingReport"));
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
    Clock clock;
    BettingPanels panels(clock);
    panels.ReadFile(doc(R"({"runners_trading_report": [
        {"horse_name": "A", "probability_0": "0.1"}, {"horse_name": "B", "probability_0": "0.1"},
        {"horse_name": "C", "probability_0": "0.1"}, {"horse_name": "D", "probability_0": "0.1"},
        {"horse_name": "E", "probability_0": "0.1"}, {"horse_name": "F", "probability_0": "0.1"},
        {"horse_name": "G", "probability_0": "0.5"}]})"));
    ASSERT_TRUE(panels.InitiateBettingPanel("TradingReport"));
    RowsModel* rows = panels.trading();
    ASSERT_EQ(rows->rowCount(), 6);
    EXPECT_EQ(rows->get(5, "name").toString(), "F");
    EXPECT_FALSE(rows->get(0, "leader").toBool());
    ASSERT_EQ(panels.graphLines()->rowCount(), 7);
    EXPECT_EQ(panels.graphLines()->get(6, "name").toString(), "GraphLine-G");
}

} // namespace
} // namespace hn
