// Conversions of the Form view's feed texts: dates, going, pace and tactics scores, and colours.

#include "formmodel/Compute.h"

#include "formmodel/TextSplit.h"
#include "platform/format/Format.h"

#include <array>
#include <charconv>
#include <utility>

namespace hoofnote::formmodel {
namespace {

// Matches the whole key, case included. Result is deduced from the table and from the fallback, so
// both must have the same type; that is why the text tables pass std::string_view{} and not a
// plain literal.
template <typename Result, std::size_t N>
Result lookUp(const std::array<std::pair<std::string_view, Result>, N>& table, std::string_view key,
              Result otherwise) {
    for (const auto& [text, result] : table)
        if (text == key) return result;
    return otherwise;
}

std::string twoDigits(int value) {
    return value <= 9 ? "0" + std::to_string(value) : std::to_string(value);
}

std::optional<int> hexByte(std::string_view pair) {
    int value = 0;
    // from_chars stops at the first character that is not a hex digit, so "1g" is caught by the
    // end check. It also accepts a leading minus, which the sign check refuses. The size test
    // stands before pair[0], so an empty pair is never indexed.
    const auto [end, ec] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    if (ec != std::errc{} || end != pair.data() + pair.size() || pair.size() != 2 || pair[0] == '-' ||
        pair[0] == '+')
        return std::nullopt;
    return value;
}

} // namespace

std::string Compute::FormatDay(int day) {
    return twoDigits(day);
}
std::string Compute::FormatMonthIfOneDigit(int month) {
    return twoDigits(month);
}
std::string Compute::FormatMonth(int month) {
    return std::string(format::monthAbbreviation(month));
}

std::optional<std::string> Compute::FormatDateTimeForPerformancesDate(std::string_view date) {
    const auto parts = SplitText(date, '.');
    if (parts.size() < 3) return std::nullopt;
    std::string month;
    // The month stays empty unless it has two characters and starts with a digit: "05.3.21" gives
    // "0521". Parts after the third are ignored.
    if (parts[1].size() == 2)
        if (const auto number = format::parseInt(parts[1]);
            number && parts[1][0] >= '0' && parts[1][0] <= '9')
            month = FormatMonth(*number);
    return std::string(parts[0]) + month + std::string(parts[2]);
}

// Several codes share a score, GF, Ft and SF all giving 5, so the code can't be recovered from it.
// An unknown code gives 0, which no listed code has.
int Compute::ReturnGoingIntegerValue(std::string_view going) {
    static constexpr std::array<std::pair<std::string_view, int>, 14> table{{
        {"Hd", 7},
        {"F", 6},
        {"GF", 5},
        {"Ft", 5},
        {"SF", 5},
        {"G", 4},
        {"St", 4},
        {"GS", 3},
        {"SS", 3},
        {"Y", 3},
        {"YS", 3},
        {"S", 2},
        {"H", 1},
        {"SH", 1},
    }};
    return lookUp(table, going, 0);
}

// Expects the long wording that ReturnOriginalPaceValue produces: "fast" becomes "strongly run"
// and then 4, whereas "fast" passed directly gives 0.
int Compute::ReturnPaceIntegerValue(std::string_view pace) {
    static constexpr std::array<std::pair<std::string_view, int>, 5> table{{
        {"very strongly run", 5},
        {"strongly run", 4},
        {"steadily run", 3},
        {"slowly run", 2},
        {"very slowly run", 1},
    }};
    return lookUp(table, pace, 0);
}

// Expects the wording from ReturnTacticsStringValue: "Prom" becomes "prominent" and then 2.
// Unknown text gives -1 here, not 0 as for going and pace.
int Compute::ReturnTacticsIntegerValue(std::string_view tactics) {
    static constexpr std::array<std::pair<std::string_view, int>, 4> table{{
        {"led", 1},
        {"prominent", 2},
        {"midfield", 3},
        {"rear", 4},
    }};
    return lookUp(table, tactics, -1);
}

// An unknown code gives an empty text, which ReturnPaceIntegerValue in turn scores 0.
std::string Compute::ReturnOriginalPaceValue(std::string_view pace) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> table{{
        {"vfst", "very strongly run"},
        {"fast", "strongly run"},
        {"avg", "steadily run"},
        {"slow", "slowly run"},
        {"vslw", "very slowly run"},
    }};
    return std::string(lookUp(table, pace, std::string_view{}));
}

std::string Compute::ReturnTacticsStringValue(std::string_view tactics) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> table{{
        {"Led", "led"},
        {"Prom", "prominent"},
        {"Mid", "midfield"},
        {"Rear", "rear"},
    }};
    return std::string(lookUp(table, tactics, std::string_view{}));
}

// The fallbacks differ: an absent text or a character that is not a hex digit gives BlackColor,
// the dark grey of 51/255, while a wrong number of digits gives pure black.
ComputeColor Compute::HexToColor(std::optional<std::string_view> hexColor) {
    if (!hexColor) return BlackColor;
    std::string digits;
    for (const char c : *hexColor)
        if (c != '#') digits.push_back(c);
    // Short form doubles each digit: "#f80" becomes "ff8800", which is red 1, green 136/255 and
    // blue 0. The list copies the characters before the assignment replaces them.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() != 6) return {0, 0, 0, 1};
    const auto r = hexByte(std::string_view(digits).substr(0, 2));
    const auto g = hexByte(std::string_view(digits).substr(2, 2));
    const auto b = hexByte(std::string_view(digits).substr(4, 2));
    if (!r || !g || !b) return BlackColor;
    return {*r / 255.f, *g / 255.f, *b / 255.f, 1};
}

std::optional<ComputeColor> Compute::FormatColorForGivenString(std::string_view text) {
    const auto open = text.find('(');
    // Without an opening bracket close becomes npos too, so the single test below covers both
    // brackets.
    const auto close = open == std::string_view::npos ? open : text.find(')', open + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    std::array<float, 3> channels{};
    std::size_t start = 0;
    for (auto& channel : channels) {
        const auto comma = inside.find(',', start);
        const auto value =
            format::parseFloat(inside.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (!value) return std::nullopt;
        channel = *value;
        // Only the third channel may end the list. A fourth value is neither read nor checked, and
        // the result has alpha 1 whatever it says.
        if (comma == std::string_view::npos && &channel != &channels.back()) return std::nullopt;
        // After a third channel with no comma, npos + 1 wraps to 0, but the loop has ended and
        // start is not used again.
        start = comma + 1;
    }
    return ComputeColor{channels[0], channels[1], channels[2], 1};
}

} // namespace hoofnote::formmodel
