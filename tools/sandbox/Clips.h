#pragma once
// The looping video clips of the preview, predictor, paddock and live players: uncompressed AVI files
// that hoofnote-clips renders from the app's replay scene at build time, served with range requests.
// There is one set for each kind of race, so that a card's clips show a race like its own: the flat
// on turf, the flat on the all-weather, and jumps.
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

struct Course;

// The kinds of race that have clips of their own: "flat-turf", "flat-aw", "jumps".
const std::vector<std::string>& clipKinds();
// The kind of the races run at a course.
const std::string& clipKind(const Course& course);

// The bytes of a file hoofnote-clips made ("jumps/live.avi"), or none, said on stderr, when it did not.
std::optional<std::string> renderedFile(const std::string& name);

// The AVI bytes of a named clip ("preview", "predictor", "paddock", "live") of a kind, read from the
// build's clip folder on first use; empty for another name or kind, or when the clip was not made.
const std::string& clip(const std::string& kind, const std::string& name);

} // namespace sandbox
