/*
 * Writes the app's feeds as text from the world and time in FeedContext: JSON for the settings,
 * race lists, runners, live status and results, and XML for prices. Each reply is built afresh,
 * and the state of a race at c.now decides whether it shows places, results or a live clip.
 * raceObject() gives the race entry that the list and next-race feeds share, and homeLists() adds
 * the home screen's lists. Invented figures come from generators seeded by ids, so that asking
 * again gives the same ones. An unknown race yields nullopt, an unknown day empty lists.
 */
#include "Feeds.h"

#include "Clips.h"
#include "Editorial.h"
#include "Names.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sandbox {

using json = nlohmann::ordered_json;

namespace {

// Rounds to the number of decimals given, none by default. An int argument picks the overload
// below instead, so whole numbers do not pass through floating point.
std::string str(double v, int decimals = 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}
std::string str(int v) {
    return std::to_string(v);
}

std::string webRoot(const FeedContext& c) {
    return c.base + "web/";
}

const Course& courseOf(const World& w, const Race& r) {
    return w.courses[static_cast<size_t>(r.courseIndex)];
}

// A clip of a race like `r`: the same kind of race, on the flat or over jumps, on turf or all-weather.
std::string clipUrl(const FeedContext& c, const Race& r, const std::string& name) {
    return webRoot(c) + "clips/" + clipKind(courseOf(c.world, r)) + "/" + name + ".avi";
}

// The big race of a day: its last.
const Race* bigRace(const World& w, const Day& d) {
    // Null on a day without races, which callers have to test for.
    return d.races.empty() ? nullptr : &w.races[static_cast<size_t>(d.races.back())];
}

const char* liveStatusText(RaceState s) {
    // Names each state without a default, which lets the compiler warn when a new one is added.
    // The return after the switch covers values outside the list.
    switch (s) {
    case RaceState::Idle:
        return "";
    case RaceState::Paddock:
        return "Paddock";
    case RaceState::Running:
        return "Running";
    case RaceState::Pending:
        return "Finished";
    case RaceState::Result:
        return "Result";
    case RaceState::Abandoned:
        return "Abandoned";
    }
    return "";
}

bool hasResult(const World& w, const Race& r, WorldSeconds now) {
    return w.state(r, now) == RaceState::Result;
}

// Numbers go out as strings here, ids and the day code included. The keys keep the order of
// assignment, because json stands for ordered_json in this file.
json raceObject(const FeedContext& c, const Race& r) {
    const World& w = c.world;
    const Course& course = courseOf(w, r);
    RaceState st = w.state(r, c.now);
    json o;
    o["race_id"] = r.raceId;
    o["bm_race_id"] = str(r.bmRaceId);
    o["day_value"] = str(r.dayCode);
    o["title"] = r.title;
    o["time"] = raceTime(r);
    o["race_date"] = feedDate(r.day);
    o["course"] = course.name;
    o["course_short"] = course.shortName;
    o["course_topography"] = course.topography;
    o["course_nature"] = course.nature;
    o["course_direction"] = course.direction;
    o["distance"] = r.distance;
    o["distance_rounded"] = r.distanceRounded;
    o["true_distance"] = r.trueDistance;
    o["type"] = r.type;
    o["pace"] = r.pace;
    o["ages_allowed"] = r.ages;
    o["category"] = r.category;
    o["quality"] = r.quality;
    o["surface"] = course.surface;
    o["going"] = r.going;
    o["goingShort"] = r.goingShort;
    // Jump races have no draw, so the text is empty. On the flat, a straight course favours high
    // numbers and the others low ones.
    o["draw"] = course.jumps
                    ? ""
                    : (course.direction == "Straight" ? "High numbers favoured" : "Low numbers favoured");
    o["liveStatus"] = liveStatusText(st);
    json tips = json::array();
    for (const Runner& h : r.runners) {
        // Only tipped runners go in the list, so tipColour() is not asked about an empty tip.
        if (h.chance.empty()) continue;
        tips.push_back({{"horse_name", h.name},
                        {"tip", h.chance},
                        {"odds", w.price(r, h, c.now)},
                        {"bm_outcome_id", str(h.bmOutcomeId)},
                        {"colour", tipColour(h.chance)}});
    }
    // The tips were gathered in card order. They are put as Selection, Alternative and then the
    // rest, and the stable sort keeps card order within a rank.
    std::stable_sort(tips.begin(), tips.end(), [](const json& a, const json& b) {
        auto rank = [](const std::string& t) { return t == "Selection" ? 0 : t == "Alternative" ? 1 : 2; };
        return rank(a["tip"].get<std::string>()) < rank(b["tip"].get<std::string>());
    });
    o["tip_data"] = tips;
    json results = json::array();
    if (hasResult(w, r, c.now)) {
        // At most the first four home. The loop index is the place less one, since finishOrder
        // holds indices into the runners in the order they finished.
        for (size_t k = 0; k < r.finishOrder.size() && k < 4; ++k) {
            const Runner& h = r.runners[static_cast<size_t>(r.finishOrder[k])];
            results.push_back({{"horse_name", h.name},
                               {"tip", h.chance},
                               {"pos", positionText(static_cast<int>(k) + 1)},
                               {"odds", w.startingPrice(r, h)}});
        }
    }
    o["result_data"] = results;
    json vibes = json::array();
    json notes = json::array();
    // Takes the first three runners on the card, or fewer in a small field.
    for (size_t i = 0; i < r.runners.size() && i < 3; ++i) {
        const Runner& h = r.runners[i];
        vibes.push_back(
            {{"hn", h.name},
             {"vibes",
              json::array({{{"vd", "Paddock"}, {"vv", str(h.factors[0], 1)}, {"vs", "Looks well"}}})}});
        notes.push_back({{"hn", h.name}, {"note", h.comment}});
    }
    o["runnerVibes"] = vibes;
    o["notebook"] = notes;
    return o;
}

// One race of a day with its runner: the row the tips lists share.
struct Pick {
    // Both pointers lead into the world's own vectors, so a Pick is good only while those stay
    // unchanged.
    const Race* race;
    const Runner* runner;
};

std::vector<Pick> picksOf(const FeedContext& c, const Day& d, const std::string& chance) {
    std::vector<Pick> v;
    // The picks come out in the order of the day's races, and a race adds none when no runner has
    // that tip. nextPicks() relies on this order.
    for (int i : d.races) {
        const Race& r = c.world.races[static_cast<size_t>(i)];
        for (const Runner& h : r.runners)
            if (h.chance == chance) v.push_back({&r, &h});
    }
    return v;
}

// The picks of the next four races to run, or of the day's last four once racing is over: the tips
// that are about what is coming.
std::vector<Pick> nextPicks(const FeedContext& c, const Day& d, const std::string& chance) {
    auto picks = picksOf(c, d, chance);
    // Finds the first pick whose race is still to go off. This takes the day's races to be listed
    // by off time, since all that follows the first match is treated as yet to run.
    const auto toRun = std::find_if(picks.begin(), picks.end(),
                                    [&](const Pick& p) { return c.world.offAt(*p.race) > c.now; });
    // Holds the window back so that it still covers four picks near the end of the day. With 7
    // picks and 5 races off, first is min(5, 3) = 3, so picks 3 to 6 are shown, two of them
    // already run. With 2 off it is min(2, 3) = 2. The max keeps the start at 0 when there are
    // fewer than four.
    const auto first = std::min(toRun - picks.begin(), std::max<std::ptrdiff_t>(0, std::ssize(picks) - 4));
    const auto last = std::min(first + 4, std::ssize(picks));
    return {picks.begin() + first, picks.begin() + last};
}

// Adds the home screen's lists to o in place, after whatever the caller has already put there. A
// day without races is allowed: the lists drawn from its races come out empty, but their keys are
// still set.
json homeLists(const FeedContext& c, const Day& d, json& o) {
    const World& w = c.world;
    auto course = [&](const Race& r) { return courseOf(w, r).name; };
    // These two give times in minutes from now, so windows built with them move along with the
    // clock. Promotions running from earlier(600) to later(600) are thus current at whatever time
    // the feed is asked for.
    auto later = [&](int minutes) { return feedTimestamp(c.now + minutes * 60); };
    auto earlier = [&](int minutes) { return feedTimestamp(c.now - minutes * 60); };
    const std::string rd = str(d.code);

    // Paddock buzz is about the next races to go, in words that vary.
    struct Buzz {
        // Begins with a space, as it is joined directly to the horse's name.
        const char* text;
        const char* colour;
    };
    static const Buzz kBuzz[] = {{" looked sharp in the paddock", "47750f"},
                                 {" is on his toes and looks a picture", "47750f"},
                                 {" has come on for the run and looks fit", "47750f"},
                                 {" is sweating up before the off", "F47920"},
                                 {" walked round calmly, coat gleaming", "47750f"}};
    json vibes = json::array();
    const auto selections = nextPicks(c, d, "Selection");
    for (size_t k = 0; k < selections.size(); ++k) {
        const Pick& p = selections[k];
        // nextPicks() returns at most four picks and there are five phrases, so no phrase is
        // repeated in one list.
        const Buzz& buzz = kBuzz[k % std::size(kBuzz)];
        vibes.push_back({{"hn", p.runner->name},
                         {"hl", "Paddock buzz"},
                         {"vcc", buzz.colour},
                         {"vc", p.runner->name + buzz.text},
                         {"tp", earlier(20)},
                         {"odds", w.price(*p.race, *p.runner, c.now)},
                         {"rd", rd},
                         {"race_id", p.race->raceId},
                         {"rt", tipsTime(*p.race)},
                         {"rc", course(*p.race)},
                         {"bm_race_id", str(p.race->bmRaceId)},
                         {"bm_outcome_id", str(p.runner->bmOutcomeId)},
                         {"bd", "View race"},
                         {"bl", ""}});
    }
    o["vibes"] = vibes;

    // Each race still to run gives one best bet, the kinds taking turns down the day, so that the
    // banker, the value bet and the each-way bet shown at any time stand in three different races.
    // A bet expires at its race's off; races already off give none, so a finished day has none.
    auto bet = [&](const Race& r, const Runner& h) {
        return json{{"race_id", r.raceId},
                    {"expiry", feedTimestamp(w.offAt(r))},
                    {"race_date", feedDate(r.day)},
                    {"course", course(r)},
                    {"time", tipsTime(r)},
                    {"horse_name", h.name},
                    {"odds", w.price(r, h, c.now)},
                    {"bm_race_id", str(r.bmRaceId)},
                    {"bm_outcome_id", str(h.bmOutcomeId)},
                    {"rd", rd}};
    };
    json kinds[3] = {json::array(), json::array(), json::array()};
    // The index is shared with kinds above: 0 is the banker, 1 the value bet and 2 the each-way
    // bet.
    const char* tipOfKind[3] = {"Selection", "Alternative", "Each-way"};
    int turn = 0;
    for (int i : d.races) {
        const Race& r = w.races[static_cast<size_t>(i)];
        // Such a race takes no turn, so the race after it gets the kind it would have had.
        if (r.abandoned || r.marketSuspended) continue;
        // An each-way tip needs an each-way market; a win-only race takes the next kind. The turns are
        // counted over the whole day, so that a race keeps its kind as the races before it go off.
        const int kind = turn % 3 == 2 && !r.eachWay ? 0 : turn % 3;
        for (const Runner& h : r.runners)
            if (h.chance == tipOfKind[kind] && !h.suspended) {
                // The off time decides only whether the bet is listed. The turn is counted either
                // way, or the kinds of later races would shift each time a race went off. A race
                // with no open runner of the wanted tip leaves the count alone.
                if (w.offAt(r) > c.now) kinds[kind].push_back(bet(r, h));
                ++turn;
                break;
            }
    }
    json bestBets = json::array();
    // Banker and Value share one object, and Each-way gets one of its own. A kind without bets is
    // left out altogether instead of being sent as an empty list.
    if (!kinds[0].empty() || !kinds[1].empty()) {
        json holder = json::object();
        if (!kinds[0].empty()) holder["Banker"] = kinds[0];
        if (!kinds[1].empty()) holder["Value"] = kinds[1];
        bestBets.push_back(holder);
    }
    if (!kinds[2].empty()) bestBets.push_back({{"Each-way", kinds[2]}});
    o["bestBets"] = bestBets;

    json menu = json::array();
    for (const Day& md : w.days) {
        // Yesterday, today and tomorrow go by name, and days further off by weekday.
        std::string desc = md.code == -1  ? "Yesterday"
                           : md.code == 0 ? "Today"
                           : md.code == 1 ? "Tomorrow"
                                          : weekdayName(md.day);
        menu.push_back({{"day_value", str(md.code)}, {"description", desc}, {"date", feedDate(md.day)}});
    }
    o["menuDays"] = menu;

    // The preview of the day's big race is published from the start of the day before and taken down
    // at its off: a race already run is not previewed.
    json previews = json::array();
    if (const Race* big = bigRace(w, d)) {
        // The start of the day before is midnight, from the day number less one times 86400. For a
        // race on 28 December the preview is published at 27 December 00:00:00.
        previews.push_back({{"imageUrl", webRoot(c) + "img/preview/" + big->raceId + ".png"},
                            {"description", "Preview: " + big->title + " at " + course(*big)},
                            {"videoUrl", clipUrl(c, *big, "preview")},
                            {"publish", feedTimestamp((big->day - 1) * 86400)},
                            {"expiry", feedTimestamp(w.offAt(*big))},
                            {"name", "Big race preview"}});
        // This window lies wholly in the past, from 50 hours ago to 25 hours ago, so a reader that
        // keeps to publish and expiry does not show the entry.
        previews.push_back({{"imageUrl", webRoot(c) + "img/preview/expired.png"},
                            {"description", "Yesterday's preview"},
                            {"videoUrl", clipUrl(c, *big, "preview")},
                            {"publish", earlier(3000)},
                            {"expiry", earlier(1500)},
                            {"name", "Old preview"}});
    }
    o["bigRacePreview"] = previews;

    json news = json::array();
    // The slug ties the feed to the page and its picture: storyBySlug() finds the same story again
    // by building the day's stories from the same seed.
    for (const Story& story : stories(w, d, c.now))
        news.push_back({{"imageUrl", webRoot(c) + "img/news/" + story.slug + ".png"},
                        {"storyUrl", webRoot(c) + "stories/" + story.slug + ".html"},
                        {"description", story.headline},
                        {"newsId", story.slug},
                        {"storyUrlType", "web"},
                        {"title", story.headline}});
    o["tippingNews"] = news;

    // The first promotion is current and the second starts two hours from now, so the list holds
    // both a running offer and one that is not yet due.
    json promos = json::array({{{"imageUrl", webRoot(c) + "img/promo/1.png"},
                                {"promoUrl", webRoot(c) + "pages/promotion.html"},
                                {"publish", earlier(600)},
                                {"expiry", later(600)},
                                {"name", "Money back as a free bet"}},
                               {{"imageUrl", webRoot(c) + "img/promo/2.png"},
                                {"promoUrl", webRoot(c) + "pages/promotion.html"},
                                {"publish", later(120)},
                                {"expiry", later(900)},
                                {"name", "Coming soon"}}});
    json promosNb = json::array({{{"imageUrl", webRoot(c) + "img/promo/3.png"},
                                  {"promoUrl", webRoot(c) + "pages/promotion.html"},
                                  {"publish", earlier(600)},
                                  {"expiry", later(600)},
                                  {"name", "Follow the form"}}});
    o["promotions"] = promos;
    o["promotionsNonBetting"] = promosNb;

    // Trainers in form: trainers with runners still to run today, each with those runners; once the
    // day's racing is over (or on a past day), the day's runners.
    std::vector<int> toRun;
    for (int i : d.races)
        if (w.offAt(w.races[static_cast<size_t>(i)]) > c.now) toRun.push_back(i);
    // Used for both loops below, so the trainers chosen and the runners listed under them come
    // from the same set of races.
    const std::vector<int>& tfiRaces = toRun.empty() ? d.races : toRun;
    json tfi = json::array();
    std::vector<std::string> seen;
    for (int i : tfiRaces) {
        const Race& r = w.races[static_cast<size_t>(i)];
        for (const Runner& h : r.runners) {
            // Leaves only the runner loop. The race loop goes on, but the size stays at five, so
            // it adds nothing more.
            if (tfi.size() >= 5) break;
            // A trainer is noted as seen only once listed. One whose first runner shows a form
            // below 20 can still come in through a later runner with a higher figure.
            if (h.trainerForm < 20 || std::find(seen.begin(), seen.end(), h.trainer) != seen.end()) continue;
            seen.push_back(h.trainer);
            json runners = json::array();
            // Goes through the races again for this trainer, so that each entry carries all of
            // their runners in the set and not just the one that brought them in.
            for (int j : tfiRaces) {
                const Race& r2 = w.races[static_cast<size_t>(j)];
                for (const Runner& h2 : r2.runners)
                    if (h2.trainer == h.trainer)
                        runners.push_back({{"hn", h2.name},
                                           {"rd", rd},
                                           {"rt", tipsTime(r2)},
                                           {"race_id", r2.raceId},
                                           {"rc", course(r2)},
                                           {"odds", w.price(r2, h2, c.now)},
                                           {"bm_race_id", str(r2.bmRaceId)},
                                           {"bm_outcome_id", str(h2.bmOutcomeId)}});
            }
            tfi.push_back({{"tn", h.trainer},
                           {"tp", str(h.trainerForm) + "%"},
                           {"tff", "3-1-2-0"},
                           {"trainerRunners", runners}});
        }
    }
    o["trainersInForm"] = tfi;

    // Horses to follow run in the next races, each with a word of its own.
    static const char* const kFollow[] = {"; worth keeping on side.", "; one to note.",
                                          "; should be winning soon.", "; keep an eye on this one.",
                                          "; can land a race like this."};
    json follow = json::array();
    const auto eachWays = nextPicks(c, d, "Each-way");
    // As with the paddock buzz, at most four picks meet five phrases, so each line ends
    // differently.
    for (size_t k = 0; k < eachWays.size(); ++k) {
        const Pick& p = eachWays[k];
        follow.push_back({{"hn", p.runner->name},
                          {"rd", rd},
                          {"rt", tipsTime(*p.race)},
                          {"race_id", p.race->raceId},
                          {"rc", course(*p.race)},
                          {"cmt", p.runner->comment + kFollow[k % std::size(kFollow)]},
                          {"odds", w.price(*p.race, *p.runner, c.now)},
                          {"bm_race_id", str(p.race->bmRaceId)},
                          {"bm_outcome_id", str(p.runner->bmOutcomeId)}});
    }
    o["horsesToFollow"] = follow;

    // The tipsters' naps stand spread down the whole day.
    json naps = json::array();
    const auto& tipsters = names::tipsters();
    const auto daySelections = picksOf(c, d, "Selection");
    for (size_t k = 0; k < daySelections.size() && k < tipsters.size(); ++k) {
        // Spaces the naps evenly: with 20 selections and 5 tipsters the indices are 0, 4, 8, 12
        // and 16. The product is divided last, since dividing first would lose the fraction. k
        // stays below the number of tipsters, so the index stays below the number of selections.
        const Pick& p = daySelections[k * daySelections.size() / tipsters.size()];
        // The runner's index is worked out from its address in the race's vector, so the Pick has
        // to point into that vector. Before the result the position is 0, and the place and the
        // starting price are then sent empty.
        int pos = hasResult(w, *p.race, c.now)
                      ? w.position(*p.race, static_cast<int>(p.runner - p.race->runners.data()))
                      : 0;
        naps.push_back({{"tipster", tipsters[k]},
                        {"race_id", p.race->raceId},
                        {"course", course(*p.race)},
                        {"race_date", feedDate(p.race->day)},
                        {"rd", rd},
                        {"time", tipsTime(*p.race)},
                        {"horse_name", p.runner->name},
                        {"spotlight", p.runner->spotlight},
                        {"odds", w.price(*p.race, *p.runner, c.now)},
                        {"bm_race_id", str(p.race->bmRaceId)},
                        {"bm_outcome_id", str(p.runner->bmOutcomeId)},
                        {"position", pos ? positionText(pos) : ""},
                        {"startingOdds", pos ? w.startingPrice(*p.race, *p.runner) : ""}});
    }
    o["naps"] = naps;

    json movers = json::array();
    for (int i : d.races) {
        const Race& r = w.races[static_cast<size_t>(i)];
        // Only races still in the Idle state are looked at, so movers drop off the list once their
        // race reaches the paddock. The limit of six is tested at the start of each race.
        if (movers.size() >= 6 || w.state(r, c.now) != RaceState::Idle) continue;
        for (const Runner& h : r.runners) {
            // The opening price is taken as three steps up the ladder from the runner's base, and
            // a runner is skipped when that would run past the ladder's end. A base index of 10
            // opens at 13; if the index is now 11, the open one is higher and the first colour is
            // used.
            int open = h.baseLadder + 3, nowIdx = w.ladderIndex(r, h, c.now);
            if (h.chance != "Alternative" || open >= static_cast<int>(World::ladder().size())) continue;
            movers.push_back({{"hn", h.name},
                              {"rt", tipsTime(r)},
                              {"race_id", r.raceId},
                              {"rc", course(r)},
                              {"title", r.title},
                              {"openOddsColour", open > nowIdx ? "C8102E" : "47750f"},
                              {"openOdds", World::ladder()[static_cast<size_t>(open)]},
                              {"odds", w.price(r, h, c.now)},
                              {"bm_race_id", str(r.bmRaceId)},
                              {"bm_outcome_id", str(h.bmOutcomeId)},
                              {"rd", rd}});
        }
    }
    o["marketMovers"] = movers;
    return o;
}

} // namespace

