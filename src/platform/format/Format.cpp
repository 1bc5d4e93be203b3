/*
 * Turns numbers and dates into text and back by fixed rules that do not depend on the locale. A
 * number to be printed or rounded becomes a string of decimal digits with an exponent; roundTo
 * cuts that string, and fixedText or general lays it out. Dates are read and written by walking a
 * pattern with the same runLength and isToken, so both directions agree on what is a field and
 * what is literal text. Parsers report bad input as an empty optional.
 */
#include "platform/format/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace hoofnote::format {
namespace {

std::string_view trimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal is [sign] digits [. digits] [e [sign] digits], with at least one digit before the exponent.
// Checked here because from_chars also takes "inf", "nan" and hexadecimal forms.
bool isPlainDecimal(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t mantissaDigits = 0;
    while (i < t.size() && isDigit(t[i]))
        ++i, ++mantissaDigits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i]))
            ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < t.size() && isDigit(t[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == t.size();
}

template <typename T> std::optional<T> parseNumber(std::string_view text, bool decimal) {
    text = trimBlanks(text);
    if (decimal && !isPlainDecimal(text)) return std::nullopt;
    // from_chars takes no leading plus, so it is dropped here; the second test keeps "+-5" from
    // passing as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value out of range gives an error code, and text left over, as in "12x", gives an early
    // end; both count as no number.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A decimal value as digits d1 d2 ... with d1.d2... x 10^exponent; no leading zero unless the value is 0.
struct Digits {
    bool negative = false;
    std::string digits;
    // The decimal place of the first digit: 1234.5 is "12345" with 3, and 0.05 is "5" with -2.
    int exponent = 0;
};

// Reads text such as "-1.25e+02" into negative, "125" and 2. Skipping whatever is not a digit
// before the 'e' also passes over the decimal separator, which snprintf takes from the locale.
Digits fromScientific(const char* first, const char* last) {
    Digits d;
    const char* p = first;
    if (p != last && *p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p != last && *p != 'e'; ++p)
        if (isDigit(*p)) d.digits.push_back(*p);
    if (p != last && *p == 'e') std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), last, d.exponent);
    // Trailing zeros go, so that the length is the number of significant digits; general derives
    // its decimal places from it.
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits == "0") d.exponent = 0;
    return d;
}

// Shortest digits that read back as the value.
Digits shortestDigits(double value) {
    std::array<char, 64> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    return fromScientific(buf.data(), r.ptr);
}

// The value's exact binary expansion, to far more digits than any rounding here looks at.
Digits exactDigits(double value) {
    std::array<char, 128> buf{};
    const int n = std::snprintf(buf.data(), buf.size(), "%.60e", value);
    return fromScientific(buf.data(), buf.data() + n);
}

// Decides a tie, where the dropped part is exactly one half: 2.5 goes to 2 by HalfEven and to 3 by
// HalfAway. The sign plays no part, so -2.5 goes to -3 by HalfAway.
enum class Mode { HalfEven, HalfAway };

// Keeps `keep` leading digits (possibly none or fewer than zero) and rounds by what follows.
void roundTo(Digits& d, int keep, Mode mode) {
    if (d.digits == "0") return;
    // The value is then less than a tenth of the last kept place, so it rounds to zero: 0.04 to no
    // places has exponent -2 and keep -1.
    if (keep < 0) {
        d.digits = "0";
        d.exponent = 0;
        return;
    }
    if (static_cast<std::size_t>(keep) >= d.digits.size()) return;
    const char next = d.digits[static_cast<std::size_t>(keep)];
    bool up = next > '5' || (next == '5' && mode == Mode::HalfAway);
    // A five is a tie only when nothing but zeros follows: 2.51 goes up to 3 by moreAfter, 3.5 to
    // 4 by lastOdd, and 2.5 stays at 2. With keep 0 the digit before counts as an even 0, so 0.5
    // becomes 0.
    if (next == '5' && mode == Mode::HalfEven) {
        const bool moreAfter =
            d.digits.find_first_not_of('0', static_cast<std::size_t>(keep) + 1) != std::string::npos;
        const bool lastOdd = keep > 0 && (d.digits[static_cast<std::size_t>(keep) - 1] - '0') % 2 == 1;
        up = moreAfter || lastOdd;
    }
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // Carries through nines: 9.996 to three digits turns "999" into "000" and then "1000" with
        // exponent 1, which is 10. With keep 0 the inserted '1' is the whole result, as for 0.5 by
        // HalfAway.
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
            d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty() || d.digits == "0") {
        d.digits = "0";
        d.exponent = 0;
    }
}

