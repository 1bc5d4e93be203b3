#pragma once
// The criteria of the runner search: forty options, each a button with a slot that holds its code
// while it is on and "-" while it is off, grouped under the captions the panel shows.
#include <QString>
#include <array>
#include <string_view>
#include <vector>

namespace hn::search {

// Option numbers 2 to 41 index the criteria and the undo stamps; 0 and 1 belong to no option.
constexpr int kFirstOption = 2;
constexpr int kOptionSlots = 42;
constexpr int kStar1 = 5, kStar2 = 6, kOtherOdds = 4, kMeeting = 41;

enum class OptionKind {
    Small,  // a pair button
    Big,    // a wide button
    Star,   // a star-count button
    Picker, // a button inside the 1- and 2-star selector
    Meeting // the meeting button
};

struct Option {
    int index;
    std::string_view button; // the control's name
    OptionKind kind;
    std::string_view code;    // the slot's text while on
    std::string_view prefKey; // the saved system's key; empty when not saved
    bool restored;            // applying the saved system restores it
    std::string_view caption;
};

// The options in slot order (2 to 41).
const std::array<Option, 40>& options();
// The option of a slot number; null outside 2 to 41.
const Option* optionAt(int index);
// The option of a button name ("Star1dis" and "Star2dis" name the star options too); null when none.
const Option* optionNamed(std::string_view button);

// One line of the panel: a caption and its options' slot numbers.
struct CriteriaGroup {
    std::string_view caption;
    std::vector<int> options;
};
const std::vector<CriteriaGroup>& criteriaGroups();

// The criteria: one slot per option and the name field's text.
struct Criteria {
    Criteria() { codes.fill(QStringLiteral("-")); }
    std::array<QString, kOptionSlots> codes;
    QString nameContains;

    bool on(int index) const { return codes[size_t(index)] != QLatin1String("-"); }
    void clearAll() {
        codes.fill(QStringLiteral("-"));
        nameContains.clear();
    }
};

} // namespace hn::search
