#include "Pages.h"

#include <map>

namespace sandbox::pages {

std::string page(const std::string& title, const std::string& bodyHtml) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
           "content=\"width=device-width,initial-scale=1\"><title>" +
           title +
           "</"
           "title><style>body{font-family:sans-serif;margin:16px;color:#1a1a1a}h1{font-size:22px;color:#"
           "47750f}"
           "p{font-size:16px;line-height:1.4}input,button{font-size:16px;padding:8px;margin:4px "
           "0}</style></head><body><h1>" +
           title + "</h1>" + bodyHtml + "</body></html>";
}

std::string index(const std::string& base) {
    return page("The Hoofnote sandbox",
                "<p>Data service: <code>" + base + "data/</code></p><p>Web site: <code>" + base +
                    "web/</code></p><p>Bookmaker: <code>" + base + "bookmaker/</code></p>");
}

std::optional<std::string> find(const std::string& sub, const std::string& base) {
    (void)base;
    static const std::map<std::string, std::pair<std::string, std::string>> fixed{
        {"pages/privacy.html",
         {"Privacy statement", "<p>We keep the details you give us to run your account and to show you "
                               "races. We never sell them.</p><p>Version 1.</p>"}},
        {"pages/terms.html",
         {"Terms and conditions", "<p>Version 3 of our terms. Bets are accepted at the price shown when "
                                  "placed. Each-way bets are two bets of equal stake.</p>"}},
        {"pages/responsible-gambling.html",
         {"Responsible gambling",
          "<p>Set a deposit limit, take a break or close your account at any time.</p>"}},
        {"pages/gamble-aware.html",
         {"Gamble aware", "<p>Advice and support for anyone worried about gambling.</p>"}},
        {"pages/regulator.html",
         {"Regulator", "<p>The bookmaker is licensed and regulated by the gambling regulator.</p>"}},
        {"pages/remote-gambling.html",
         {"Remote gambling licence", "<p>Licence number 000-000000-R-000000-000.</p>"}},
        {"pages/online-rules.html",
         {"Online betting rules", "<p>Dead heats: stake divided by the number of runners dead heating.</p>"}},
        {"pages/shop-rules.html", {"Shop rules", "<p>Rules for bets placed in our shops.</p>"}},
        {"pages/self-exclusion.html",
         {"Self exclusion", "<p>Exclude yourself from all online gambling sites.</p>"}},
        {"pages/when-the-fun-stops.html", {"When the fun stops, stop", "<p>Keep gambling fun.</p>"}},
        {"pages/forgotten-password.html",
         {"Forgotten password", "<form><input name=\"username\" placeholder=\"User name\"><br><button>Send "
                                "reset link</button></form>"}},
        {"pages/open-account.html", {"Open an account", "<p>Open an account with Zelko in two minutes.</p>"}},
        {"pages/withdraw.html",
         {"Withdraw", "<p>Withdrawals reach your card in one to three working days.</p>"}},
        {"pages/bet-history.html", {"Full bet history", "<p>Your bets of the last 90 days.</p>"}},
        {"pages/promotion.html",
         {"Money back as a free bet",
          "<p>If your horse finishes second, we refund your stake as a free bet up to &pound;10.</p>"}},
        {"pages/deposit.html",
         {"Deposit",
          "<form method=\"post\" action=\"deposit\"><label>User name <input name=\"username\"></label><br>"
          "<label>Amount &pound; <input name=\"amount\" "
          "value=\"20\"></label><br><button>Deposit</button></form>"}},
        {"stories/1.html",
         {"Stable tour: the yard that keeps on winning",
          "<p>A morning on the gallops with one of the form yards of the season.</p><p>Twelve winners from "
          "its last forty runners.</p>"}},
        {"stories/2.html",
         {"Going report: rain on the way",
          "<p>Clerks of the course expect the ground to ease through the afternoon.</p>"}},
        {"stories/3.html",
         {"Jockeys' title race tightens", "<p>Two winners apiece yesterday leave the leaders level.</p>"}},
    };
    auto it = fixed.find(sub);
    if (it == fixed.end()) return std::nullopt;
    return page(it->second.first, it->second.second);
}

} // namespace sandbox::pages
