#pragma once
// The looping video clips of the preview, predictor, paddock and live players: uncompressed AVI files
// that hoofnote-clips renders from the app's replay scene at build time, served with range requests.
#include <string>

namespace sandbox {

// The AVI bytes of a named clip ("preview", "predictor", "paddock", "live"), read from the build's
// clip folder on first use; empty for another name or when the clip was not made.
const std::string& clip(const std::string& name);

} // namespace sandbox
