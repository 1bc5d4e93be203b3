/*
 * Turns a course into a kind of race, and a kind plus a clip name into the bytes of a rendered AVI
 * file. clip() checks both against fixed lists before it builds a path, then reads each file once
 * through renderedFile() and keeps it in a map behind a mutex.
 */
#include "Clips.h"

#include "World.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace sandbox {

const std::vector<std::string>& clipKinds() {
    static const std::vector<std::string> kinds{"flat-turf", "flat-aw", "jumps"};
    return kinds;
}

const std::string& clipKind(const Course& course) {
    const auto& kinds = clipKinds();
    // Picks by position, so the order of the names in clipKinds() matters here.
    return course.jumps ? kinds[2] : course.surface == "All-weather" ? kinds[1] : kinds[0];
}

std::optional<std::string> renderedFile(const std::string& name) {
    const std::string path = std::string(HOOFNOTE_CLIPS_DIR) + "/" + name;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file) return bytes.str();
    std::fprintf(stderr, "sandbox: no file at %s (hoofnote-clips makes it)\n", path.c_str());
    return std::nullopt;
}

const std::string& clip(const std::string& kind, const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::string> read;
    static const std::string none;
    if (name != "preview" && name != "predictor" && name != "paddock" && name != "live") return none;
    const auto& kinds = clipKinds();
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) return none;
    const std::string key = kind + "/" + name;
    std::lock_guard lock(mutex);
    auto it = read.find(key);
    // A file that cannot be read is stored as an empty string, so its absence is reported once and
    // not tried again while the process runs.
    if (it == read.end()) it = read.emplace(key, renderedFile(key + ".avi").value_or(std::string())).first;
    return it->second;
}

} // namespace sandbox