// Expects digits already rounded to `places`, since it cuts without rounding. A value rounded to
// zero loses its sign, so -0.004 at two places gives "0.00".
std::string fixedText(const Digits& d, int places) {
    std::string out;
    if (d.negative && d.digits != "0") out.push_back('-');
    const int intDigits = d.exponent + 1;
    if (intDigits <= 0 || d.digits == "0") {
        out.push_back('0');
    } else {
        for (int i = 0; i < intDigits; ++i)
            out.push_back(
                static_cast<std::size_t>(i) < d.digits.size() ? d.digits[static_cast<std::size_t>(i)] : '0');
    }
    if (places > 0) {
        out.push_back('.');
        for (int i = 0; i < places; ++i) {
            // For 0.05, intDigits is -1, so the first place has index -1 and prints '0', and the
            // second has index 0 and prints '5'.
            const int index = intDigits + i;
            const bool have =
                d.digits != "0" && index >= 0 && static_cast<std::size_t>(index) < d.digits.size();
            out.push_back(have ? d.digits[static_cast<std::size_t>(index)] : '0');
        }
    }
    return out;
}

std::string fixedRounded(double value, int places, Mode mode) {
    if (!std::isfinite(value)) return general(value, 15);
    Digits d = shortestDigits(value);
    // exponent + 1 digits stand before the point, so this keeps `places` after it. Shortest digits
    // make 2.675 a true tie, which gives 2.68 by HalfAway, though the stored binary value lies
    // slightly below it.
    roundTo(d, d.exponent + 1 + places, mode);
    return fixedText(d, places);
}

double rounded(double value, int places, Mode mode) {
    if (!std::isfinite(value)) return value;
    Digits d = shortestDigits(value);
    roundTo(d, d.exponent + 1 + places, mode);
    // The digits are written as a whole number with a matching exponent, "268e-2" for 2.68, and
    // read back, which gives the double nearest to the decimal result.
    std::string text =
        (d.negative ? "-" : "") + d.digits + "e" + std::to_string(d.exponent - int(d.digits.size()) + 1);
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

constexpr std::array<std::string_view, 12> kMonthAbbreviations{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayAbbreviations{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};

template <std::size_t N> std::string_view pick(const std::array<std::string_view, N>& names, int index) {
    // An index outside the table gives an empty view, so month 0 or 13 yields no text instead of
    // reading past the array.
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)]
                                                             : std::string_view{};
}

// Length of the run of the same character starting at `i`.
std::size_t runLength(std::string_view pattern, std::size_t i) {
    std::size_t n = 1;
    while (i + n < pattern.size() && pattern[i + n] == pattern[i])
        ++n;
    return n;
}

// Says which run lengths name a field. The callers step over a refused run by one character and
// measure again, so "yyy" is a literal y followed by a two-digit year.
bool isToken(char c, std::size_t n) {
    switch (c) {
    case 'y':
        return n == 2 || n == 4;
    case 'M':
        return n >= 1 && n <= 4;
    case 'd':
        return n >= 1 && n <= 4;
    case 'H':
        return n <= 2;
    case 'm':
    case 's':
        return n <= 2;
    case 'z':
        return n == 3;
    default:
        return false;
    }
}

std::string padded(int value, std::size_t width) {
    // The width counts digits without the sign, so -5 at width 2 is "-05"; longer numbers are not
    // cut.
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

} // namespace

std::optional<double> parseDouble(std::string_view text) {
    return parseNumber<double>(text, true);
}
std::optional<float> parseFloat(std::string_view text) {
    return parseNumber<float>(text, true);
}
std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text, false);
}
std::optional<long long> parseInt64(std::string_view text) {
    return parseNumber<long long>(text, false);
}

