#pragma once
// Still pictures rendered from the app's replay scene at build time, by hoofnote-clips beside the clips:
// one of each moment of a race of each kind of race, and the pictures the sandbox makes of them for the
// card's video slot, the big-race preview and the stories.

#include "Pictures.h"
#include "World.h"

#include <optional>
#include <string>

namespace sandbox {

// The moments: the field at the start before the off, breaking from it, galloping side-on mid-race,
// and coming to the line; and a field of a big race's size at the start.
enum class Shot { Start, Break, Gallop, Finish, Poster };
const char* shotName(Shot shot);

// A still's file: its width and height (four bytes each, high byte first), then its rows of RGB
// pixels packed with zlib.
std::string encodeStill(int width, int height, const std::string& rgb);
std::optional<Canvas> decodeStill(const std::string& bytes);

// The still of a kind of race ("flat-turf", "flat-aw", "jumps") at a moment, read from the build's
// folder on first use; null when it was not made.
const Canvas* still(const std::string& kind, Shot shot);

// The still under the sky asked for (Any and Clear leave it as the scene drew it); none when the still
// was not made.
std::optional<Canvas> stillPicture(const std::string& kind, Shot shot, Sky sky = Sky::Any);

// The poster of a big race's preview: its kind of course with a field of its size at the start, under
// a kicker, its time, distance and field size in the app's type and colours, and its runners' silks.
std::optional<Canvas> previewPoster(const World& w, const Race& r);

} // namespace sandbox
