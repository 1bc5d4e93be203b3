#pragma once
// The web pages behind every link the app opens: compliance, terms, stories, promotions and the deposit form.

#include <optional>
#include <string>

namespace sandbox::pages {

// A page in the app's own look: Inter, its greys and greens, content on a rounded card. `hero` is
// the address of a picture across the top (a banner keeps its shape; a `photo` is cropped to fit),
// `kicker` a small capitalised line above the title.
std::string page(const std::string& title, const std::string& bodyHtml, const std::string& hero = "",
                 const std::string& kicker = "", bool photo = false);
std::string index(const std::string& base);
// The page at a path under the web site root ("pages/terms.html"), or nullopt.
std::optional<std::string> find(const std::string& sub, const std::string& base);

} // namespace sandbox::pages