double roundHalfEven(double value, int places) {
    return rounded(value, places, Mode::HalfEven);
}
double roundHalfAway(double value, int places) {
    return rounded(value, places, Mode::HalfAway);
}
std::string fixedHalfAway(double value, int places) {
    return fixedRounded(value, places, Mode::HalfAway);
}
std::string fixedHalfEven(double value, int places) {
    return fixedRounded(value, places, Mode::HalfEven);
}

std::string general(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Works from the exact digits, unlike the fixed forms, so 2.675 to three digits gives "2.67".
    Digits d = exactDigits(value);
    roundTo(d, significantDigits, Mode::HalfAway);
    if (d.digits == "0") return "0";
    std::string out = d.negative ? "-" : "";
    const int e = d.exponent;
    // Tested after rounding: 999.9 to three digits has become 1 with exponent 3, so it prints as
    // "1E+03". At the small end 0.0001 stays plain and 0.00001 becomes "1E-05".
    if (e > -5 && e < significantDigits) {
        const int places = std::max(0, int(d.digits.size()) - e - 1);
        Digits positive = d;
        positive.negative = false;
        return out + fixedText(positive, places);
    }
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    out += e < 0 ? "E-" : "E+";
    out += padded(e < 0 ? -e : e, 2);
    return out;
}

std::string_view monthAbbreviation(int month) {
    return pick(kMonthAbbreviations, month - 1);
}
std::string_view monthName(int month) {
    return pick(kMonthNames, month - 1);
}
std::string_view dayAbbreviation(int weekday) {
    return pick(kDayAbbreviations, weekday);
}
std::string_view dayName(int weekday) {
    return pick(kDayNames, weekday);
}

std::optional<int> monthFromAbbreviation(std::string_view text) {
    for (std::size_t i = 0; i < kMonthAbbreviations.size(); ++i)
        if (kMonthAbbreviations[i] == text) return int(i) + 1;
    return std::nullopt;
}

int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // With 0 days, isValidDate refuses any day of a month that does not exist.
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[static_cast<std::size_t>(month - 1)];
}

bool isValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && day >= 1 && day <= daysInMonth(year, month);
}

