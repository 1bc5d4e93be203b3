#include "Clips.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace sandbox {

const std::string& clip(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::string> read;
    static const std::string none;
    if (name != "preview" && name != "predictor" && name != "paddock" && name != "live") return none;
    std::lock_guard lock(mutex);
    auto it = read.find(name);
    if (it == read.end()) {
        const std::string path = std::string(HOOFNOTE_CLIPS_DIR) + "/" + name + ".avi";
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        if (!file) std::fprintf(stderr, "sandbox: no clip at %s (hoofnote-clips makes it)\n", path.c_str());
        it = read.emplace(name, file ? bytes.str() : std::string()).first;
    }
    return it->second;
}

} // namespace sandbox