// Whatever is neither Selection nor Alternative gets the last colour, an empty tip included, so
// callers deal with untipped runners themselves.
std::string tipColour(const std::string& chance) {
    if (chance == "Selection") return "67A519";
    if (chance == "Alternative") return "34ACB7";
    return "FE2020";
}

std::string raceTime(const Race& r) {
    return clockTime(r.off);
}

std::string tipsTime(const Race& r) {
    // The hour on a 12-hour clock without a leading zero: an off at 13:05 gives 13 % 12 = 1 and so
    // "1:05". Noon and midnight give 0, shown as 12. substr(2) relies on clockTime() writing the
    // hour with two digits.
    const int hour = r.off / 3600 % 12;
    return std::to_string(hour == 0 ? 12 : hour) + clockTime(r.off).substr(2);
}

std::string positionText(int pos) {
    // Zero stands for no position, and gives an empty string so that callers can pass it on
    // unchecked.
    if (pos <= 0) return "";
    int mod100 = pos % 100, mod10 = pos % 10;
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, so the last two digits are tested
    // first: 21 gives "21st", but 111 gives "111th".
    const char* suffix = (mod100 >= 11 && mod100 <= 13) ? "th"
                         : mod10 == 1                   ? "st"
                         : mod10 == 2                   ? "nd"
                         : mod10 == 3                   ? "rd"
                                                        : "th";
    return std::to_string(pos) + suffix;
}

