#pragma once
// The words written around the racing world: a race's key stat and a day's tipping stories, each drawn
// from the races themselves, so that they name real runners and differ from race to race and day to day.

#include "Pictures.h"
#include "Stills.h"
#include "World.h"

#include <optional>
#include <string>
#include <vector>

namespace sandbox {

struct KeyStat {
    std::string heading, text;
};

// One fact about a race's runners, its trainers, jockeys, draw or market, the same for every reply.
KeyStat keyStat(const World& w, const Race& r);

struct Story {
    std::string slug; // "2026-12-28-1": the day's date and the story's place in it
    std::string headline, standfirst;
    std::string bodyHtml; // paragraphs and a table of runners, escaped
    // Its picture: a still of its race's kind at a moment that fits it, under the weather of the story.
    std::string kind = "flat-turf";
    Shot shot = Shot::Start;
    Sky sky = Sky::Clear;
    std::int64_t day = 0;
};

// The tipping stories of a day: its feature race, the going, a trainer and a jockey in form.
std::vector<Story> stories(const World& w, const Day& d, WorldSeconds now);
// The story with that slug among the days of the world.
std::optional<Story> storyBySlug(const World& w, WorldSeconds now, const std::string& slug);
// The same, as a whole page.
std::optional<std::string> storyPage(const World& w, WorldSeconds now, const std::string& slug,
                                     const std::string& webRoot);

} // namespace sandbox
