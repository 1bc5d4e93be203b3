/*
 * Checks how a runner's feed text becomes what a paddock page shows. Small helpers turn single
 * strings into bar lengths, place badges and colours, and PageContent() builds a whole page as a
 * QVariantMap from the parsed runners, an index and a price text. Odd or absent feed text has to
 * give an empty or neutral value and still leave a complete page.
 */
#include "paddock/PaddockPage.h"

#include "data/RunnerJSON.h"

#include <gtest/gtest.h>

namespace hn::paddock {
namespace {

TEST(PaddockPage, FactorValuesFillTheirBarToFiveAndNoFurther) {
    // The sign picks the bar, and the size divided by 5 is its fill, capped at 1: -2.5 fills half
    // of minus, 7 the whole of plus. Text that is no number fills neither.
    const struct {
        const char* value;
        double minus, plus;
    } cases[] = {{"-5", 1, 0}, {"-2.5", 0.5, 0}, {"0", 0, 0}, {"2.5", 0, 0.5}, {"5", 0, 1},
                 {"7", 0, 1},  {"-9", 1, 0},     {"", 0, 0},  {"x", 0, 0}};
    for (const auto& c : cases) {
        const FactorBars bars = FactorFill(QString::fromLatin1(c.value));
        EXPECT_DOUBLE_EQ(bars.minus, c.minus) << c.value;
        EXPECT_DOUBLE_EQ(bars.plus, c.plus) << c.value;
    }
    EXPECT_DOUBLE_EQ(FactorFill(std::nullopt).plus, 0);
}

TEST(PaddockPage, PlaceBadgeAndChanceColour) {
    EXPECT_EQ(PlaceOf(QStringLiteral("3rd, beaten 2")).text, "3");
    // Both digits must be taken, not just the first. A result without digits, as below, gives its
    // first letter in upper case.
    EXPECT_EQ(PlaceOf(QStringLiteral("10th, beaten 9")).text, "10");
    const PlaceBadge pulledUp = PlaceOf(QStringLiteral("pu"));
    EXPECT_EQ(pulledUp.text, "P");
    EXPECT_FALSE(pulledUp.numeric);

    // This text begins with the whole of "Each-way", which has another colour, so matching on that
    // part alone would confuse the two.
    EXPECT_EQ(ChanceColour(QStringLiteral("Each-way Selection")), QColor(103, 165, 25));
    EXPECT_EQ(ChanceColour(QStringLiteral("Alternative")), QColor(52, 172, 183));
    EXPECT_EQ(ChanceColour(QStringLiteral("Each-way")), QColor(254, 32, 32));
    EXPECT_EQ(ChanceColour(QStringLiteral("SELECTION")), QColor(26, 26, 26));
    EXPECT_EQ(ChanceColour(std::nullopt), QColor(26, 26, 26));
}

TEST(PaddockPage, PageOfARunnerWithoutRunsOrBodyTypeStillBuilds) {
    RunnerJSON runners;
    ASSERT_TRUE(runners.SetRunnerJSON(R"({"runners": [
      {"runner_id": "a", "number": "1", "horse_name": "Plain", "horse_athleticism_desc": "agile",
       "runnerPerformances": [], "technicalStuff": [{"tsh": "Owner", "tsd": "Hale & <Sons>"}],
       "runnerVibes": [], "runnerPositiveNegative": []},
      {"runner_id": "b", "number": "2", "horse_name": "Raced", "chance": "Alternative", "starRating": "x",
       "horse_size_desc": "big", "horse_substance_desc": "", "horse_athleticism_desc": "agile",
       "runnerPerformances": [{"date": "1 Dec", "performance": "2nd", "course": "Harrowby", "race_title": "T",
         "pace": "Even", "runners": "9", "insight": "Stayed on", "class": "3"}]}]})"));
    const QVariantMap plain = PageContent(runners, 0, QStringLiteral("-"));
    EXPECT_EQ(plain.value("name").toString(), "1. Plain");
    // Runner a has no size or substance key and runner b an empty substance; both kinds of gap
    // leave no chip instead of an empty one.
    EXPECT_EQ(plain.value("chips").toStringList(), QStringList({"AGILE"}));
    EXPECT_EQ(plain.value("chance").toString(), "");
    EXPECT_TRUE(plain.value("performances").toList().isEmpty());
    // A technical line shows its heading, then the heading again before its text; the feed's text
    // is never read as markup.
    const QVariantMap owner = plain.value("technical").toList().value(0).toMap();
    EXPECT_EQ(owner.value("heading").toString(), "Owner:");
    EXPECT_EQ(owner.value("text").toString(), "Owner: Hale & <Sons>");
    // "text" keeps the characters as they came and "styled" escapes them, so the two are not
    // interchangeable.
    EXPECT_EQ(owner.value("styled").toString(), "<b>Owner:</b> Hale &amp; &lt;Sons&gt;");

    // No vibes or technical lists at all: those sections are left out, the rest stands.
    const QVariantMap raced = PageContent(runners, 1, QStringLiteral("9/2"));
    EXPECT_EQ(raced.value("chips").toStringList(), QStringList({"BIG", "AGILE"}));
    EXPECT_EQ(raced.value("chance").toString(), "ALTERNATIVE");
    // The rating "x" is no number and counts as 0 stars.
    EXPECT_DOUBLE_EQ(raced.value("stars").toDouble(), 0);
    const QVariantList runs = raced.value("performances").toList();
    ASSERT_EQ(runs.size(), 1);
    const QVariantMap run = runs[0].toMap();
    EXPECT_TRUE(run.value("expanded").toBool());
    // The row's course is cut to four letters, while raceDetails keeps it in full.
    EXPECT_EQ(run.value("course").toString(), "Harr");
    EXPECT_EQ(run.value("raceClass").toString(), "Cl3");
    EXPECT_EQ(run.value("raceDetails").toString(), "Harrowby; T; Even; 9");
    EXPECT_EQ(run.value("analysis").toString(), "Stayed on");
    EXPECT_TRUE(raced.value("technical").toList().isEmpty());
}

} // namespace
} // namespace hn::paddock
