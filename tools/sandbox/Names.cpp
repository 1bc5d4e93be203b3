/*
 * Supplies the fixed word lists from which a racing world can be put together. Each accessor holds
 * its list in a function-local static, so it is built once, on the first call, and later calls
 * return a reference to that same vector. Nothing here picks, joins or randomises: callers choose
 * entries and combine them. The references stay good until static destruction at program exit.
 */
#include "Names.h"

namespace sandbox::names {

// Rows fill CourseSeed by position, and its first six members are all strings, so two swapped
// values still compile. The last value marks a jumps course and is the same kind of flag that
// raceKinds takes.
const std::vector<CourseSeed>& courses() {
    static const std::vector<CourseSeed> v{
        {"Harrowby Downs", "HRB", "Undulating", "Galloping", "Left-handed", "Turf", false},
        {"Quillmere", "QLM", "Flat", "Sharp", "Right-handed", "All-weather", false},
        {"Fenwick Vale", "FNV", "Stiff uphill finish", "Galloping", "Right-handed", "Turf", true},
        {"Caddow Park", "CDP", "Flat", "Tight", "Left-handed", "All-weather", false},
        {"Brindlecombe", "BRC", "Undulating", "Stiff", "Left-handed", "Turf", true},
        {"Marlstone Heath", "MLH", "Flat", "Galloping", "Straight", "Turf", false},
        {"Orrin Bridge", "ORB", "Downhill run-in", "Sharp", "Right-handed", "Turf", true},
        {"Tessington Sands", "TSS", "Flat", "Fair", "Left-handed", "All-weather", false},
        {"Wexholm", "WXH", "Undulating", "Testing", "Right-handed", "Turf", true},
        {"Ludbury Common", "LDC", "Flat", "Galloping", "Straight", "Turf", false},
    };
    return v;
}

// This list and horseSecond hold 36 words each, giving 1,296 pairs. One counter used as the index
// into both reaches just 36 of them; n % 36 with n / 36 reaches all, so n = 40 gives "Halvard" and
// "Harbour".
const std::vector<std::string>& horseFirst() {
    static const std::vector<std::string> v{
        "Bramwyn",   "Tessaly",  "Corvane",  "Jubilo",    "Halvard",  "Quenby",    "Marisol", "Ostrander",
        "Pellucid",  "Velquist", "Ardenne",  "Sorrel",    "Calloway", "Dunmarra",  "Fiorel",  "Gantry",
        "Hollin",    "Isembard", "Kestrava", "Lumen",     "Morrow",   "Nettlebed", "Orlais",  "Penhallow",
        "Quince",    "Rookwood", "Saffrey",  "Tamberlin", "Umbrin",   "Vantor",    "Wendlow", "Yarrow",
        "Zephyrine", "Amberlit", "Bellcote", "Cindral",
    };
    return v;
}

const std::vector<std::string>& horseSecond() {
    static const std::vector<std::string> v{
        "Lantern", "Harbour", "Meadow",  "Spark", "Echo",    "Comet",  "Tide",    "Ember", "Quarry",
        "Ridge",   "Willow",  "Falcon",  "Crown", "Arrow",   "Brook",  "Cinder",  "Drift", "Gale",
        "Hollow",  "Jester",  "Kettle",  "Larch", "Marble",  "Nimbus", "Orchard", "Pike",  "Quill",
        "Rover",   "Saddle",  "Thistle", "Vale",  "Whisper", "Zenith", "Bastion", "Cove",  "Dancer",
    };
    return v;
}

// Bare letters with no full stop or space, so a caller adds its own. The alphabet has gaps: index
// 8 is "J", not "I".
const std::vector<std::string>& firstInitials() {
    static const std::vector<std::string> v{"A", "B", "C", "D", "E", "F", "G", "H", "J",
                                            "K", "L", "M", "N", "P", "R", "S", "T", "W"};
    return v;
}

// With 28 entries against 18 initials there are 504 combinations, of which a single counter taken
// modulo both sizes reaches 252.
const std::vector<std::string>& surnames() {
    static const std::vector<std::string> v{
        "Marrowby",       "Fenwright", "Odderley",   "Quellby",  "Tamworthy", "Brackwell",  "Cindersley",
        "Dunholt",        "Elbraith",  "Farrowdale", "Gilcrest", "Hobbleton", "Ivesdon",    "Jarrold",
        "Kettering-Vane", "Lowcastle", "Mabberly",   "Netherby", "Orpwood",   "Pettigrove", "Quarrender",
        "Rushbrook",      "Stannage",  "Thresher",   "Underhay", "Vellacott", "Wainfleet",  "Yarwood",
    };
    return v;
}

const std::vector<std::string>& raceSponsors() {
    static const std::vector<std::string> v{
        "Copperkettle Foods", "Ridgeway Glazing", "Tallis Motor Group", "Hartwell Ales",
        "Barnaby Print",      "Oakmoor Timber",   "Lindell Insurance",  "Greystone Farms",
        "Merridew Travel",    "Pennock Builders",
    };
    return v;
}

// The two lists differ in length, seven flat kinds and six jumps kinds, so an index must be
// bounded by the size of the list returned: 6 is valid for flat and past the end for jumps.
const std::vector<std::string>& raceKinds(bool jumps) {
    static const std::vector<std::string> flat{"Handicap",          "Maiden Stakes",     "Novice Stakes",
                                               "Conditions Stakes", "Fillies' Handicap", "Listed Stakes",
                                               "Nursery Handicap"};
    static const std::vector<std::string> nh{"Handicap Hurdle", "Novices' Chase",  "Maiden Hurdle",
                                             "Handicap Chase",  "Juvenile Hurdle", "Bumper"};
    // Both operands have the same type, so the conditional yields one of the statics itself and
    // not a temporary copy, which would leave the returned reference dangling.
    return jumps ? nh : flat;
}

// Nothing marks which remarks suit a winner and which a beaten horse; only the wording tells.
const std::vector<std::string>& comments() {
    static const std::vector<std::string> v{
        "Travelled well, kept on under pressure",       "Slowly away, made late headway",
        "Led until headed inside the final furlong",    "Never dangerous, weakened two out",
        "Held up, switched wide, ran on strongly",      "Prominent, every chance, no extra close home",
        "Outpaced early, stayed on past beaten rivals", "Pulled hard, faded from the turn",
        "Made all, ridden clear, unchallenged",         "Chased leaders, one pace in the straight",
    };
    return v;
}

const std::vector<std::string>& tipsters() {
    static const std::vector<std::string> v{"The Hoofnote Nap", "Paddock Watcher", "Form Reader",
                                            "Ring Inspector"};
    return v;
}

} // namespace sandbox::names
