#pragma once
// The web pages behind every link the app opens: compliance, terms, stories, promotions and the deposit form.

#include <optional>
#include <string>

namespace sandbox::pages {

std::string page(const std::string& title, const std::string& bodyHtml);
std::string index(const std::string& base);
// The page at a path under the web site root ("pages/terms.html"), or nullopt.
std::optional<std::string> find(const std::string& sub, const std::string& base);

} // namespace sandbox::pages
