#pragma once
// The data service's documents, each built as a view of the racing world at the current time.

#include "World.h"

#include <optional>
#include <string>

namespace sandbox {

// Start-up choices that tests can change through the control interface.
struct Variants {
    std::string splash = "picture"; // "picture", "interactive" or "none"
    std::string consent = "ask";    // "ask" (the first run asks), "none" (never asks) or "absent"
    int splashFrequency = 100; // race-list builds between splashes: high, so that a splash seldom comes back
    int pictureSeconds = 2;
    // The bookmaker API root that the configuration names; this server's own when empty.
    std::string bookmakerRoot;
};

struct FeedContext {
    const World& world;
    WorldSeconds now;
    std::string base; // "http://127.0.0.1:PORT/"
    bool nonBetting = false;
    const Variants& variants;
};

// A tip's colour by its label, the colours the race list gives a result's tips: the card, the tips
// rows and the search results send the same.
std::string tipColour(const std::string& chance);

std::string configFeed(const FeedContext& c);
std::string raceListFeed(const FeedContext& c, int dayCode);
std::string nextRaceFeed(const FeedContext& c, int dayCode);
// nullopt when the race is not on that day.
std::optional<std::string> runnerListFeed(const FeedContext& c, int dayCode, const std::string& raceId);
std::optional<std::string> priceFeed(const FeedContext& c, int bmRaceId);
std::optional<std::string> liveStatusFeed(const FeedContext& c, const std::string& raceId);
std::optional<std::string> fullResultFeed(const FeedContext& c, int dayCode, const std::string& raceId);
std::string messagesFeed(const FeedContext& c, int dayCode);
std::optional<std::string> simulationFeed(const FeedContext& c, int dayCode, const std::string& raceId);
std::optional<std::string> visualiserFeed(const FeedContext& c, const std::string& raceId);
std::string searchFeed(const FeedContext& c);
std::string newCustomerFeed(const FeedContext& c);
std::string addressLookupFeed(const FeedContext& c, const std::string& postcode);

// Shared by the feeds and the bookmaker.
std::string raceTime(const Race& r);
// The race's time as the tips rows carry it: the 12-hour clock with no day-half, "2:05", "12:40".
std::string tipsTime(const Race& r);
std::string positionText(int pos);

} // namespace sandbox
