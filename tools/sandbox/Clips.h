#pragma once
// Small looping video clips for the preview, predictor, paddock and live players: uncompressed AVI,
// drawn here, served with range requests.
#include <string>

namespace sandbox {

// The AVI bytes of a named clip ("preview", "predictor", "paddock", "live"); empty for another name.
const std::string& clip(const std::string& name);

} // namespace sandbox
