// The filter engine on small documents: which runners each criterion lets through, how groups and
// options combine, the "-" values, the name fragments, the title, the order by race day and time, and
// the document reader's refusals.
#include "search/FilterEngine.h"
#include "search/ResultRows.h"

#include "support/ThreadCpu.h"

#include <gtest/gtest.h>

namespace hn::search {
namespace {

// A document of runners given as key/value pairs over a base of plain values.
QByteArray document(const std::vector<std::vector<std::pair<const char*, const char*>>>& runners) {
    // Builds the JSON by plain concatenation with nothing escaped, so a key or value holding a
    // quote or backslash would break the document. The meetings at the end are the same for every
    // caller, and Stanbeck is in there twice on purpose: the reader test expects the repeat to
    // come through.
    QByteArray out = R"({"vexlor":{"runners":[)";
    for (size_t i = 0; i < runners.size(); ++i) {
        if (i) out += ',';
        out += '{';
        bool first = true;
        for (const auto& [key, value] : runners[i]) {
            if (!first) out += ',';
            first = false;
            out += QByteArray("\"") + key + "\":\"" + value + "\"";
        }
        out += '}';
    }
    out += R"(],"meetings":[{"course":"Stanbeck"},{"course":"Eastmere"},{"course":"Stanbeck"}]}})";
    return out;
}

// Expected results in the tests name these runners by position, 0 to 4, so inserting or reordering
// one shifts them all. The odd values carry cases: "9:30" would sort after "14:30" as text,
// "Stanbeck Park" must not pass for Stanbeck, the fourth runner has no headgear keys, and the last
// has no name and an empty rating.
const std::vector<std::vector<std::pair<const char*, const char*>>> kRunners = {
    {{"horseName", "Harrow Gold"},
     {"time", "14:30"},
     {"course", "Stanbeck"},
     {"oddsLength", "S"},
     {"starRating", "5"},
     {"firstTimeHeadGear", "Y"},
     {"headGear", "Y"},
     {"distanceWinner", "Y"},
     {"provenDistance", "N"},
     {"supercomputerSelection", "S"}},
    {{"horseName", "Winter Parade"},
     {"time", "9:30"},
     {"course", "Eastmere"},
     {"oddsLength", "L"},
     {"starRating", "3"},
     {"firstTimeHeadGear", "N"},
     {"headGear", "Y"},
     {"distanceWinner", "N"},
     {"provenDistance", "Y"}},
    {{"horseName", "Salt Meadow"},
     {"time", "14:05"},
     {"course", "Stanbeck"},
     {"oddsLength", "N"},
     {"starRating", "3.5"},
     {"firstTimeHeadGear", "Y"},
     {"headGear", "N"},
     {"distanceWinner", "N"},
     {"provenDistance", "N"}},
    {{"horseName", "Ferry Road"},
     {"time", "14:30"},
     {"course", "Stanbeck Park"},
     {"oddsLength", "-"},
     {"starRating", "4"},
     {"distanceWinner", "-"},
     {"provenDistance", "-"}},
    {{"time", "16:00"}, {"course", "Eastmere"}, {"oddsLength", "S"}, {"starRating", ""}},
};

// Parses afresh on each call. The check is an EXPECT because the fatal ASSERT form can only be
// used in a function returning void; on a failed parse the caller gets an empty list.
std::vector<SearchRunner> runners() {
    auto doc = SearchDocument::parse(document(kRunners));
    EXPECT_TRUE(doc);
    return doc ? doc->runners : std::vector<SearchRunner>{};
}

// One row of the table. The expected positions are compared as an ordered list, so they must stand
// in the order the filter returns them, here ascending.
struct Case {
    const char* what;
    std::vector<std::pair<int, const char*>> options; // option number and the code it holds
    const char* name;
    std::vector<int> expected;
};

class Criterion : public ::testing::TestWithParam<Case> {};

// Options a row doesn't mention keep the state a fresh Criteria gives them. The row's description
// is printed on failure, since the generated test name carries only its index.
TEST_P(Criterion, LetsThroughTheExpectedRunners) {
    const Case& c = GetParam();
    Criteria criteria;
    for (const auto& [index, code] : c.options)
        criteria.codes[size_t(index)] = QString::fromLatin1(code);
    criteria.nameContains = QString::fromUtf8(c.name);
    EXPECT_EQ(filterRunners(runners(), criteria).matches, c.expected) << c.what;
}

// The odds rows show how "-" works: with S and L on, runner 3 ("-") passes and runner 2 ("N")
// fails; turning N on as well lets runner 2 in and drops runner 3. Headgear asks for both facts,
// leaving runner 0 alone, while distance takes either. In "zzz," the part after the comma is an
// empty fragment, which finds everyone but the nameless runner 4. Test names may hold only
// letters, digits and underscores, hence "case" plus the index.
INSTANTIATE_TEST_SUITE_P(
    Table, Criterion,
    ::testing::Values(
        Case{"no criterion at all matches nothing", {}, "", {}},
        Case{"short and long odds pass S, L and the '-' of the off third slot",
             {{2, "S"}, {3, "L"}},
             "",
             {0, 1, 3, 4}},
        Case{"all three odds options", {{2, "S"}, {3, "L"}, {4, "N"}}, "", {0, 1, 2, 4}},
        Case{"three and four stars: 3.5 and an empty rating fail", {{7, "3"}, {8, "4"}}, "", {1, 3}},
        Case{"both headgear options need both facts", {{26, "Y"}, {27, "Y"}}, "", {0}},
        Case{"first-time headgear alone", {{26, "Y"}}, "", {0, 2}},
        Case{"both distance options let either fact through", {{21, "Y"}, {22, "Y"}}, "", {0, 1}},
        Case{"distance winner alone also passes '-' proven", {{21, "Y"}}, "", {0, 3}},
        Case{"a meeting by exact course name", {{41, "Stanbeck"}}, "", {0, 2}},
        Case{"groups combine with AND", {{41, "Stanbeck"}, {2, "S"}}, "", {0}},
        Case{"a code the runner lacks never matches", {{10, "S"}, {11, "A"}}, "", {0}},
        Case{"name fragments, any case, listed once", {}, "HARROW, gold", {0}},
        Case{"two fragments", {}, "harrow,parade", {0, 1}},
        Case{"an empty fragment is in every named horse", {}, "zzz,", {0, 1, 2, 3}},
        Case{"a fragment of spaces", {}, " , ", {0, 1, 2, 3}},
        Case{"name after the groups", {{7, "3"}}, "meadow", {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(FilterEngine, TitleCountsMatches) {
    EXPECT_EQ(matchTitle(0), "NO MATCHES");
    EXPECT_EQ(matchTitle(1), "1 MATCH");
    EXPECT_EQ(matchTitle(12), "12 MATCHES");
}

// No runner here has a dayValue, so time alone decides: 9:30, 14:05, 14:30, 14:30, 16:00. Runners
// 0 and 3 share 14:30 and must stay in that order.
TEST(FilterEngine, SortsByRaceTimeKeepingDocumentOrderForTies) {
    std::vector<SearchRunner> list = runners();
    std::vector<int> positions{0, 1, 2, 3, 4};
    sortByRaceTime(list, positions);
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 0, 3, 4}));
}

// The day outranks the time, and the time counts only between races of one day.
TEST(FilterEngine, SortsTodaysRacesBeforeTomorrowsAndByTimeWithinADay) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> races; // day, time, in document order
        std::vector<int> expected;
    };
    // In the second case all four times are equal, so the two races of day 0 (positions 1 and 3)
    // come first, then those of day 1 (0 and 2), each pair in document order. In the last case the
    // empty day goes behind day 2, although its time is earlier.
    const Case cases[] = {
        {"tomorrow's 13:00 after today's 13:09", {{"1", "13:00"}, {"0", "13:09"}}, {1, 0}},
        {"the same times on both days: today's first, document order within a day",
         {{"1", "14:05"}, {"0", "14:05"}, {"1", "14:05"}, {"0", "14:05"}},
         {1, 3, 0, 2}},
        {"tomorrow's race after midnight follows today's evening",
         {{"1", "00:30"}, {"0", "21:00"}, {"0", "9:30"}},
         {2, 1, 0}},
        {"each day by time of day, the day after tomorrow last",
         {{"2", "9:30"}, {"0", "14:30"}, {"1", "9:30"}, {"0", "9:30"}, {"1", "14:05"}},
         {3, 1, 2, 4, 0}},
        {"a day that is no number after every day", {{"", "9:30"}, {"2", "21:00"}}, {1, 0}},
    };
    // The local list hides the runners() function inside this loop, so document() gets the races
    // of the current case.
    for (const Case& c : cases) {
        std::vector<std::vector<std::pair<const char*, const char*>>> runners;
        for (const auto& [day, time] : c.races)
            runners.push_back({{"dayValue", day}, {"time", time}});
        auto doc = SearchDocument::parse(document(runners));
        // Fatal, because the lines below dereference the document; a failure here also skips the
        // remaining cases.
        ASSERT_TRUE(doc) << c.what;
        std::vector<int> positions(c.races.size());
        for (size_t i = 0; i < positions.size(); ++i)
            positions[i] = int(i);
        // The sort rearranges positions, which index into the runner list. They start as 0, 1, 2
        // and so on, so that ties can be checked against document order.
        sortByRaceTime(doc->runners, positions);
        EXPECT_EQ(positions, c.expected) << c.what;
    }
}

TEST(FilterEngine, AThousandRunnersFilterWellWithinAFrame) {
    std::vector<SearchRunner> list;
    const std::vector<SearchRunner> base = runners();
    // The modulus of 4 leaves out the nameless fifth runner, so every runner in the list has a
    // name to search.
    for (int i = 0; i < 1000; ++i)
        list.push_back(base[size_t(i % 4)]);
    Criteria criteria;
    // Switches on every option except the meetings. The code's length is passed along with its
    // data, so the text need not end in a null character.
    for (const Option& option : options())
        if (option.kind != OptionKind::Meeting)
            criteria.codes[size_t(option.index)] =
                QString::fromLatin1(option.code.data(), qsizetype(option.code.size()));
    criteria.nameContains = QStringLiteral("a,e,o");
    const double start = hn::testing::threadCpuMs();
    for (int run = 0; run < 10; ++run)
        filterRunners(list, criteria);
    // The bound applies to the mean of the ten runs, so a single slow run can be evened out by the
    // others.
    EXPECT_LT((hn::testing::threadCpuMs() - start) / 10.0, 8.0);
}

// The refused texts are, in turn: nothing at all, an array at the root, both lists absent,
// meetings as an object, a number as a runner's value, and an array as a course.
TEST(SearchDocumentReader, RefusesWhatIsNotTheDocument) {
    for (const char* text : {"", "[]", R"({"vexlor":{}})", R"({"vexlor":{"runners":[],"meetings":{}}})",
                             R"({"vexlor":{"runners":[{"odds":5}],"meetings":[]}})",
                             R"({"vexlor":{"runners":[],"meetings":[{"course":["a"]}]}})"})
        EXPECT_FALSE(SearchDocument::parse(QByteArray(text))) << text;
    auto doc = SearchDocument::parse(document(kRunners));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->meetings, (QStringList{"Stanbeck", "Eastmere", "Stanbeck"}));
    // A key absent from the JSON must stay without a value.
    EXPECT_FALSE(doc->runners[4][Key::horseName].has_value());
}