std::string configFeed(const FeedContext& c) {
    // A bookmaker address from the variants replaces the sandbox's own. The paths below are joined
    // straight on, so it has to end in a slash.
    const std::string bm =
        c.variants.bookmakerRoot.empty() ? c.base + "bookmaker/" : c.variants.bookmakerRoot;
    const std::string web = webRoot(c);
    // The splash's preview and the paddock loop are today's big race's kind of clip.
    const Day* today = c.world.dayByCode(0);
    // Null when the world has no day with code 0 or that day has no races. The clips then come
    // from the first kind in clipKinds(), so the addresses are filled in either way.
    const Race* big = today ? bigRace(c.world, *today) : nullptr;
    auto todaysClip = [&](const std::string& name) {
        return big ? clipUrl(c, *big, name) : web + "clips/" + clipKinds().front() + "/" + name + ".avi";
    };
    json o;
    // There are three cases: "absent" leaves the key out, "ask" sends showYN as Y, and other
    // values send it as N.
    if (c.variants.consent != "absent")
        o["GDPR"] = json::array({{{"privacyStatement", web + "pages/privacy.html"},
                                  {"version", "1"},
                                  {"showYN", c.variants.consent == "ask" ? "Y" : "N"}}});
    o["defaultDay"] = "0";
    // The doubled braces make an array that holds one object with all the addresses, not an array
    // of pairs.
    o["zelkoUrls"] = json::array({{
        {"SignInUrl", bm + "v1/sessions"},
        {"SignOutUrl", bm + "v1/sessions"},
        {"BetPlacementSession", bm + "betplacement/session"},
        {"BuildBets", bm + "betplacement/buildBets"},
        {"WalletBalance", bm + "v1/wallet/balance"},
        {"PlaceBets", bm + "betplacement/placeBets"},
        {"BetHistory", bm + "v1/bets"},
        {"ForgottenPassword", web + "pages/forgotten-password.html"},
        {"OpenAccountUrl", web + "pages/open-account.html"},
        {"xmlFeedUrl", c.base + "data/version/4/quorvel/zelko/prices/0/"},
        {"DepositUrl", web + "pages/deposit.html"},
        {"WithdrawUrl", web + "pages/withdraw.html"},
        {"TermsAndConditionsUrl", web + "pages/terms.html"},
        {"ResponsibleGamblingUrl", web + "pages/responsible-gambling.html"},
        {"BetHistoryUrl", web + "pages/bet-history.html"},
        {"ComplianceResponsibleGamblingUrl", web + "pages/responsible-gambling.html"},
        {"GambleAwareUrl", web + "pages/gamble-aware.html"},
        {"GamblingCommissionUrl", web + "pages/regulator.html"},
        {"OnlineRulesUrl", web + "pages/online-rules.html"},
        {"PrivacyPolicyUrl", web + "pages/privacy.html"},
        {"RemoteGambling", web + "pages/remote-gambling.html"},
        {"ShopRulesUrl", web + "pages/shop-rules.html"},
    }});
    // Makes one entry for each app model, either interactive or a plain picture as the variants
    // say. The saved flag changes only the first button, which leads to the naps or to the races.
    // With "none" the list is empty, but its key is still sent.
    auto splashList = [&](bool saved) {
        json list = json::array();
        if (c.variants.splash == "none") return list;
        for (const char* model : {"Android: Non-betting", "Android: betting"}) {
            json e;
            if (c.variants.splash == "interactive") {
                e["imageUrl"] = web + "img/splash/interactive.png";
                e["appModel"] = model;
                e["appVersion"] = "2.78";
                e["splashType"] = "interactive";
                // The interactive splash is sent with 0, while the picture below takes its time
                // from the variants.
                e["timeToShow"] = "0";
                e["buttons"] = json::array({{{"buttonStyle", "solid"},
                                             {"buttonText", saved ? "See today's naps" : "Today's races"},
                                             {"actionCall", "tab"},
                                             {"targetUrl", saved ? "Naps" : "Races"},
                                             {"textColour", "FFFFFF"}},
                                            {{"buttonStyle", "box"},
                                             {"buttonText", "Watch the preview"},
                                             {"actionCall", "play"},
                                             {"targetUrl", todaysClip("preview")},
                                             {"textColour", "FFFFFF"}},
                                            {{"buttonStyle", "link"},
                                             {"buttonText", "Privacy Policy"},
                                             {"actionCall", "link"},
                                             {"targetUrl", web + "pages/privacy.html"},
                                             {"textColour", "47750f"}}});
            } else {
                e["imageUrl"] = web + "img/splash/picture.png";
                e["appModel"] = model;
                e["appVersion"] = "2.78";
                e["splashType"] = "image";
                e["timeToShow"] = str(c.variants.pictureSeconds);
            }
            list.push_back(e);
        }
        return list;
    };
    o["splashSavedCredentials"] = splashList(true);
    o["splashUnsavedCredentials"] = splashList(false);
    // All three frequencies come from the one setting, so they cannot be varied apart.
    o["splashUnsavedCredentialsFrequency"] = str(c.variants.splashFrequency);
    o["splashSavedCredentialsFrequency"] = str(c.variants.splashFrequency);
    o["splashNonBettingFrequency"] = str(c.variants.splashFrequency);
    const std::string img = web + "img/";
    o["HFN"] = json::array({{
        {"noPaddockVideoImage", img + "still/no-paddock.png"},
        {"noPreRaceSimulationVideoImage", img + "still/no-preview.png"},
        {"noRaceSimulationVideoImage", img + "still/no-simulation.png"},
        {"noKeyStats", img + "still/no-key-stats.png"},
        {"noMarketMovers", img + "still/no-market-movers.png"},
        {"noTipsChart", img + "still/no-tips-chart.png"},
        {"noTradingReport", img + "still/no-trading-report.png"},
        {"PaddockVideoImage", img + "still/paddock.png"},
        {"PreRaceSimulationVideoImage", img + "still/preview.png"},
        {"raceOffPaddock", img + "still/race-off.png"},
        {"resultBackground", img + "still/result.png"},
        {"loopPaddockVideo", todaysClip("paddock")},
        {"gamStopUrl", web + "pages/self-exclusion.html"},
        {"whenTheFunStops", web + "pages/when-the-fun-stops.html"},
    }});
    o["paddockUrl"] = web + "b2b/img/Paddock/p_";
    o["postcodeLookupUrl"] = c.base + "data/version/4/hfn/lookup/address/";
    o["cardKey"] =
        json::array({{{"headingImage", img + "key/heading.png"},
                      {"keyBackgroundImage", img + "key/background.png"},
                      {"keyBackgroundIndex", json::array({"Selection", "Alternative", "Each-way"})}}});
    return o.dump();
}

