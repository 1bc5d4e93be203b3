#pragma once
// Splitting of the model's stored and shipped texts at every separator, empty pieces kept.

#include <string_view>
#include <vector>

namespace hoofnote::formmodel {

inline std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == separator) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return pieces;
}

} // namespace hoofnote::formmodel
