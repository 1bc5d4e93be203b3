/*
 * Turns held values and feed texts into what the screens show: text, colours, backgrounds, picker
 * items and button states. FactorCell rounds a raw value and gives it a sign; the looks of
 * changed, highlighted and picked cells are judged from such a shown label, not from the raw
 * number. The sign format of FactorCell and PickerValues must therefore stay in step with the two
 * label tests. Absent optional inputs give a placeholder or an empty text.
 */
#include "formmodel/ComputeCells.h"

#include "platform/format/Format.h"

#include <cmath>

namespace hoofnote::formmodel {
namespace {

// The result is a view into the argument and must not outlive it. Text of nothing but whitespace
// gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Without a space, find returns npos and the whole text is the word. A leading space gives an
// empty word.
std::string_view firstWord(std::string_view text) {
    return text.substr(0, text.find(' '));
}

// Callers pass values that are already rounded. Going through an integer prints a negative zero,
// such as -0.3 rounded, as "0" and not "-0".
std::string integerText(double value) {
    const long long whole = std::llround(value);
    return std::to_string(whole);
}

} // namespace

const char* CellBackgroundName(CellBackground background) {
    switch (background) {
    case CellBackground::Default:
        return "default";
    case CellBackground::Plus:
        return "plus";
    case CellBackground::Minus:
        return "minus";
    case CellBackground::Disabled:
        return "disabled";
    case CellBackground::Changed:
        return "changed";
    case CellBackground::ChangedPlus:
        return "changedPlus";
    case CellBackground::ChangedMinus:
        return "changedMinus";
    case CellBackground::Highlight:
        return "highlight";
    case CellBackground::HighlightPlus:
        return "highlightPlus";
    case CellBackground::HighlightMinus:
        return "highlightMinus";
    }
    // Reached only by a value outside the enumerators. With no default label in the switch,
    // compilers can warn when a new enumerator has no name.
    return "default";
}

CellLook FactorCell(std::string_view value, bool switchedOff, bool form) {
    CellLook look{std::string(value), palette::kNormal, CellBackground::Default};
    if (const auto number = format::parseDouble(value)) {
        // Rounding comes before the thresholds, so 1.5 becomes 2 and is shown as "+2" in the plus
        // look, while 1.4 becomes "+1" in the normal colour. Text that is not a number skips this
        // block and is shown as it stands.
        const double v = format::roundHalfEven(*number);
        if (v >= 2) {
            look.text = "+" + integerText(v);
            look.textColor = form ? palette::kFormGreen : palette::kWhite;
            look.background = form ? CellBackground::Default : CellBackground::Plus;
        } else if (v <= -2) {
            look.text = integerText(v);
            look.textColor = form ? palette::kFormRed : palette::kWhite;
            look.background = form ? CellBackground::Default : CellBackground::Minus;
        } else {
            look.text = v == 1 ? "+1" : integerText(v);
        }
    }
    // Comes last so that it overrides the colours chosen above while the rounded text stays: 3.2
    // in a switched-off column is a grey "+3".
    if (switchedOff) {
        look.textColor = palette::kDisabled;
        look.background = CellBackground::Disabled;
    }
    return look;
}

CellLook RatingCell(std::string_view value, bool switchedOff) {
    if (switchedOff) return {std::string(value), palette::kDisabled, CellBackground::Disabled};
    return {std::string(value), palette::kBlack, CellBackground::Default};
}

bool ShowsAbovePlusOne(std::string_view label) {
    if (label.find('+') == std::string_view::npos) return false;
    const auto text = trimmed(label);
    // Drops the plus sign before parsing: "+2" gives 2 and passes, "+1" does not. A rating label
    // such as "87" carries no plus and so never counts as above.
    const auto number = text.empty() ? std::nullopt : format::parseDouble(text.substr(1));
    return number && *number > 1;
}

bool ShowsBelowMinusOne(std::string_view label) {
    if (label.find('-') == std::string_view::npos) return false;
    // The minus sign stays in, so "-2" parses as -2 and passes, while "-1" does not.
    const auto number = format::parseDouble(trimmed(label));
    return number && *number < -1;
}

CellBackground ChangedBackground(std::string_view label) {
    if (ShowsAbovePlusOne(label)) return CellBackground::ChangedPlus;
    if (ShowsBelowMinusOne(label)) return CellBackground::ChangedMinus;
    return CellBackground::Changed;
}

CellBackground HighlightBackground(std::string_view label, bool fromForm) {
    // Must come before the sign tests: a Form row shows the sign by text colour and takes the one
    // plain highlight.
    if (fromForm) return CellBackground::Highlight;
    if (ShowsAbovePlusOne(label)) return CellBackground::HighlightPlus;
    if (ShowsBelowMinusOne(label)) return CellBackground::HighlightMinus;
    return CellBackground::Highlight;
}

Rgb PickedFormColor(std::string_view label) {
    // For whole numbers, above +1 means the same as FactorCell's 2 or more, so a picked value gets
    // the colour it would have there.
    if (ShowsAbovePlusOne(label)) return palette::kFormGreen;
    if (ShowsBelowMinusOne(label)) return palette::kFormRed;
    return palette::kNormal;
}

PickerChoice PickerValues(std::string_view factor, std::string_view category) {
    int top = 20;
    int bottom = -20;
    const bool rating = factor == "rating";
    if (rating) {
        top = category == "Flat" ? 145 : 200;
        bottom = category == "Flat" ? 0 : 50;
    }
    PickerChoice choice;
    for (int value = top; value >= bottom; --value)
        choice.items.push_back(!rating && value > 0 ? "+" + std::to_string(value) : std::to_string(value));
    // An index from the top, not a value. Factors have 41 items and index 20 is "0"; a Flat rating
    // has 146 and index 72 is "73"; other ratings have 151 and index 75 is "125".
    choice.middle = (top - bottom) / 2;
    return choice;
}

double HeaderSlantDegrees(double width, double height) {
    const double longSide = std::max(width, height);
    const double shortSide = std::min(width, height);
    if (shortSide <= 0) return 297;
    // Sorting the sides makes the result the same in portrait and landscape. Sides of 2000 and
    // 1000 have the ratio 2, which gives about 298.67 degrees.
    return (1.7777778 - longSide / shortSide) * -7.5 + 297;
}

ButtonsLook ButtonsForState(int state) {
    switch (state) {
    case 0:
        return {false, false, false, false};
    case 1:
        return {true, true, true, true};
    case 2:
        return {false, false, true, true};
    default:
        return {true, true, false, false};
    }
}

std::string TrainerRtfText(const std::optional<std::string>& tfiDesc) {
    const auto fraction = tfiDesc ? format::parseDouble(firstWord(*tfiDesc)) : std::nullopt;
    // The order matters: a fraction exists only when tfiDesc holds a text, so the dereference
    // after it is never reached on an absent one.
    if (!fraction || firstWord(*tfiDesc).empty()) return "(RTF%: -)";
    // Snap the product to the decimal it stands for before rounding, so 0.235 is 23.5 and not 23.4999.
    const double percent = format::roundHalfEven(format::roundHalfEven(*fraction * 100, 9));
    return "(RTF%: " + integerText(percent) + "%)";
}

std::string UpliftText(const std::optional<std::string>& jockeyAbility) {
    return "(Uplift: " + std::string(jockeyAbility ? firstWord(*jockeyAbility) : std::string_view()) + ")";
}

std::pair<std::string, std::string> SireAndDam(const std::optional<std::string>& breeding) {
    if (!breeding) return {};
    const auto dash = breeding->find('-');
    if (dash == std::string::npos) return {*breeding, ""};
    const auto second = breeding->find('-', dash + 1);
    // Text from a second dash on is dropped: "A-B-C" gives "A" and "B". Spaces around the dash are
    // kept.
    return {breeding->substr(0, dash),
            breeding->substr(dash + 1, second == std::string::npos ? std::string::npos : second - dash - 1)};
}

std::string BestFutureEntryText(const std::optional<std::string>& horseAction) {
    const auto action = horseAction ? trimmed(*horseAction) : std::string_view();
    if (action == "LA") return "low";
    if (action == "HA") return "high";
    if (action == "other") return "neutral";
    return "";
}

std::string SalePriceText(const std::optional<std::string>& saleComment) {
    if (!saleComment) return "";
    std::string text = *saleComment;
    constexpr std::string_view entity = "&pound;";
    // The pound sign takes two bytes in UTF-8, so the search resumes at + 2, just behind it.
    for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 2))
        text.replace(at, entity.size(), "\u00a3");
    return text;
}

std::string DamBestRunnerText(const std::optional<std::string>& rating) {
    return "R" + rating.value_or("");
}

std::string TopographyFact(const std::optional<std::string>& topography) {
    if (!topography || topography->empty()) return "";
    return topography->substr(0, 1);
}

std::string DrawFact(const std::optional<std::string>& draw) {
    if (!draw) return "";
    return *draw == "no advantage" ? "none" : *draw;
}

} // namespace hoofnote::formmodel