// The two runners take opposite branches. "Each-way" gives the tag EW while "Nap" gives none;
// "#3C0" doubles each digit to 33, cc, 00, while "47750f" without its hash falls back to white.
// Stars drop the half, 4.5 to 4 and 0.5 to 0, and empty odds show as "-".
TEST(ResultRow, ShowsTagsDaysStarsAndPrice) {
    auto doc = SearchDocument::parse(document({
        {{"horseName", "A"},
         {"chance", "Each-way"},
         {"chance_colour", "#3C0"},
         {"dayValue", "1"},
         {"time", "14:05"},
         {"course", "Stanbeck"},
         {"starRating", "4.5"},
         {"odds", ""}},
        {{"horseName", "B"},
         {"chance", "Nap"},
         {"chance_colour", "47750f"},
         {"dayValue", "0"},
         {"starRating", "0.5"},
         {"odds", "5/2"}},
    }));
    ASSERT_TRUE(doc);
    const ResultRow a = makeResultRow(doc->runners[0], 0);
    EXPECT_EQ(a.tag, "EW");
    EXPECT_EQ(a.tagColour, QColor(0x33, 0xcc, 0x00));
    EXPECT_EQ(a.day, "Tomorrow: 14:05 Stanbeck");
    EXPECT_EQ(a.stars, 4);
    EXPECT_EQ(a.odds, "-");
    const ResultRow b = makeResultRow(doc->runners[1], 1);
    EXPECT_EQ(b.tag, "");
    EXPECT_EQ(b.tagColour, QColor(255, 255, 255));
    // Only the prefix is checked, as this runner has neither time nor course to follow it.
    EXPECT_TRUE(b.day.startsWith("Today: "));
    EXPECT_EQ(b.stars, 0);
    EXPECT_EQ(b.odds, "5/2");
}

} // namespace
} // namespace hn::search
