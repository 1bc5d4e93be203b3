/*
 * Holds the fixed table of search options and the ways to reach it: by slot number, by button
 * name, or grouped for the panel. The slot number ties these together, since the table is ordered
 * by it, the groups refer to options by it, and Criteria stores an option's code under it. All of
 * it is read-only once built, so the pointers and references handed out stay good for the whole
 * run.
 */
#include "search/SearchOptions.h"

namespace hn::search {

namespace {
using K = OptionKind;
// Entry i must carry index i + 2, because optionAt computes the position and does not search.
// Codes are not unique: "S" belongs to options 2, 10 and 13, so a code means something only
// together with its slot. The code of option 41 equals the off text, so a slot holding it makes
// Criteria::on(41) false.
constexpr std::array<Option, 40> kOptions = {{
    {2, "btnShort", K::Small, "S", "POdds1", true, "Short price"},
    {3, "btnLong", K::Small, "L", "POdds2", true, "Long price"},
    {4, "btnOtherO", K::Small, "N", "", false, "Other price"},
    {5, "Star1", K::Picker, "1", "PStarrating1", false, "1 star"},
    {6, "Star2", K::Picker, "2", "PStarrating2", false, "2 stars"},
    {7, "btn3star", K::Star, "3", "PStarrating3", true, "3 stars"},
    {8, "btn4star", K::Star, "4", "PStarrating4", true, "4 stars"},
    {9, "btn5star", K::Star, "5", "PStarrating5", true, "5 stars"},
    {10, "btnSel", K::Small, "S", "PTipped1", true, "Selection"},
    {11, "btnAlt", K::Small, "A", "PTipped2", true, "Alternative"},
    {12, "btnEW", K::Small, "E", "PTipped3", true, "Each-way"},
    {13, "btnShoretning", K::Small, "S", "PBetting1", true, "Shortening"},
    {14, "btnSteady", K::Small, "N", "PBetting2", true, "Steady"},
    {15, "btnGoodJokey", K::Small, "G", "PJockey1", true, "Good jockey"},
    {16, "btnOkJokey", K::Small, "N", "PJockey2", true, "OK jockey"},
    {17, "btnInfom", K::Small, "I", "PTrainer1", true, "In-form trainer"},
    {18, "btnOkTrainer", K::Small, "N", "PTrainer2", true, "OK trainer"},
    {19, "btnGoodRecent", K::Small, "I", "PRecentform1", true, "Good recent form"},
    {20, "btnOkRecent", K::Small, "N", "PRecentform2", true, "OK recent form"},
    {21, "btnWinnerDistance", K::Small, "Y", "PDistance1", true, "Won at the distance"},
    {22, "btnProvenDistance", K::Small, "Y", "PDistance2", true, "Proven at the distance"},
    {23, "btnWinnerCourse", K::Big, "Y", "PCourse1", true, "Has won at the course"},
    {24, "btnGoodDraw", K::Small, "W", "PDraw1", true, "Good draw"},
    {25, "btnOkDraw", K::Small, "N", "PDraw2", true, "OK draw"},
    {26, "btnfirstTime", K::Small, "Y", "PHeadGear1", true, "First time"},
    {27, "btnAny", K::Small, "Y", "PHeadGear2", true, "Wears headgear"},
    {28, "btnGoodWeight", K::Small, "W", "PWeight1", true, "Well handicapped"},
    {29, "btnOkWeight", K::Small, "N", "PWeight2", true, "OK weight"},
    {30, "btnGoodAttitude", K::Small, "G", "PAttitude1", true, "Good attitude"},
    {31, "btnOkAttitude", K::Small, "N", "PAttitude2", true, "OK attitude"},
    {32, "btnPositive", K::Small, "P", "PVibes1", true, "Positive"},
    {33, "btnNegative", K::Small, "N", "PVibes2", true, "Negative"},
    {34, "btnProven", K::Big, "Y", "PGoing", true, "Proven on the going"},
    {35, "btnGoodJumping", K::Big, "G", "PJumpingGood", true, "Good jumper"},
    {36, "btnNoissueJumping", K::Big, "B", "PJumping", true, "No jumping issue"},
    {37, "btnImprover", K::Big, "Y", "PPotential", true, "Potential improver"},
    {38, "btnNoissueFitness", K::Big, "O", "PFitness", true, "No fitness issue"},
    {39, "btnFitRunAfOpYes", K::Big, "Y", "FitnessAfterRunOp", true, "First run after a wind operation"},
    {40, "btnYes", K::Big, "Y", "HorseToFollow", true, "On the horses to follow"},
    {41, "btnAllmeeting", K::Meeting, "-", "PMeeting", false, "All meetings"},
}};
} // namespace

const std::array<Option, 40>& options() {
    return kOptions;
}

const Option* optionAt(int index) {
    if (index < kFirstOption || index >= kOptionSlots) return nullptr;
    // Slot 5 reads entry 3, which is "Star1", and slot 41 reads the last entry, 39. Slots 1 and 42
    // are already turned away above, so the subtraction can't go negative or past the end.
    return &kOptions[size_t(index - kFirstOption)];
}

const Option* optionNamed(std::string_view button) {
    // The two "dis" names have no row of their own in the table, so they must be mapped before the
    // scan, which compares whole names and is case-sensitive.
    if (button == "Star1dis") return optionAt(kStar1);
    if (button == "Star2dis") return optionAt(kStar2);
    for (const Option& option : kOptions)
        if (option.button == button) return &option;
    return nullptr;
}

const std::vector<CriteriaGroup>& criteriaGroups() {
    // Built on the first call and kept. Slots 5 and 6 are left out of "Star rating" because they
    // are Picker buttons; every other slot from 2 to 41 appears in exactly one group. A new option
    // needs its number added here as well as a row in the table.
    static const std::vector<CriteriaGroup> groups = {
        {"Price", {2, 3, 4}},         {"Star rating", {7, 8, 9}}, {"Tipped", {10, 11, 12}},
        {"Betting market", {13, 14}}, {"Jockey", {15, 16}},       {"Trainer", {17, 18}},
        {"Recent form", {19, 20}},    {"Distance", {21, 22}},     {"Course", {23}},
        {"Draw", {24, 25}},           {"Headgear", {26, 27}},     {"Weight", {28, 29}},
        {"Attitude", {30, 31}},       {"Vibes", {32, 33}},        {"Going", {34}},
        {"Jumping", {35, 36}},        {"Potential", {37}},        {"Fitness", {38}},
        {"Wind operation", {39}},     {"Horses to follow", {40}}, {"Meeting", {41}},
    };
    return groups;
}

} // namespace hn::search