std::string raceListFeed(const FeedContext& c, int dayCode) {
    json o;
    const Day* d = c.world.dayByCode(dayCode);
    json races = json::array();
    if (d)
        for (int i : d->races)
            races.push_back(raceObject(c, c.world.races[static_cast<size_t>(i)]));
    o["races"] = races;
    o["currentTimestamp"] = feedTimestamp(c.now);
    // For a day the world does not have, an empty one with the same code stands in. homeLists()
    // then still sets all its keys, and the menu of days is still complete, since it comes from
    // the world and not from this day.
    Day empty;
    empty.code = dayCode;
    homeLists(c, d ? *d : empty, o);
    return o.dump();
}

std::string nextRaceFeed(const FeedContext& c, int dayCode) {
    // The next race off across today and the days after the one asked for.
    json o;
    json next = json::array();
    const Race* best = nullptr;
    for (const Day& d : c.world.days) {
        // Asking for a later day still begins at today: min(1, 0) is 0. Asking for yesterday, -1,
        // begins at yesterday.
        if (d.code < std::min(dayCode, 0)) continue;
        for (int i : d.races) {
            const Race& r = c.world.races[static_cast<size_t>(i)];
            RaceState s = c.world.state(r, c.now);
            // Races that are running, waiting for a result, finished or abandoned are passed over,
            // so the choice rests on the state and not on the off time alone.
            if (s != RaceState::Idle && s != RaceState::Paddock) continue;
            // Compares across all the days, so their order does not matter. Of two races off at
            // the same time, the one met first stays.
            if (!best || c.world.offAt(r) < c.world.offAt(*best)) best = &r;
        }
    }
    // With no race left to run, the key is sent with an empty list.
    if (best) next.push_back(raceObject(c, *best));
    o["nextrace"] = next;
    o["currentTimestamp"] = feedTimestamp(c.now);
    return o.dump();
}

