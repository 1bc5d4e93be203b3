/*
 * Checks Compute's static text helpers: writing dates, scoring feed words so that they can be
 * compared, and reading colours from hex or RGBA text. Short forms such as "avg" are first
 * expanded to the feed's own words, and those are what the scoring functions know. Input that
 * cannot be read gives an empty text, null, a low score or a fixed colour, depending on the
 * helper.
 */
#include "formmodel/Compute.h"

#include <gtest/gtest.h>

using hoofnote::formmodel::Compute;
using hoofnote::formmodel::ComputeColor;

namespace {

TEST(ComputeFormats, WritesDaysMonthsAndPerformanceDates) {
    EXPECT_EQ(Compute::FormatDay(9), "09");
    EXPECT_EQ(Compute::FormatDay(0), "00");
    EXPECT_EQ(Compute::FormatDay(10), "10");
    EXPECT_EQ(Compute::FormatMonthIfOneDigit(1), "01");
    EXPECT_EQ(Compute::FormatMonth(12), "Dec");
    EXPECT_EQ(Compute::FormatMonth(0), "");
    EXPECT_EQ(Compute::FormatMonth(13), "");
    EXPECT_EQ(Compute::FormatDateTimeForPerformancesDate("05.03.21"), "05Mar21");
    EXPECT_EQ(Compute::FormatDateTimeForPerformancesDate("17.11.2020"), "17Nov2020");
    // The month must be two digits from 01 to 12, otherwise it is left out and day and year are
    // joined. "+3" has two characters and would pass a parser that accepts signs. With fewer than
    // three parts the answer is null.
    EXPECT_EQ(Compute::FormatDateTimeForPerformancesDate("05.3.21"), "0521");
    EXPECT_EQ(Compute::FormatDateTimeForPerformancesDate("05.+3.21"), "0521");
    EXPECT_EQ(Compute::FormatDateTimeForPerformancesDate("05.13.21"), "0521");
    EXPECT_EQ(Compute::FormatDateTimeForPerformancesDate("05.03"), std::nullopt);
}

TEST(ComputeFormats, ScoresAndExpandsFeedWords) {
    EXPECT_EQ(Compute::ReturnGoingIntegerValue("Hd"), 7);
    EXPECT_EQ(Compute::ReturnGoingIntegerValue("Ft"), Compute::ReturnGoingIntegerValue("GF"));
    EXPECT_EQ(Compute::ReturnGoingIntegerValue("SF"), 5);
    EXPECT_EQ(Compute::ReturnGoingIntegerValue("YS"), 3);
    EXPECT_EQ(Compute::ReturnGoingIntegerValue("SH"), 1);
    // Case matters, and an unknown going scores 0, while an empty tactic scores -1 below.
    EXPECT_EQ(Compute::ReturnGoingIntegerValue("gf"), 0);
    EXPECT_EQ(Compute::ReturnTacticsIntegerValue("rear"), 4);
    EXPECT_EQ(Compute::ReturnTacticsIntegerValue("midfield"), 3);
    EXPECT_EQ(Compute::ReturnTacticsIntegerValue(""), -1);
    // "Prom" has to be expanded before it is scored; "led" is not a short form, so expanding it
    // gives an empty text.
    EXPECT_EQ(Compute::ReturnTacticsIntegerValue(Compute::ReturnTacticsStringValue("Prom")), 2);
    EXPECT_EQ(Compute::ReturnTacticsStringValue("led"), "");
    EXPECT_EQ(Compute::ReturnOriginalPaceValue("avg"), "steadily run");
    EXPECT_EQ(Compute::ReturnPaceIntegerValue(Compute::ReturnOriginalPaceValue("avg")), 3);
    EXPECT_EQ(Compute::ReturnPaceIntegerValue(Compute::ReturnOriginalPaceValue("vfst")), 5);
    EXPECT_EQ(Compute::ReturnPaceIntegerValue(Compute::ReturnOriginalPaceValue("vslw")), 1);
    EXPECT_EQ(Compute::ReturnOriginalPaceValue("AVG"), "");
}

TEST(ComputeFormats, ReadsColours) {
    const ComputeColor teal{127 / 255.f, 184 / 255.f, 190 / 255.f, 1};
    EXPECT_EQ(Compute::HexToColor("#7FB8BE"), teal);
    // The "#" is dropped wherever it stands, not just in front.
    EXPECT_EQ(Compute::HexToColor("7FB8BE#"), teal);
    EXPECT_EQ(Compute::HexToColor("7f#b8be"), teal);
    // Each of three digits is doubled: 7 is 0x77 = 119, f is 0xff, which gives 1, and b is 0xbb =
    // 187.
    EXPECT_EQ(Compute::HexToColor("7fb"), (ComputeColor{119 / 255.f, 1, 187 / 255.f, 1}));
    EXPECT_EQ(Compute::HexToColor("ABCD"), (ComputeColor{0, 0, 0, 1}));
    EXPECT_EQ(Compute::HexToColor(""), (ComputeColor{0, 0, 0, 1}));
    EXPECT_EQ(Compute::HexToColor("ZZZZZZ"), Compute::BlackColor);
    // Six characters long, but "-1" is no pair of hex digits even though a signed parser would
    // take it.
    EXPECT_EQ(Compute::HexToColor("-1FFFF"), Compute::BlackColor);
    EXPECT_EQ(Compute::HexToColor(std::nullopt), Compute::BlackColor);

    // The alpha of 0.5 is read past and the colour comes back opaque.
    EXPECT_EQ(Compute::FormatColorForGivenString("RGBA(0.200, 0.400, 0.600, 0.500)"),
              (ComputeColor{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(Compute::FormatColorForGivenString("RGBA(0.2, 0.4)"), std::nullopt);
    EXPECT_EQ(Compute::FormatColorForGivenString("0.2, 0.4, 0.6"), std::nullopt);
}

} // namespace
