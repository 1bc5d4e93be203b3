/*
 * Feeds small hand-written replies to the price and live status readers and checks the figures
 * behind the pie and the graph. The readers return an optional: empty means the reply could not be
 * used, which differs from a valid reply that holds no prices. No app, clock or network is needed,
 * since each call works on its arguments alone.
 */
#include "racecard/ChartGeometry.h"
#include "racecard/LiveStatus.h"
#include "racecard/PriceFeed.h"

#include <gtest/gtest.h>

namespace hn {
namespace {

TEST(PriceFeed, MarketTermsAndActivity) {
    struct Case {
        const char* market;
        bool active;
        bool best;
        const char* eachWay;
    };
    // Spaces around Y are ignored, but "Yes" and a small y do not count as best price. Three
    // places are written out as 1, 2, 3, zero places leave the list empty, a missing count drops
    // that part, and without a factor the whole text is empty.
    const Case cases[] = {
        {R"(guarenteedPriceAvailable=" Y " status="A" eachwayFactor="1/4" eachwayPlaces="3")", true, true,
         "E/W: 1/4 odds - places 1, 2, 3"},
        {R"(guarenteedPriceAvailable="Yes" status=" S " eachwayFactor="1/5")", false, false,
         "E/W: 1/5 odds "},
        {R"(guarenteedPriceAvailable="y" status="A" eachwayFactor="1/4" eachwayPlaces="0")", true, false,
         "E/W: 1/4 odds - places "},
        {R"(guarenteedPriceAvailable="N" status="A" eachwayPlaces="3")", true, false, ""},
    };
    for (const auto& c : cases) {
        const QByteArray xml =
            QByteArray("<oxip><response><event><market ") + c.market +
            R"(><outcome id=" 7 " odds="2/1" status="S"/></market></event></response></oxip>)";
        auto feed = ReadPriceFeed(xml);
        ASSERT_TRUE(feed) << c.market;
        EXPECT_EQ(feed->active, c.active) << c.market;
        EXPECT_EQ(feed->terms.IsBestPriceAvailable, c.best) << c.market;
        EXPECT_EQ(feed->terms.BetEachWayString, c.eachWay) << c.market;
        // The stored price follows the market alone, so 2/1 stays although its outcome is
        // suspended. OddsValue is what turns that into a dash, and it finds the padded id " 7 " as
        // "7".
        EXPECT_EQ(feed->prices.at(0).odds, c.active ? "2/1" : "-");
        EXPECT_EQ(Runners::OddsValue(feed->prices, "7"), "-"); // the outcome is suspended
    }
}

// In turn: text that is not XML, a market with nothing but its status, an outcome id that is not a
// number, and a count of places far too large to write out.
TEST(PriceFeed, UnreadableFeedsKeepThePricesHeld) {
    for (
        const char* body :
        {"not xml", R"(<oxip><response><event><market status="A"/></event></response></oxip>)",
         R"(<oxip><response><event><market guarenteedPriceAvailable="N" status="A"><outcome id="x" odds="1/1" status="A"/></market></event></response></oxip>)",
         R"(<oxip><response><event><market guarenteedPriceAvailable="N" status="A" eachwayFactor="1/4" eachwayPlaces="2000000000"/></event></response></oxip>)"})
        EXPECT_FALSE(ReadPriceFeed(body)) << body;
    EXPECT_TRUE(ReadPriceFeed("<oxip/>")->prices.empty());
}

TEST(LiveStatus, AbsentKeysAreNullAndBadNumbersFail) {
    LiveStatus before;
    auto s = ReadLiveStatus(R"({"hfnStatusLiveSim": "running", "poll_time": "15"})", before);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->running());
    EXPECT_FALSE(s->hfnStatusPaddock.has_value());
    EXPECT_TRUE(s->differsFrom(before)); // "" to absent is a change
    EXPECT_EQ(s->VisualiseVideoPolltime, 15);
    // One bad number fails the whole reply, and so does JSON that is not an object.
    EXPECT_FALSE(ReadLiveStatus(R"({"poll_time": "soon"})", before));
    EXPECT_FALSE(ReadLiveStatus("[]", before));
}

TEST(Charts, PieWedgesAndGraphScale) {
    // The values add up to 10. Each wedge is turned back by the share before it: 5 of 10 gives
    // -180, 8 of 10 gives -288.
    auto wedges = PieWedges({{5, Qt::red}, {3, Qt::green}, {2, Qt::blue}});
    ASSERT_EQ(wedges.size(), 3u);
    EXPECT_DOUBLE_EQ(wedges[1].rotation, -180);
    EXPECT_DOUBLE_EQ(wedges[2].rotation, -288);
    EXPECT_DOUBLE_EQ(wedges[2].fill, 0.2);
    EXPECT_TRUE(PieWedges({{0, Qt::red}}).empty());

    // Gaps are skipped. The scale runs five beyond the lowest and highest values, 23 and 41, with
    // lines at the tens between.
    GraphRunner r{"x", Qt::red, {23, 30, std::nullopt, 41, std::nullopt, std::nullopt, std::nullopt}};
    auto scale = GraphScaleFor({r});
    EXPECT_EQ(scale.minValue, 18);
    EXPECT_EQ(scale.maxValue, 46);
    EXPECT_EQ(scale.gridLines, std::vector<int>({20, 30, 40}));
    // The fraction is cut off, not rounded: 23.7 becomes 23.
    EXPECT_EQ(WholePercent("0.237"), 23);
}

} // namespace
} // namespace hn
