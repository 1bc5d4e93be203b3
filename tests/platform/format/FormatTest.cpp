/*
 * Checks the conversions between text and numbers or dates, mostly with tables whose rows are run
 * through one loop. Text that does not fit gives an empty optional instead of a partial result,
 * and the printed forms are compared character by character. Where rounding is involved, the
 * half-even and half-away results stand side by side for the same input.
 */
#include "platform/format/Format.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace hoofnote::format;

namespace {

TEST(Format, ParsesDecimalsWithAPointOnly) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Signs, outer white space and a bare point on either side of the digits are accepted. Commas,
    // hex, named values, inner spaces and an exponent without digits are refused.
    const Case cases[] = {
        {"2.5", 2.5},
        {"+3", 3.0},
        {"-2", -2.0},
        {" 7.25\r", 7.25},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e-5", 1e-5},
        {"1E+3", 1e3},
        {"", std::nullopt},
        {"2,5", std::nullopt},
        {"1,000", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"+-1", std::nullopt},
        {"1e", std::nullopt},
        {"abc", std::nullopt},
        {"3 4", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDouble(c.text), c.value) << c.text;
    // The largest float is about 3.4e38, so this fails rather than turning into infinity.
    EXPECT_EQ(parseFloat("1e50"), std::nullopt);
}

TEST(Format, IgnoresTheProcessLocale) {
    // A locale with a decimal comma must change nothing.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale installed";
    EXPECT_EQ(parseDouble("2.5"), 2.5);
    EXPECT_EQ(general7(2.5f), "2.5");
    EXPECT_EQ(fixedHalfAway(6.15, 1), "6.2");
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_ALL, "C");
}

TEST(Format, ParsesIntegersOrFailsCleanly) {
    EXPECT_EQ(parseInt("42"), 42);
    EXPECT_EQ(parseInt(" -7 "), -7);
    EXPECT_EQ(parseInt("+3"), 3);
    // One more than the largest 32-bit int: the parse fails instead of wrapping round, and
    // parseInt64 takes the same text.
    EXPECT_EQ(parseInt("2147483648"), std::nullopt);
    EXPECT_EQ(parseInt("1.0"), std::nullopt);
    EXPECT_EQ(parseInt(""), std::nullopt);
    EXPECT_EQ(parseInt64("2147483648"), 2147483648LL);
}

TEST(Format, RoundsTheDecimalValue) {
    struct Case {
        double value;
        int places;
        double even, away;
    };
    // Ties are judged on the decimal as written. The double for 0.15 lies slightly below 0.15, yet
    // it counts as a tie and gives 0.2 in both modes, 2 being the even neighbour. Negative places
    // round left of the point: 1234.5 to -2 gives 1200.
    const Case cases[] = {
        {2.5, 0, 2, 3},        {3.5, 0, 4, 4},           {-2.5, 0, -2, -3}, {0.15, 1, 0.2, 0.2},
        {0.25, 1, 0.2, 0.3},   {6.15, 1, 6.2, 6.2},      {2.4999, 0, 2, 2}, {0.5, 0, 0, 1},
        {9.96, 1, 10.0, 10.0}, {1234.5, -2, 1200, 1200},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEven(c.value, c.places), c.even) << c.value << " to " << c.places;
        EXPECT_EQ(roundHalfAway(c.value, c.places), c.away) << c.value << " to " << c.places;
    }
}

TEST(Format, WritesFixedDecimals) {
    struct Case {
        double value;
        int places;
        // Away comes before even here, the reverse of the rounding table above.
        const char* away;
        const char* even;
    };
    // A value that rounds to zero loses its minus sign, as -0.04 does, and a carry may add a
    // digit, as 99.96 does in becoming 100.0.
    const Case cases[] = {
        {6.15, 1, "6.2", "6.2"},       {0.15, 1, "0.2", "0.2"},    {0.25, 1, "0.3", "0.2"},
        {0, 1, "0.0", "0.0"},          {100, 1, "100.0", "100.0"}, {-0.04, 1, "0.0", "0.0"},
        {99.96, 1, "100.0", "100.0"},  {2.5, 0, "3", "2"},         {0.0005, 3, "0.001", "0.000"},
        {12.345, 2, "12.35", "12.34"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fixedHalfAway(c.value, c.places), c.away) << c.value;
        EXPECT_EQ(fixedHalfEven(c.value, c.places), c.even) << c.value;
    }
}

