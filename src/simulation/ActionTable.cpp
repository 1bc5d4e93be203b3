/*
 * Turns a stride's jockey and horse keys into an action code, and a code into a clip name, through
 * one constant table whose row numbers are the codes.
 */
#include "simulation/ActionTable.h"

namespace hn::sim {

namespace {
struct Action {
    const char* key;
    const char* clip;
};
// Order matters: the header's constants name rows 17, 18 and 21 by number, so a row inserted above
// them shifts what they select.
constexpr std::array<Action, kActionCount> kActions{{
    {"still", "still"},
    {"pushing", "pushing"},
    {"ridden", "ridden"},
    {"waving", "waving"},
    {"whipping", "whipping"},
    {"tarvik still", "tarvik Still"},
    {"morrent still", "morrent Still"},
    {"morrent pushing", "morrent Pushing"},
    {"morrent ridden", "morrent Ridden"},
    {"morrent waving", "morrent Waving"},
    {"morrent whipping", "morrent Whipping"},
    {"quessly still", "quessly Still"},
    {"quessly pushing", "quessly Pushing"},
    {"quessly ridden", "quessly Ridden"},
    {"quessly waving", "quessly Waving"},
    {"quessly whipping", "quessly Whipping"},
    {"quessly double whipping", "quessly Double Whipping"},
    {"Fence", "Fence"},
    {"Hurdles", "Hurdles"},
    {"Start Race", "Start Race"},
    {"drop fence", "drop fence"},
    {"Idle Stand", "Idle Stand"},
    {"Idle horse foot lift", "Idle horse foot lift"},
    {"Idle jockey goggles", "Idle jockey goggles"},
    {"Idle horse head shake", "Idle horse head shake"},
    {"Idle jockey fidget", "Idle jockey fidget"},
    {"Dunvar All Out", "Dunvar All Out"},
    {"Dunvar Pushing", "Dunvar Pushing"},
    {"Fall", "Fall"},
}};
} // namespace

QString actionClip(int code) {
    // Checked before the cast to an unsigned index: -1 or 29 becomes 21 and plays "Idle Stand".
    if (code < 0 || code >= kActionCount) code = kDefaultAction;
    return QString::fromLatin1(kActions[static_cast<std::size_t>(code)].clip);
}

int actionCode(const QString* jockeyKey, const QString* horseKey) {
    // Stays in force when the jockey key is null or matches no row.
    int code = kDefaultAction;
    if (jockeyKey) {
        for (std::size_t i = 0; i < kActions.size(); ++i) {
            if (*jockeyKey == QLatin1String(kActions[i].key)) {
                code = static_cast<int>(i);
                break;
            }
        }
    }
    // The horse's key overrides the jockey's: "pushing" gives 1, but with "jumping" the result is
    // 17.
    if (horseKey && *horseKey == QLatin1String("jumping")) code = kJumpingAction;
    if (horseKey && *horseKey == QLatin1String("hurdling")) code = kHurdlingAction;
    return code;
}

bool isJumpClip(const QString& clip) {
    // Repeats the clip names of rows 17 and 18, so renaming either there means changing it here;
    // "drop fence" does not count.
    return clip == QLatin1String("Fence") || clip == QLatin1String("Hurdles");
}

} // namespace hn::sim