// The race's visual verdict: a different runner and a different word from race to race.
static std::string visualVerdict(const Race& r) {
    // Must come before the modulo below, which cannot take a field of size 0.
    if (r.runners.empty()) return "";
    static const char* const kWords[] = {" catches the eye", " looks the part",
                                         " has the build for this trip", " moves best of these",
                                         " stands out on looks"};
    // The race id has to begin with a number, as std::stoul throws otherwise. Id 1234 in a field
    // of 10 picks the runner at index 4 and, from five phrases, the one at index 4. The same race
    // gives the same verdict at each request.
    const auto seq = std::stoul(r.raceId);
    return r.runners[seq % r.runners.size()].name + kWords[seq % std::size(kWords)];
}

// Builds all that a race's page shows: an entry for each runner with past runs and factors, then
// the verdict, clips, charts and key stat. Prices and places follow c.now, while the past runs
// depend on the seed alone, so refreshing the page does not rewrite a horse's history.
std::optional<std::string> runnerListFeed(const FeedContext& c, int dayCode, const std::string& raceId) {
    const World& w = c.world;
    const Race* rp = w.raceById(raceId);
    // A race asked for under the wrong day is treated like an unknown one.
    if (!rp || rp->dayCode != dayCode) return std::nullopt;
    const Race& r = *rp;
    const Course& course = courseOf(w, r);
    json o;
    json runners = json::array();
    for (size_t i = 0; i < r.runners.size(); ++i) {
        const Runner& h = r.runners[i];
        json x;
        x["runner_id"] = h.runnerId;
        x["race_id"] = r.raceId;
        x["number"] = str(h.number);
        x["horse_name"] = h.name;
        // A draw of 0 stands for none and is sent as an empty string, as is an allowance of 0
        // below.
        x["draw"] = h.draw ? str(h.draw) : "";
        x["weight"] = h.weight;
        x["weight_allowance"] = h.allowance ? str(h.allowance) : "";
        x["trainer_name"] = h.trainer;
        // The trainer's strike rate of the last fortnight: a fraction first, then a word for the reader.
        x["tfi_desc"] = str(h.trainerForm / 100.0, 2) + (h.trainerForm >= 20   ? " in form"
                                                         : h.trainerForm >= 10 ? " steady"
                                                                               : " cold");
        x["tfi_colour"] = h.trainerForm >= 20 ? "47750f" : "C8102E";
        x["jockey_name"] = h.jockey;
        // Only the plus has to be added, since a negative number brings its own sign. Zero is
        // shown as "+0" and coloured like a gain.
        x["jockey_ability_desc"] = (h.jockeyUplift >= 0 ? "+" : "") + str(h.jockeyUplift);
        x["jockey_ability_colour"] = h.jockeyUplift >= 0 ? "47750f" : "C8102E";
        x["chance"] = h.chance;
        x["chance_colour"] = h.chance.empty() ? "FFFFFF" : tipColour(h.chance);
        // Stays 0 until the race has a result, which leaves the position empty.
        int pos = hasResult(w, r, c.now) ? w.position(r, static_cast<int>(i)) : 0;
        x["position"] = pos ? str(pos) : "";
        x["bm_outcome_id"] = str(h.bmOutcomeId);
        x["odds"] = w.price(r, h, c.now);
        x["rating"] = str(h.rating);
        x["starRating"] = str(h.stars, 1);
        x["jockey_stars"] = str(h.jockeyStars, 1);
        x["trainer_stars"] = str(h.trainerStars, 1);
        x["summary"] = h.summary;
        // One over the decimal odds, as a percentage: decimal odds of 4.0 give "25.0%".
        x["win_probability"] = str(100.0 / World::decimalOdds(w.price(r, h, c.now)), 1) + "%";
        x["cfr"] = str(h.rating + 10);
        x["breeding"] = h.breeding;
        // Three places on in a ring of ten, so it is always another course: index 8 leads to 1.
        // The world has to hold at least ten courses.
        x["bestFutureEntry"] =
            "Entered at " + w.courses[static_cast<size_t>((r.courseIndex + 3) % 10)].name + " next week";
        x["horse_action"] = h.tactics == "Leader" ? "Fluent, low action" : "Round, knee action";
        x["saleComment"] = "Bought for &pound;" + str(h.rating * 500);
        x["damBestRunnerRating"] = str(h.rating + 12);
        x["horse_age"] = h.age;
        x["outing_number"] = str(h.outing);
        x["flag"] = h.outing == 1 ? "Debut" : "";
        x["flag_type"] = h.outing == 1 ? "D" : "";
        x["tactics"] = h.tactics;
        x["ability"] = str(h.ability * 40, 0);
        x["horse_size_desc"] = h.size;
        x["horse_substance_desc"] = h.substance;
        x["horse_athleticism_desc"] = h.athleticism;
        x["3D_horse_image"] = str(h.model3d);
        x["colour"] = h.coat;
        x["head_marking"] = h.headMark;
        x["left_fore_marking"] = h.legs[0];
        x["right_fore_marking"] = h.legs[1];
        x["left_hind_marking"] = h.legs[2];
        x["right_hind_marking"] = h.legs[3];
        x["body_colour"] = h.silks.bodyColour;
        x["body_pattern"] = h.silks.bodyPattern;
        x["body_pattern_colour"] = h.silks.bodyPatternColour;
        x["sleeves_pattern"] = h.silks.sleevesPattern;
        x["sleeves_pattern_colour"] = h.silks.sleevesPatternColour;
        x["sleeves_colour"] = h.silks.sleevesColour;
        x["cap_colour"] = h.silks.capColour;
        x["cap_pattern"] = h.silks.capPattern;
        x["cap_pattern_colour"] = h.silks.capPatternColour;
        json perfs = json::array();
        // Seeded for each runner, so its past runs are the same at each request and do not depend
        // on the other runners. The fields below share this one sequence, so a draw added, removed
        // or moved changes the figures that come after it.
        Rng rng(mix(w.seed(), static_cast<std::uint64_t>(h.bmOutcomeId)));
        // A runner on its first outing has no past runs and the loop is skipped; one on its tenth
        // shows six.
        int count = std::min(h.outing - 1, 6);
        for (int k = 0; k < count; ++k) {
            const Course& pc = w.courses[static_cast<size_t>(rng.range(0, 9))];
            // Within two furlongs of today's trip but not under five: a race over 5 furlongs gives
            // 5 to 7.
            int fur = std::max(5, r.furlongs + rng.range(-2, 2));
            // The finishing place is drawn up to the number that ran, so it always fits the field.
            int ran = rng.range(6, 16), fin = rng.range(1, ran);
            int rat = h.rating + rng.range(-8, 6);
            const std::string going =
                rng.pick(std::vector<std::string>{"Good", "Soft", "Good to Firm", "Standard"});
            // The clamp keeps the index on the ladder when the base is near either end: a base of
            // 2 less 4 becomes 0. The ladder has to hold at least 62 prices.
            std::string sp =
                World::ladder()[static_cast<size_t>(std::clamp(h.baseLadder + rng.range(-4, 4), 0, 61))];
            // The first run falls 14 to 20 days before this race and the second 28 to 34 days
            // before. The ranges do not overlap, so the runs are listed from the newest back.
            std::string date = feedDate(r.day - 14 * (k + 1) - rng.range(0, 6));
            // Drawn once and used for both the insight and the observation, so the two agree.
            std::string ins = rng.pick(names::comments());
            json p;
            p["date"] = date;
            p["race_title"] =
                rng.pick(names::raceSponsors()) + " " + rng.pick(names::raceKinds(course.jumps));
            p["distance"] = str(fur) + "f";
            // The tests run in order. In a field of 12, third is "prominent", sixth is "midfield"
            // as 2 * 6 <= 12, and seventh is "rear". A horse whose tactics are "Leader" has led
            // whatever its place.
            p["surface"] = pc.surface;
            // How the run was ridden, in the words the app abbreviates: a front-runner led, the others
            // raced where they finished.
            p["tactics"] = h.tactics == "Leader" ? "led"
                           : fin <= 3            ? "prominent"
                           : 2 * fin <= ran      ? "midfield"
                                                 : "rear";
            p["performance"] = positionText(fin) + ", beaten " + str(rng.range(0, 12)) + " lengths";
            p["insight"] = ins;
            p["course"] = pc.name;
            p["rating_colour"] = rat >= h.rating ? "47750f" : "C8102E";
            p["class"] = str(rng.range(1, 6));
            p["going"] = going;
            p["observation"] = ins;
            p["pace"] = rng.pick(std::vector<std::string>{"very strongly run", "strongly run", "steadily run",
                                                          "slowly run", "very slowly run"});
            p["runners"] = str(ran);
            p["rating"] = str(rat);
            p["race_code"] = str(70000 + rng.range(0, 9999));
            p["distance_furlongs"] = str(fur) + "f";
            // Good to Firm is the one that remains, so a going added to the list above needs a
            // case here too, or it would be shortened to GF.
            p["abbreviated_going"] = going == "Good"       ? "G"
                                     : going == "Soft"     ? "S"
                                     : going == "Standard" ? "Std"
                                                           : "GF";
            p["courseShort"] = pc.shortName;
            // The kind of past race follows today's course and not the course of the past run.
            p["raceType"] = course.jumps ? "Hurdle" : "Flat";
            p["draw"] = course.jumps ? "" : str(rng.range(1, ran));
            p["sp"] = sp;
            p["finished"] = str(fin);
            p["jockey_name"] = h.jockey;
            p["weightCarriedStLbs"] = h.weight;
            p["OR"] = str(h.officialRating + rng.range(-4, 2));
            // Marks in green what the app's Form key names: today's distance, today's going, a
            // winning SP. Tactics are the same in every run and stay unmarked; their draw stays, so
            // that the figures after it do not move.
            static const std::string kMark = "47750f";
            rng.chance(0.5);
            p["tacticsColourFlag"] = "";
            p["spColourFlag"] = fin == 1 ? kMark : "";
            // Compares the full wording, so today's going has to be written in just the same way
            // to be marked.
            p["goingColourFlag"] = going == r.going ? kMark : "";
            p["principalHeadGear"] = rng.chance(0.2) ? "b" : "";
            p["distanceColourFlag"] = fur == r.furlongs ? kMark : "";
            perfs.push_back(p);
        }
        x["runnerPerformances"] = perfs;
        json factors = json::array();
        const char* fnames[] = {"Form", "Fitness", "Class", "Distance", "Going", "Course", "Draw", "Trainer"};
        for (int k = 0; k < 8; ++k) {
            // Five chances for effects from -2 to 2, highest at a centre taken from the factor and
            // 0.1 lower for each step away, with a floor of 0.05. A factor of 7.4 gives the centre
            // 7 % 3 - 1 = 0 and the values 0.10, 0.20, 0.30, 0.20, 0.10. One of 8.4 has its centre
            // at 1, so effect -2 falls to the floor.
            json qoe = json::array();
            for (int e = -2; e <= 2; ++e)
                qoe.push_back(
                    {{"effect", str(e)},
                     {"probability",
                      str(std::max(0.05, 0.3 - 0.1 * std::abs(e - (static_cast<int>(h.factors[k]) % 3 - 1))),
                          2)}});
            // Five is the middle of the scale: 7.5 is sent as "2.5" in fv with a tick, and as "75"
            // in fpr. Exactly 5 does not pass the test and gets a cross.
            factors.push_back({{"fn", fnames[k]},
                               {"fp", str(h.factors[k], 2)},
                               {"fv", str(h.factors[k] - 5, 1)},
                               {"fs", h.factors[k] > 5 ? "Tick" : "Cross"},
                               {"fen", fnames[k]},
                               {"fnr", str(k + 1)},
                               {"fpr", str(h.factors[k] * 10, 0)},
                               {"fc", h.factors[k] > 5 ? "47750f" : "C8102E"},
                               {"qoe", qoe}});
        }
        x["runnerFactors"] = factors;
        // Reads horse_action back from x, so it has to come after that field has been set.
        x["technicalStuff"] = json::array({{{"tsh", "Sire"}, {"tsd", h.breeding}},
                                           {{"tsh", "Owner"}, {"tsd", h.owner}},
                                           {{"tsh", "Action"}, {"tsd", x["horse_action"]}}});
        x["runnerVibes"] = json::array(
            {{{"vd", "Paddock"}, {"vv", str(h.factors[0], 1)}, {"vc", "47750f"}, {"vs", "Calm and relaxed"}},
             {{"vd", "Market"},
              {"vv", str(h.factors[1], 1)},
              {"vc", "F47920"},
              {"vs", "Support from the ring"}}});
        json pn = json::array();
        const char* pnames[] = {"Distance", "Going", "Course", "Draw", "Trainer"};
        for (int k = 0; k < 5; ++k) {
            // Rounds before taking off 5, so that values near the middle count as neutral: 5.4
            // becomes 0 and gets the question mark, while 5.6 becomes 1 and gets a tick.
            int v = static_cast<int>(std::lround(h.factors[k + 2])) - 5;
            pn.push_back({{"fn", pnames[k]},
                          {"fsc", v > 0 ? std::string("Proven at this ") + pnames[k]
                                        : std::string("Question mark over ") + pnames[k]},
                          {"fc", v > 0   ? "47750f"
                                 : v < 0 ? "C8102E"
                                         : "F4B400"},
                          {"fv", str(v)},
                          {"fs", v > 0   ? "Tick"
                                 : v < 0 ? "Cross"
                                         : "QuestionMark"}});
        }
        x["runnerPositiveNegative"] = pn;
        runners.push_back(x);
    }
    o["runners"] = runners;
    o["columnHeaders"] = "No.|Horse|Jockey / Trainer|Price";
    // The images are listed with the second one first, so a reader has to go by ord and not by
    // their place in the array.
    o["visualVerdict"] = {
        {"headline", "Visual verdict"},
        {"headlineColour", "47750f"},
        {"description", visualVerdict(r)},
        {"thumbnailUrl", webRoot(c) + "img/verdict/" + r.raceId + ".png"},
        {"displayTime", "4"},
        {"images",
         json::array({{{"ord", "2"}, {"url", webRoot(c) + "img/verdict/" + r.raceId + "-2.png"}},
                      {{"ord", "1"}, {"url", webRoot(c) + "img/verdict/" + r.raceId + "-1.png"}}})}};
    o["videoUrl"] = clipUrl(c, r, "predictor");
    o["paddockVideoUrl"] = clipUrl(c, r, "paddock");
    o["hfnSilksUrl"] = webRoot(c) + "b2b/img/Silks/hfn_" + r.raceId + ".png";
    json compute = json::array();
    for (const Runner& h : r.runners) {
        // Most figures are centred on 0, so that a runner gains or loses by each. A factor of 8
        // gives 3.0 where 5 is taken off, and 1.5 where it is halved first. For the draw, stall 2
        // of 12 gives (6 - 2) / 4 = 1.0 and stall 10 gives -1.0. The cast to double keeps the half
        // in odd fields, and a runner without a draw gets 0.
        compute.push_back(
            {{"runner_id", h.runnerId},
             {"rating", str(h.rating)},
             {"form", str(h.factors[0] - 5, 1)},
             {"fitness", str(h.factors[1] - 5, 1)},
             {"potential", str(h.factors[2] - 5, 1)},
             {"attitude", str(h.factors[3] / 2 - 2.5, 1)},
             {"settle", str(h.factors[4] / 2 - 2.5, 1)},
             {"going", str(h.factors[5] - 5, 1)},
             {"distance", str(h.factors[6] - 5, 1)},
             {"course", str(h.factors[7] - 5, 1)},
             {"draw", str(h.draw ? (static_cast<double>(r.runners.size()) / 2 - h.draw) / 4 : 0, 1)},
             {"jockey", str(h.jockeyUplift / 3.0, 1)},
             {"trainer", str(h.trainerForm / 10.0 - 1, 1)}});
    }
    o["compute"] = compute;
    o["minorType"] = r.minorType;
    o["hcap"] = r.hcap;
    o["eventGrade"] = r.eventGrade;
    json pie = json::array(), trading = json::array();
    for (const Runner& h : r.runners) {
        // Win probabilities are fractions of 1; "probability_0" is the current one, each next half an hour
        // older.
        double prob = 1.0 / World::decimalOdds(w.price(r, h, c.now));
        // The chart's list holds the tipped runners only, the most tipped first.
        const int tips = h.chance == "Selection" ? 6 : h.chance.empty() ? 0 : 2;
        if (tips > 0) {
            json entry{{"horse_name", h.name},
                       {"tip_colour", h.silks.bodyColour},
                       {"no_of_tips", str(tips)},
                       {"top_tip", h.chance == "Selection" ? "true" : "false"},
                       {"probability_0", str(prob, 3)}};
            // The Selection is put at the front wherever it stands on the card, and the others
            // follow in card order.
            if (h.chance == "Selection")
                pie.insert(pie.begin(), entry);
            else
                pie.push_back(entry);
        }
    }
    // The trading report follows the six runners the market likes best, the likeliest first, each line
    // in a colour of its own: the app lists six and draws a line for every runner it is sent, so a
    // longer list would draw lines that no name explains.
    static const char* const kLines[] = {"66A518", "F47920", "4FC3F7", "E879F9", "FFD100", "F5F5F5"};
    std::vector<const Runner*> liked;
    for (const Runner& h : r.runners)
        liked.push_back(&h);
    const auto chance = [&](const Runner* h) { return 1.0 / World::decimalOdds(w.price(r, *h, c.now)); };
    // Sorted by the chance that the current price implies, highest first. The sort is stable, so
    // runners at one price stay in card order and the list does not shuffle between requests.
    std::stable_sort(liked.begin(), liked.end(),
                     [&](const Runner* a, const Runner* b) { return chance(a) > chance(b); });
    // The number of colours sets the limit, so each runner kept has one. Taking the smaller size
    // means the list is only ever shortened, and no null pointers are added for a small field.
    liked.resize(std::min<size_t>(liked.size(), std::size(kLines)));
    for (size_t n = 0; n < liked.size(); ++n) {
        const Runner& h = *liked[n];
        json t{{"horse_name", h.name}, {"trading_colour", kLines[n]}};
        // Each runner's market has a past of its own, a walk seeded by the runner that ends at its
        // chance now, so runners at one price draw apart; after the off the chance stands.
        double p = chance(&h);
        // Seeded from the race and the runner without the time, so the same steps come back at
        // each request. They are counted back from now, starting at the current chance.
        std::uint64_t walk =
            mix(static_cast<std::uint64_t>(r.bmRaceId), static_cast<std::uint64_t>(h.bmOutcomeId));
        for (int k = 0; k <= 6; ++k) {
            t["probability_" + str(k)] = str(p, 3);
            walk = mix(walk, static_cast<std::uint64_t>(k));
            // The remainder runs from 0 to 2000, which maps to between -1 and 1 and then to
            // between -0.15 and 0.15. Through exp() below, one step multiplies the chance by about
            // 0.86 to 1.16.
            const double step = (static_cast<double>(walk % 2001) / 1000.0 - 1.0) * 0.15;
            // The chance moves only between samples from before the off. With the race off an hour
            // ago, samples 0, 1 and 2 are equal and the walk begins with sample 3. The clamp keeps
            // the chance above 0 and below 1.
            if (c.now - k * 1800 <= w.offAt(r)) p = std::clamp(p * std::exp(step), 0.002, 0.95);
        }
        trading.push_back(t);
    }
    o["runners_pie_chart"] = pie;
    o["runners_trading_report"] = trading;
    const KeyStat stat = keyStat(w, r);
    o["key_stats"] = json::array({{{"heading", stat.heading}, {"text", stat.text}}});
    // The runner in the middle of the card is read by index, which needs a field that is not
    // empty. For an empty one the key is left out.
    if (!r.runners.empty()) {
        const Runner& m = r.runners[r.runners.size() / 2];
        o["market_mover_alert"] = json::array(
            {{{"horse_name", m.name},
              {"longest_price", World::ladder()[static_cast<size_t>(std::min(m.baseLadder + 3, 61))]},
              {"current_price", w.price(r, m, c.now)}}});
    }
    // The display times are numbers here, while the verdict above sends its own as a string.
    o["timings"] = json::array({{{"panel", "runners_pie_chart"}, {"displayTime", 5}},
                                {{"panel", "runners_trading_report"}, {"displayTime", 5}},
                                {{"panel", "key_stats"}, {"displayTime", 4}}});
    return o.dump();
}