// Counts days from 1970-01-01, which is 0; earlier dates are negative. The year is taken to start
// in March, so January and February belong to the year before and the leap day falls at its end,
// where it shifts no other month. The date is not checked.
long long daysFromCivil(int year, int month, int day) {
    const long long y = year - (month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Days from 1 March to the date, by a formula that follows the 30 and 31 day months: January
    // counts as month 10 and starts at (153 * 10 + 2) / 5 = 306.
    const long long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years, and 719468 moves the zero to 1970: 1970-01-01
    // gives 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

int weekday(int year, int month, int day) {
    const long long days = daysFromCivil(year, month, day);
    // Adding 7 keeps a negative remainder from giving a negative index: day -1 gives -1 + 7 + 4 =
    // 10, hence 3, Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7); // 1970-01-01 was a Thursday
}

// Looks at the calendar day; the time of day and the offset play no part.
int compareDates(const DateTime& a, const DateTime& b) {
    const long long da = daysFromCivil(a.year, a.month, a.day);
    const long long db = daysFromCivil(b.year, b.month, b.day);
    return da < db ? -1 : (da > db ? 1 : 0);
}

// Walks the pattern, with `pos` marking how much of the text is used; readNumber and readName move
// it only when they succeed. The first mismatch ends the call without a value.
std::optional<DateTime> parseDateTime(std::string_view text, std::string_view pattern) {
    DateTime out;
    std::size_t pos = 0;
    const auto readNumber = [&](std::size_t minDigits, std::size_t maxDigits) -> std::optional<int> {
        std::size_t n = 0;
        // Greedy up to maxDigits: a one-letter field takes a second digit when one is there, while
        // "HH" demands two.
        while (n < maxDigits && pos + n < text.size() && isDigit(text[pos + n]))
            ++n;
        if (n < minDigits) return std::nullopt;
        int value = 0;
        std::from_chars(text.data() + pos, text.data() + pos + n, value);
        pos += n;
        return value;
    };
    const auto readName = [&](auto& names) -> std::optional<int> {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (text.substr(pos, names[i].size()) == names[i]) {
                pos += names[i].size();
                return int(i);
            }
        return std::nullopt;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        const std::size_t n = runLength(pattern, i);
        if (!isToken(c, n)) {
            if (pos >= text.size() || text[pos] != c) return std::nullopt;
            ++pos;
            ++i;
            continue;
        }
        i += n;
        std::optional<int> v;
        switch (c) {
        case 'y':
            v = readNumber(n, n);
            // A two-digit year falls in 2000 to 2099, so "99" is 2099.
            if (v) out.year = n == 2 ? 2000 + *v : *v;
            break;
        case 'M':
            v = n == 4 ? readName(kMonthNames) : n == 3 ? readName(kMonthAbbreviations) : readNumber(n, 2);
            if (v) out.month = n >= 3 ? *v + 1 : *v;
            break;
        case 'd':
            v = n == 4 ? readName(kDayNames) : n == 3 ? readName(kDayAbbreviations) : readNumber(n, 2);
            // A day name has to be one from the table, but it sets nothing and is not compared
            // with the date.
            if (v && n <= 2) out.day = *v;
            break;
        case 'H':
            v = readNumber(n, 2), out.hour = v.value_or(0);
            break;
        case 'm':
            v = readNumber(n, 2), out.minute = v.value_or(0);
            break;
        case 's':
            v = readNumber(n, 2), out.second = v.value_or(0);
            break;
        case 'z':
            if (pos < text.size() && text[pos] == 'Z') {
                ++pos;
                v = 0;
            } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
                const int sign = text[pos++] == '-' ? -1 : 1;
                const auto h = readNumber(2, 2);
                const bool colon = pos < text.size() && text[pos] == ':';
                pos += colon ? 1 : 0;
                const auto m = colon ? readNumber(2, 2) : std::nullopt;
                // The sign covers hours and minutes together: "-03:30" is -(3 * 60 + 30) = -210.
                // Without the colon m stays empty and the text is refused.
                if (h && m && *h <= 23 && *m <= 59) v = sign * (*h * 60 + *m);
            }
            if (v) out.offsetMinutes = *v;
            break;
        default:
            break;
        }
        if (!v) return std::nullopt;
    }
    // Text left over is an error. Fields absent from the pattern keep DateTime's defaults, and
    // those must pass here too.
    if (pos != text.size() || !isValidDate(out.year, out.month, out.day) || out.hour > 23 ||
        out.minute > 59 || out.second > 59)
        return std::nullopt;
    return out;
}

std::string formatDateTime(const DateTime& value, std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        const std::size_t n = runLength(pattern, i);
        if (!isToken(c, n)) {
            out.push_back(c);
            ++i;
            continue;
        }
        i += n;
        switch (c) {
        case 'y':
            out += n == 2 ? padded(value.year % 100, 2) : padded(value.year, 4);
            break;
        case 'M':
            out += n == 4   ? std::string(monthName(value.month))
                   : n == 3 ? std::string(monthAbbreviation(value.month))
                            : padded(value.month, n);
            break;
        case 'd':
            if (n >= 3) {
                const int wd = weekday(value.year, value.month, value.day);
                out += n == 4 ? dayName(wd) : dayAbbreviation(wd);
            } else {
                out += padded(value.day, n);
            }
            break;
        case 'H':
            out += padded(value.hour, n);
            break;
        case 'm':
            out += padded(value.minute, n);
            break;
        case 's':
            out += padded(value.second, n);
            break;
        case 'z': {
            const int offset = value.offsetMinutes.value_or(0);
            // Splits the size of the offset, not the offset itself, so -30 prints as "-00:30" with
            // its sign kept.
            const int a = offset < 0 ? -offset : offset;
            out += (offset < 0 ? "-" : "+") + padded(a / 60, 2) + ":" + padded(a % 60, 2);
            break;
        }
        default:
            break;
        }
    }
    return out;
}

} // namespace hoofnote::format
