/*
 * Checks that a race card's JSON loads whole or not at all, that its fields come back converted,
 * and that hex colours and prices are read by their own rules. The RunnerJSON tests load a card
 * into a fresh model, then read a field by an explicit runner index or through the model's cursor.
 * SetIndex and the searches move that cursor, so the order of the calls inside a test matters. The
 * last two tests need no model: one runs the lenient and strict hex readers over the same texts,
 * the other looks up odds in a list of records.
 */
#include "data/HexColor.h"
#include "data/RunnerJSON.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

using namespace hn;

namespace {

// The expected values below depend on the uneven spacing, case and gaps in this card. Alpha is
// index 0 and Beta index 1, and a key that Beta lacks tests how an absent value is read.
const QString kCard = QStringLiteral(R"({
  "runners": [
    {"runner_id": "10", "horse_name": "Alpha", "chance": "Selection ", "starRating": "3.5", "cfr": "",
     "head_marking": "none", "left_fore_marking": "none", "right_fore_marking": "Short",
     "left_hind_marking": "long", "right_hind_marking": "",
     "body_pattern": "none", "body_pattern_colour": "FF0000", "sleeves_pattern": "hoops",
     "cap_pattern": "star", "cap_pattern_colour": "", "body_colour": "FF0000", "sleeves_colour": "none",
     "runnerVibes": [{"vd": "v"}, {}, {"vd": "late"}],
     "runnerFactors": [{"fn": " Going ", "qoe": [{"effect": "1", "probability": "0.5"}]}]},
    {"runner_id": " 20 ", "horse_name": "Beta", "starRating": "lots", "cfr": "71", "body_colour": "#FF0000",
     "head_marking": "blaze", "cap_pattern": "none"}
  ],
  "hfnSilksUrl": "",
  "minorType": "H",
  "visualVerdict": {"images": [{"ord": 3, "url": "c"}, {"ord": "1", "url": "a"}, {"ord": 2, "url": "b"}]}
})");

} // namespace

TEST(data_runners, LoadAndCounts) {
    RunnerJSON model;
    EXPECT_EQ(model.GetDataCount(), -1);
    EXPECT_EQ(model.GetRunnerIndexForGivenRunnerID(QString("10")), -1);
    EXPECT_THROW(model.SetIndex(0), FeedError);
    ASSERT_TRUE(model.SetRunnerJSON(kCard));
    EXPECT_EQ(model.GetDataCount(), 2);
    EXPECT_EQ(model.GetMinerType(), "H");
    EXPECT_EQ(model.GetPaddockVideoURL(), ""); // absent: replaced by the empty text
    // A wrong type under a key the app reads leaves every race value as it was.
    EXPECT_FALSE(model.SetRunnerJSON(R"({"runners": [], "minorType": 5})"));
    // The refused text had an empty runner list, so 0 here would mean that the runners were
    // replaced before minorType was checked.
    EXPECT_EQ(model.GetDataCount(), 2);
    EXPECT_EQ(model.GetMinerType(), "H");
    // Under keys nobody reads it fails only their getters: the card still loads.
    ASSERT_TRUE(model.SetRunnerJSON(R"({"runners": [], "columnHeaders": 5, "visualVerdict": "x"})"));
    EXPECT_EQ(model.GetDataCount(), 0);
    EXPECT_EQ(model.GetMinerType(), "");
    EXPECT_THROW(model.GetColoumnHeader(), FeedError);
    EXPECT_THROW(model.GetVisualVerdictHeadLine(), FeedError);
    ASSERT_TRUE(model.SetRunnerJSON(R"({"columnHeaders": "C"})"));
    EXPECT_EQ(model.GetColoumnHeader(), QString("C"));
    // An absent visualVerdict reads as null, empty or 0, while the wrong type above makes the
    // getter throw.
    EXPECT_EQ(model.GetVisualVerdictHeadLine(), std::nullopt);
    EXPECT_TRUE(model.GetVisualVerditData().empty());
    EXPECT_FLOAT_EQ(model.GetVisualVerdictFrequency(), 0);
}