// Writes the prices of one race as XML, put together as text. It looks the race up by the
// bookmaker's id and not by the race id that the JSON feeds use.
std::optional<std::string> priceFeed(const FeedContext& c, int bmRaceId) {
    const World& w = c.world;
    const Race* r = w.raceByBmId(bmRaceId);
    if (!r) return std::nullopt;
    RaceState st = w.state(*r, c.now);
    // This closes the whole market, on the race's own flag or while it is running or abandoned. A
    // single runner is closed by its own flag in the outcome below, and the two are sent
    // separately.
    bool suspended = r->marketSuspended || st == RaceState::Running || st == RaceState::Abandoned;
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<oxip version=\"7.1\">\n <response "
                    "request=\"getEventDetails\" code=\"001\">\n";
    // formatIso() gives a text such as "2026-12-28T13:05:00", of which the first ten characters
    // are the date.
    x += "  <event id=\"" + str(r->bmRaceId) + "\" name=\"" + raceTime(*r) + " " + courseOf(w, *r).name +
         "\" date=\"" + Clock::formatIso(w.offAt(*r)).substr(0, 10) + "\" time=\"" + raceTime(*r) + "\">\n";
    // The market's id is the race's id plus one, which keeps it apart from the id of the event.
    x += "   <market id=\"" + str(r->bmRaceId + 1) +
         "\" name=\"Win or Each Way\" guarenteedPriceAvailable=\"" + (r->bestPrice ? "Y" : "N") +
         "\" status=\"" + (suspended ? "S" : "A") + "\"";
    // The each-way terms are written only for a race that has them, so a win-only market lacks
    // both attributes.
    if (r->eachWay)
        x += " eachwayFactor=\"" + r->eachWayFactor + "\" eachwayPlaces=\"" + str(r->eachWayPlaces) + "\"";
    x += ">\n";
    for (const Runner& h : r->runners) {
        x += "    <outcome id=\"" + str(h.bmOutcomeId) + "\" name=\"" + h.name + "\" runnerNumber=\"" +
             str(h.number) + "\" odds=\"" + w.price(*r, h, c.now) + "\" status=\"" +
             (h.suspended ? "S" : "A") + "\"/>\n";
    }
    x += "   </market>\n  </event>\n </response>\n</oxip>\n";
    return x;
}

