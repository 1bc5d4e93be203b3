#pragma once
// The riding actions a stride can carry: the data's key, the code and the clip that plays it.
#include <QString>
#include <array>

namespace hn::sim {

constexpr int kActionCount = 29;
constexpr int kDefaultAction = 21;  // "Idle Stand"
constexpr int kJumpingAction = 17;  // "Fence"
constexpr int kHurdlingAction = 18; // "Hurdles"

// Clip name of an action code; the default action's clip for a code out of range.
QString actionClip(int code);
// The code of a stride's jockey key ("rja", matched exactly) and horse key ("rha").
int actionCode(const QString* jockeyKey, const QString* horseKey);
// Clips that play over a whole jump rather than one stride.
bool isJumpClip(const QString& clip);

} // namespace hn::sim