TEST(Format, WritesTheGeneralForms) {
    struct Case {
        float value;
        const char* text;
    };
    // Seven significant digits are kept. The exponent form starts below 0.0001 and from 1E+07 up.
    // Floats near ten million are whole numbers, so 9999999.5f is already stored as 10000000.
    const Case floats[] = {
        {0.1f, "0.1"},
        {5.0f, "5"},
        {2.5f, "2.5"},
        {1e-05f, "1E-05"},
        {123456789.f, "1.234568E+08"},
        {0.0001f, "0.0001"},
        {1234567.f, "1234567"},
        {12345678.f, "1.234568E+07"},
        {-0.5f, "-0.5"},
        {0.f, "0"},
        {-0.f, "0"},
        {6.15f, "6.15"},
        {123 / 2000.f * 100, "6.15"},
        {1.f / 3, "0.3333333"},
        {9999999.5f, "1E+07"},
        {97.0000076f, "97.00001"},
    };
    for (const auto& c : floats)
        EXPECT_EQ(general7(c.value), c.text) << c.text;
    // The sum is stored as about 0.30000000000000004; fifteen digits hide that tail.
    EXPECT_EQ(general15(0.1 + 0.2), "0.3");
    EXPECT_EQ(general15(1e-05), "1E-05");
    EXPECT_EQ(general15(123456789012345678.0), "1.23456789012346E+17");
    EXPECT_EQ(general15(1.0 / 3), "0.333333333333333");
}

TEST(Format, ParsesAndPrintsFixedDatePatterns) {
    struct Case {
        const char* text;
        const char* pattern;
        DateTime value;
    };
    // Each row is read and then written back, so the pattern must reproduce its text exactly. Date
    // parts absent from the pattern become 1, as in the row for 14:05. The weekday is not in the
    // value, so printing has to derive it from the date.
    const Case cases[] = {
        {"2019-12-17", "yyyy-MM-dd", {2019, 12, 17}},
        {"17 Dec 2019", "d MMM yyyy", {2019, 12, 17}},
        {"05.03.21", "dd.MM.yy", {2021, 3, 5}},
        {"14:05", "HH:mm", {1, 1, 1, 14, 5}},
        {"2024-02-29T13:45:00+01:00", "yyyy-MM-ddTHH:mm:sszzz", {2024, 2, 29, 13, 45, 0, 60}},
        {"Tuesday 17 December 2019", "dddd d MMMM yyyy", {2019, 12, 17}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseDateTime(c.text, c.pattern), c.value) << c.text;
        EXPECT_EQ(formatDateTime(c.value, c.pattern), c.text) << c.text;
    }
    EXPECT_EQ(parseDateTime("2024-02-29T13:45:00Z", "yyyy-MM-ddTHH:mm:sszzz")->offsetMinutes, 0);
    // The sign covers hours and minutes alike: -(5 * 60 + 30) = -330.
    EXPECT_EQ(parseDateTime("2024-02-29T13:45:00-05:30", "yyyy-MM-ddTHH:mm:sszzz")->offsetMinutes, -330);
    // In turn: no leap day in 2023, no month 13, a one-digit day, trailing text and a two-digit
    // year.
    for (const char* bad : {"2023-02-29", "2019-13-01", "2019-12-1", "2019-12-17x", "19-12-17"})
        EXPECT_EQ(parseDateTime(bad, "yyyy-MM-dd"), std::nullopt) << bad;
    EXPECT_EQ(parseDateTime("17 dec 2019", "d MMM yyyy"), std::nullopt);
    EXPECT_EQ(parseDateTime("25:00", "HH:mm"), std::nullopt);
}

TEST(Format, KnowsEnglishNamesAndWeekdays) {
    EXPECT_EQ(monthAbbreviation(1), "Jan");
    EXPECT_EQ(monthAbbreviation(13), "");
    EXPECT_EQ(monthName(9), "September");
    EXPECT_EQ(monthFromAbbreviation("Dec"), 12);
    EXPECT_EQ(monthFromAbbreviation("DEC"), std::nullopt);
    EXPECT_EQ(weekday(1970, 1, 1), 4);
    // Sunday is 0. This date is four days before Thursday 1 January 1970, so days before 1970 must
    // also land in 0 to 6.
    EXPECT_EQ(weekday(1969, 12, 28), 0);
    EXPECT_EQ(dayName(weekday(2019, 12, 17)), "Tuesday");
    EXPECT_LT(compareDates({2019, 12, 31}, {2020, 1, 1}), 0);
    // The hours differ, 23 against 1, but only the dates are compared.
    EXPECT_EQ(compareDates({2020, 1, 1, 23}, {2020, 1, 1, 1}), 0);
}

} // namespace
