#pragma once
// Numbers and dates as the feeds and the stored texts write them: a point for the decimal mark and
// English names, whatever the device's locale or time zone.

#include <optional>
#include <string>
#include <string_view>

namespace hoofnote::format {

// Parsing. Blanks around the number are allowed; anything else that is not part of it fails.
// Decimals take an optional sign, digits with an optional ".", and an optional exponent.
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<int> parseInt(std::string_view text);
std::optional<long long> parseInt64(std::string_view text);

// Rounding to `places` decimals of the shortest decimal text that reads back as the value, so that
// 0.15 counts as the decimal 0.15 and not as the binary 0.1499999...
double roundHalfEven(double value, int places = 0);
double roundHalfAway(double value, int places = 0);

// Fixed text with exactly `places` decimals ("6.2", "100.0", "-3").
std::string fixedHalfAway(double value, int places);
std::string fixedHalfEven(double value, int places);

// General form with at most 7 (float) or 15 (double) significant digits, trailing zeros dropped;
// scientific ("1.234568E+08", "1E-05") when the exponent is below -5 or not below the digit count.
std::string general(double value, int significantDigits);
inline std::string general7(float value) {
    return general(value, 7);
}
inline std::string general15(double value) {
    return general(value, 15);
}

// A calendar date and time of day with an optional offset from UTC; no zone is ever applied.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::optional<int> offsetMinutes;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// English month names and weekday names; month 1 is January, weekday 0 is Sunday.
// An index out of range gives the empty text.
std::string_view monthAbbreviation(int month);
std::string_view monthName(int month);
std::string_view dayAbbreviation(int weekday);
std::string_view dayName(int weekday);
// "Jan".."Dec" to 1..12, exact case; nullopt for any other text.
std::optional<int> monthFromAbbreviation(std::string_view text);

bool isValidDate(int year, int month, int day);
int daysInMonth(int year, int month);
// Days since 1970-01-01 of a proleptic Gregorian date, and the weekday (0 Sunday).
long long daysFromCivil(int year, int month, int day);
int weekday(int year, int month, int day);
// Compares the calendar dates only: negative, zero or positive.
int compareDates(const DateTime& a, const DateTime& b);

// Fixed patterns: yyyy yy MMMM MMM MM M dd d dddd ddd HH H mm ss zzz ("+01:00"; parsing also takes "Z");
// any other character stands for itself. Parsing must consume the whole text.
std::optional<DateTime> parseDateTime(std::string_view text, std::string_view pattern);
std::string formatDateTime(const DateTime& value, std::string_view pattern);

} // namespace hoofnote::format