// Turns the state of a race into the switches a player polls. At most one of the paddock, live and
// result-pending signs is on at a time, since all are read from the same state.
std::optional<std::string> liveStatusFeed(const FeedContext& c, const std::string& raceId) {
    const World& w = c.world;
    const Race* r = w.raceById(raceId);
    if (!r) return std::nullopt;
    RaceState st = w.state(*r, c.now);
    json o;
    o["hfnStatusPaddock"] = st == RaceState::Paddock ? "Running" : "Off";
    o["hfnStatusLiveSim"] = st == RaceState::Running     ? "Running"
                            : st == RaceState::Abandoned ? "Abandoned"
                                                         : "Off";
    o["hfnLiveSimAudio"] = "On";
    // Only a race waiting for its result asks for polling, and 0 goes out in the other states.
    o["resultPollFrequency"] = st == RaceState::Pending ? "15" : "0";
    o["resultPending"] = st == RaceState::Pending ? "Yes" : "No";
    // The clip's address is given only while the race runs, and is empty before and after.
    o["hfnStreamHttpUrl"] = st == RaceState::Running ? clipUrl(c, *r, "live") : "";
    // Asks for a slower poll while nothing has begun, and a quicker one from the paddock on.
    o["poll_time"] = st == RaceState::Idle ? "30" : "10";
    return o.dump();
}

