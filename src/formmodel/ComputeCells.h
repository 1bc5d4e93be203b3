#pragma once
// How the Compute table and the Form rows draw their values: the cell rule with its colours and
// backgrounds, the value picker's range, the header slant, the tissue and reset buttons, and the
// texts of a Form runner row. Plain functions of their inputs.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hoofnote::formmodel {

// A colour from 0 to 255 per channel.
struct Rgb {
    int r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace palette {
inline constexpr Rgb kBlack{51, 51, 51}; // shared dark text
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kNormal{127, 184, 190};    // values -1, 0 and +1
inline constexpr Rgb kFormGreen{48, 152, 20};   // Form: 2 or more
inline constexpr Rgb kFormRed{239, 68, 56};     // Form: -2 or less
inline constexpr Rgb kDisabled{230, 230, 230};  // a value in a switched-off column
inline constexpr Rgb kHeaderOff{151, 151, 151}; // header label of a switched-off column
inline constexpr Rgb kHeaderOn{129, 183, 59};   // header label of a column that counts
inline constexpr Rgb kButtonGrey{128, 128, 128};
inline constexpr Rgb kShareGreen{102, 165, 24};
} // namespace palette

// The backgrounds a value cell can take.
enum class CellBackground {
    Default,
    Plus,
    Minus,
    Disabled,
    Changed,
    ChangedPlus,
    ChangedMinus,
    Highlight,
    HighlightPlus,
    HighlightMinus,
};
const char* CellBackgroundName(CellBackground background);

struct CellLook {
    std::string text;
    Rgb textColor;
    CellBackground background = CellBackground::Default;
    friend bool operator==(const CellLook&, const CellLook&) = default;
};

// A factor value of columns 2 to 9: the value rounded half to even, signed, coloured for the table
// (boxes under white text) or for a Form row (coloured text on the plain background).
CellLook FactorCell(std::string_view value, bool switchedOff, bool form);
// The first factor (the rating): the value exactly as held.
CellLook RatingCell(std::string_view value, bool switchedOff);

// A shown value text above +1 ("+" and a number above 1 after the first character) and below -1.
bool ShowsAbovePlusOne(std::string_view label);
bool ShowsBelowMinusOne(std::string_view label);
// The background of a changed value, and of the value the picker is open on, from its shown text.
CellBackground ChangedBackground(std::string_view label);
CellBackground HighlightBackground(std::string_view label, bool fromForm);
// The text colour of a value picked in a Form row.
Rgb PickedFormColor(std::string_view label);

// The value picker's items from top to bottom, and the item it scrolls to.
struct PickerChoice {
    std::vector<std::string> items;
    int middle = 0;
};
PickerChoice PickerValues(std::string_view factor, std::string_view category);

// The slant of the column labels on a screen of these sides, in degrees.
double HeaderSlantDegrees(double width, double height);

// The tissue and reset buttons for one of the table's states (1 changed, 2 forecast held, 3 as fed).
struct ButtonsLook {
    bool tissueUsable = true;
    bool tissueGreen = true;
    bool resetUsable = false;
    bool resetGreen = false;
};
ButtonsLook ButtonsForState(int state);

// Texts of an open Form row.
std::string TrainerRtfText(const std::optional<std::string>& tfiDesc);
std::string UpliftText(const std::optional<std::string>& jockeyAbility);
std::pair<std::string, std::string> SireAndDam(const std::optional<std::string>& breeding);
std::string BestFutureEntryText(const std::optional<std::string>& horseAction);
std::string SalePriceText(const std::optional<std::string>& saleComment);
std::string DamBestRunnerText(const std::optional<std::string>& rating);

// The race facts of the Form header that are not shown as they stand.
std::string TopographyFact(const std::optional<std::string>& topography);
std::string DrawFact(const std::optional<std::string>& draw);

} // namespace hoofnote::formmodel