TEST(data_runners, SilksUrlEscapesTheRaceId) {
    RunnerJSON model;
    ASSERT_TRUE(model.SetRunnerJSON(kCard));
    const QString root = "http://127.0.0.1:1/web/";
    // The card's own hfnSilksUrl is empty, so the address is built from the root and the race id.
    EXPECT_EQ(model.GetSilksURL("123", root), root + "b2b/img/Silks/hfn_123.png");
    // The slash becomes %2F and the question mark %3F, which keeps the id inside one path segment;
    // the dots stay as they are.
    EXPECT_EQ(model.GetSilksURL("1/../x?y", root), root + "b2b/img/Silks/hfn_1%2F..%2Fx%3Fy.png");
    ASSERT_TRUE(model.SetRunnerJSON(R"({"hfnSilksUrl": "http://s/x.png"})"));
    EXPECT_EQ(model.GetSilksURL("123", root), "http://s/x.png");
}

TEST(data_runners, SearchesAndCursor) {
    RunnerJSON model;
    ASSERT_TRUE(model.SetRunnerJSON(kCard));
    // The feed holds " 20 " and the search asks for " 20\t", so surrounding white space does not
    // count. A match also moves the cursor, which is why the next line reads Beta without
    // SetIndex.
    EXPECT_EQ(model.GetRunnerIndexForGivenRunnerID(QString(" 20\t")), 1);
    EXPECT_EQ(model.GetHorseName(), QString("Beta"));
    // This search does not trim: the card says "Selection " with a trailing space.
    EXPECT_EQ(model.ReturnRunnerIndexWithGivenChance(QString("Selection")), -1);
    EXPECT_EQ(model.ReturnRunnerIndexWithGivenPositon(std::nullopt), 0); // null equals null
    // Index 0 is now "New", so the next check tells a cursor that keeps the runner from one that
    // keeps a number. The null search above had moved it to Alpha.
    ASSERT_TRUE(model.SetRunnerJSON(R"({"runners": [{"horse_name": "New"}]})"));
    EXPECT_EQ(model.GetHorseName(), QString("Alpha")); // the cursor still holds the old runner
    EXPECT_THROW(model.GetRunnerIndexForGivenRunnerID(QString("x")), FeedError); // no runner_id
}

TEST(data_runners, ConversionsAndRows) {
    Log::setEcho(false);
    // The recent lines are shared by the whole process, so they are emptied for the counts below
    // to cover this test alone.
    Log::clearRecent();
    RunnerJSON model;
    ASSERT_TRUE(model.SetRunnerJSON(kCard));
    model.SetIndex(0);
    EXPECT_DOUBLE_EQ(model.GetStarRating(), 3.5);
    EXPECT_DOUBLE_EQ(model.GetJockeyStarRating(), 0);
    // Alpha has no jockey rating, and that absent value gives 0 without a log line.
    EXPECT_TRUE(Log::recent().isEmpty());
    // Skipping the entry without "vd" would give 2 here, because "late" follows it.
    EXPECT_EQ(model.GetRunnerVibes().size(), 1u);
    EXPECT_TRUE(model.GetRunnerTechnicalStuff().empty());
    // The feed's " Going " is trimmed before the comparison but the name asked for is not, so the
    // next line finds nothing. The row has 8 entries although the feed gives this factor just two
    // keys.
    EXPECT_EQ(model.GetGivenRunnerFactorDetails("Going").size(), 8u);
    EXPECT_TRUE(model.GetGivenRunnerFactorDetails(" Going ").empty());
    EXPECT_EQ(model.GetGraphData(0), (std::map<int, double>{{1, 0.5}}));
    EXPECT_THROW(model.GetGraphData(1), FeedError);
    model.SetIndex(1);
    EXPECT_DOUBLE_EQ(model.GetStarRating(), 0);
    // "lots" is no number: the rating falls back to 0 and, unlike an absent one, leaves one log
    // line.
    ASSERT_EQ(Log::recent().size(), 1);
    EXPECT_TRUE(Log::recent()[0].contains("Get Rating Exception  :"));
    // The index decides here, not the cursor, which is still on Beta. Alpha's empty cfr reads as
    // "0".
    EXPECT_EQ(model.GeHoofnoteRatingForRunnerIndex(0), "0");
    EXPECT_EQ(model.GeHoofnoteRatingForRunnerIndex(1), "71");
    EXPECT_THROW(model.GetHorseNameForRunnerIndex(2), FeedError);
    auto images = model.GetVisualVerditData();
    ASSERT_EQ(images.size(), 3u);
    // The images come out by their ord and not in feed order (3, "1", 2), and an ord written as
    // text counts as a number.
    EXPECT_EQ(images.begin()->second, "a");
    EXPECT_EQ(images.rbegin()->second, "c");
}

TEST(data_runners, Appearance) {
    RunnerJSON model;
    ASSERT_TRUE(model.SetRunnerJSON(kCard));
    EXPECT_EQ(model.GetHeadMark(0), "Shared/blank");
    EXPECT_EQ(model.GetHeadMark(1), "HorseHeadMark/blaze");
    // The slots run left fore, right fore, left hind, right hind. Both "none" and an empty text
    // give the blank picture, while an unknown word gives null.
    auto legs = model.GetFootMarkings(0);
    EXPECT_EQ(legs[0], QString("Shared/blank"));
    EXPECT_EQ(legs[1], std::nullopt); // "Short" is not "short"
    EXPECT_EQ(legs[2], QString("HorseFootMarkings/LongSockBackLeft"));
    EXPECT_EQ(legs[3], QString("Shared/blank"));

    std::array<QColor, 5> colours;
    auto names = model.GetJokyMarkings(0, colours);
    const QColor transparent(0, 0, 0, 0), white(255, 255, 255);
    EXPECT_EQ(names[0], QString("Shared/blank"));
    EXPECT_EQ(colours[0], transparent); // the body pattern's colour is not read
    EXPECT_EQ(names[1], QString("JockeySleevesPattern/hoops"));
    EXPECT_EQ(colours[1], transparent); // no colour given
    EXPECT_EQ(colours[2], white);
    EXPECT_EQ(colours[3], white);
    EXPECT_EQ(names[2], QString("JockeyCapPattern/star"));
    EXPECT_EQ(colours[4], white); // the cap pattern defaults to white
    EXPECT_EQ(names[3], std::nullopt);
    // The same array is passed again, so slot 4 must be overwritten: it still holds white from
    // Alpha, and Beta's cap pattern is "none".
    model.GetJokyMarkings(1, colours);
    EXPECT_EQ(colours[4], transparent);
    EXPECT_EQ(model.GetJokyColor(0), QColor(255, 0, 0));
    // Beta's colour starts with "#", which the strict reader refuses.
    EXPECT_THROW(model.GetJokyColor(1), FeedError);
}

TEST(data_colours, TheTwoHexReaders) {
    struct Case {
        const char* text; // nullptr: null text
        QColor screens;   // the lenient reader
        bool strictFails;
        QColor strict;
    };
    const QColor white(255, 255, 255), black(0, 0, 0);
    // The lenient reader drops "#" and doubles three digits, so 0F0 reads as 00FF00. A wrong
    // length gives black, unreadable digits or null give white. The strict reader throws instead,
    // but takes eight digits and uses the first three pairs.
    const Case cases[] = {
        {"FF0000", QColor(255, 0, 0), false, QColor(255, 0, 0)},
        {"#47750f", QColor(0x47, 0x75, 0x0f), true, {}},
        {"0F0", QColor(0, 255, 0), true, {}},
        {"#0F0", QColor(0, 255, 0), true, {}},
        {"11223344", black, false, QColor(0x11, 0x22, 0x33)}, // no alpha from the last pair
        {"12345", black, true, {}},
        {"", black, true, {}},
        {"GG0000", white, true, {}},
        {nullptr, white, true, {}},
    };
    for (const Case& c : cases) {
        Text text = c.text ? Text(QString::fromUtf8(c.text)) : std::nullopt;
        EXPECT_EQ(HexToColor(text), c.screens) << (c.text ? c.text : "null");
        // The strict reader takes plain text, so a null must not be dereferenced for it.
        if (!text) continue;
        if (c.strictFails)
            EXPECT_THROW(RunnerJSON::HexToColor(*text), FeedError) << c.text;
        else
            EXPECT_EQ(RunnerJSON::HexToColor(*text), c.strict) << c.text;
    }
}

TEST(data_prices, OddsLookUp) {
    std::vector<Runners> prices{{11, "5/2", "A"}, {12, "3/1", "S"}};
    EXPECT_EQ(Runners::OddsValue(prices, "11"), "5/2");
    // Read as a number, "011" would equal 11; the lookup does not treat them as the same id.
    EXPECT_EQ(Runners::OddsValue(prices, "011"), "-");
    EXPECT_EQ(Runners::OddsValue(prices, "12"), "-"); // the outcome is suspended
    EXPECT_EQ(Runners::OddsValue(prices, "13"), "-"); // not listed
    prices.push_back({11, "9/1", "A"});
    EXPECT_EQ(Runners::OddsValue(prices, "11"), "9/1"); // the later record wins
}