std::optional<std::string> fullResultFeed(const FeedContext& c, int dayCode, const std::string& raceId) {
    const World& w = c.world;
    const Race* r = w.raceById(raceId);
    if (!r || r->dayCode != dayCode) return std::nullopt;
    json o;
    json runners = json::array();
    // Before the result the runners and the report stay empty, but the time, course and title are
    // still sent. An unknown race, or one asked for under another day, gets no reply at all.
    if (hasResult(w, *r, c.now)) {
        // Seeded by the race, so the distances and figures stay the same each time the result is
        // asked for.
        Rng rng(mix(w.seed(), static_cast<std::uint64_t>(r->bmRaceId) + 17));
        // The empty first entry is never drawn: the winner is given a blank of its own and the
        // others draw from 1 to 9.
        const char* dists[] = {"", "nk", "1/2", "1", "1 1/4", "2", "3 1/2", "hd", "5", "shd"};
        // A figure is green when it reached the race's standard, the field's average rating, and
        // red below it: one mark for the whole field, so the colours rank as the figures do.
        int standard = 0;
        for (const Runner& h : r->runners)
            standard += h.rating;
        // Whole-number average: ratings of 80, 85 and 94 make 259 / 3 = 86. The test avoids a
        // division by zero in an empty field.
        standard = r->runners.empty() ? 0 : standard / static_cast<int>(r->runners.size());
        for (size_t k = 0; k < r->finishOrder.size(); ++k) {
            const Runner& h = r->runners[static_cast<size_t>(r->finishOrder[k])];
            // Within six of the runner's rating. It is drawn ahead of the distance, and the winner
            // draws no distance, so the order of these draws is part of what keeps the figures
            // fixed.
            int perf = h.rating + rng.range(-6, 6);
            json ins = json::array({{{"id", "1"}, {"ic", h.comment}}});
            runners.push_back({{"position", positionText(static_cast<int>(k) + 1)},
                               {"horse", h.name},
                               {"distToHorse", k == 0 ? "" : dists[rng.range(1, 9)]},
                               {"odds", w.startingPrice(*r, h)},
                               {"trainer", h.trainer},
                               {"jockey", h.jockey},
                               {"perfRating", str(perf)},
                               {"perfColour", perf >= standard ? "#47750f" : "#C8102E"},
                               {"runnerId", h.runnerId},
                               {"number", str(h.number)},
                               {"insight", ins}});
        }
    }
    o["runners"] = runners;
    o["time"] = raceTime(*r);
    o["course"] = courseOf(w, *r).name;
    o["courseShort"] = courseOf(w, *r).shortName;
    o["title"] = r->title;
    o["racePace"] = r->pace;
    // The closing line about the going is added here, after a blank line, and is not part of the
    // stored report.
    o["report"] =
        hasResult(w, *r, c.now) ? r->report + "\n\nThe stewards noted the going as " + r->going + "." : "";
    return o.dump();
}

} // namespace sandbox
