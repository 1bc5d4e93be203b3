/*
 * Answers three small requests with JSON text: the app's messages, the receipt for a new customer,
 * and the addresses at a postcode. Each reply is built from the context's time and base address or
 * from the request itself, and nothing is stored.
 */
#include "Feeds.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace sandbox {

using json = nlohmann::ordered_json;

std::string messagesFeed(const FeedContext& c, int dayCode) {
    (void)dayCode;
    const std::string web = c.base + "web/";
    // Fills in what the messages share, so a call gives just what differs. The expiry is a week
    // after the current time, so it moves on with the clock and no message runs out.
    auto msg = [&](const char* status, const char* type, const char* title, const char* desc,
                   const char* kind) {
        return json{{"userStatus", status},        {"type", type},
                    {"version", "2.78"},           {"title", title},
                    {"description", desc},         {"url", web + "pages/open-account.html"},
                    {"urlDesc", "Join now"},       {"frequency", "3"},
                    {"frequencyPeriod", "visits"}, {"expiry", feedTimestamp(c.now + 7 * 86400)},
                    {"messageType", kind}};
    };
    json messages = json::array({
        msg("Signed Out", "Android: betting", "New to Zelko?", "Bet &pound;10, get &pound;20 in free bets.",
            "3"),
        msg("Signed In", "Android: betting", "Racing rewards",
            "Bet &pound;25 this week and get a &pound;5 free bet.", "3"),
        msg("Signed Out", "Android: Non-betting", "A new version is ready", "Update for faster race cards.",
            "2"),
        msg("Signed Out", "Android: Open Account Button", "", "New customers: &pound;20 in free bets", "3"),
    });
    return json{{"messages", messages},
                {"currentTimestamp", feedTimestamp(c.now)},
                {"zelko_url", web + "pages/open-account.html"}}
        .dump();
}

std::string newCustomerFeed(const FeedContext& c) {
    return json{{"status", "ok"}, {"received", feedTimestamp(c.now)}}.dump();
}

std::string addressLookupFeed(const FeedContext& c, const std::string& postcode) {
    (void)c;
    json addresses = json::array();
    std::string pc;
    for (char ch : postcode)
        if (ch != ' ' && ch != '%') pc += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // The test is on the cleaned postcode: "ab1 2cd" becomes "AB12CD" and gets addresses. One
    // shorter than five characters, or ZZ99ZZ, gets an empty list, which gives callers a way to
    // see the case of nothing found.
    if (pc.size() >= 5 && pc != "ZZ99ZZ") {
        const char* streets[] = {"Paddock Lane", "Furlong Road", "Winning Post Close"};
        // House numbers run 1, 3, 5, and only the second address has a second line; the others
        // carry an explicit null there.
        for (int k = 0; k < 3; ++k)
            addresses.push_back({{"line_1", std::to_string(k * 2 + 1) + " " + streets[k]},
                                 {"line_2", k == 1 ? json("Upper Marlstone") : json(nullptr)},
                                 {"line_3", nullptr},
                                 {"post_town", "Harrowby"},
                                 {"county", "Westmarch"}});
    }
    // Sends back the postcode as it was asked for, not the cleaned form.
    return json{{"postcode", postcode}, {"addresses", addresses}}.dump();
}

} // namespace sandbox
