/*
 * Builds three JSON documents: a stride-by-stride replay of a race, a live view of where its
 * runners are, and a search list of runners with flags taken from their ratings. The first two
 * share one model of the running, worked out afresh from the race's length, duration and finishing
 * order, so replay and live positions agree with the result without being stored. The search list
 * reads prices, states and ratings from the world at the context's time. An unknown race gives an
 * empty optional, and the caller picks the reply.
 */
#include "Feeds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sandbox {

using json = nlohmann::ordered_json;

namespace {

// The replay and live feeds carry their measurements as text with fixed decimals: num(7, 2) is
// "7.00".
std::string num(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// The running of one race: each runner's finishing time and its distance at any race-clock time,
// arranged so that the runners pass the post in the order of the race's result.
struct Running {
    double yards = 0;
    std::vector<double> finish; // seconds, by runner index
    // A furlong is 220 yards, so five make 1100. The winner is home two seconds before the race's
    // duration ends, and the gaps widen down the field: place index 1 is 0.2625 s behind the
    // winner and index 4 is 1.2 s behind. finishOrder holds runner indexes, so finish is looked up
    // by runner, not by place.
    explicit Running(const Race& r) : yards(r.furlongs * 220.0), finish(r.runners.size()) {
        double winner = r.durationSeconds - 2.0;
        for (size_t k = 0; k < r.finishOrder.size(); ++k)
            finish[static_cast<size_t>(r.finishOrder[k])] =
                winner + 0.25 * static_cast<double>(k) + 0.05 * static_cast<double>(k * k) / 4;
    }
    // Distance covered at time t: a quick start, a steady middle and each runner's own late pace.
    double at(size_t i, double t) const {
        double T = finish[i];
        if (t <= 0) return 0;
        // Past the post a runner goes on at 10 yards a second; a caller that wants it to stop
        // there must limit the time or the distance itself.
        if (t >= T) return yards + (t - T) * 10.0;
        double x = t / T;
        // The factor x * (1 - x) is zero at both ends, so the wobble cannot alter the start or the
        // finishing time. It moves a runner by at most 0.3% of the distance, about 5 yards in
        // 1760, too little to make it go backwards. The bisection in simulationFeed depends on
        // that.
        double wobble = 0.012 * std::sin(x * 9.0 + static_cast<double>(i)) * x * (1 - x);
        return yards * std::clamp(x + wobble, 0.0, 1.0);
    }
};

} // namespace

std::optional<std::string> simulationFeed(const FeedContext& c, int dayCode, const std::string& raceId) {
    const Race* r = c.world.raceById(raceId);
    // An id that exists but belongs to another day counts as not found.
    if (!r || r->dayCode != dayCode) return std::nullopt;
    // This is a document, not an empty optional, so the caller sends it as an ordinary reply.
    if (r->abandoned) return json{{"error", "No simulation for an abandoned race"}}.dump();
    Running run(*r);
    const bool jumps = c.world.courses[static_cast<size_t>(r->courseIndex)].jumps;
    // About one sample for every 8 yards: 1100 yards give 137 strides and a step of 1100 / 136,
    // roughly 8.09 yards. The lower limit keeps short races detailed and the division below away
    // from zero.
    const int strides = std::clamp(static_cast<int>(run.yards / 8.0), 40, 400);
    const double step = run.yards / (strides - 1);
    json track = json::array();
    // Needs at least one runner in the finishing order.
    const Runner& winner = r->runners[static_cast<size_t>(r->finishOrder[0])];
    for (int s = 0; s < strides; ++s) {
        json row{{"tdd", num(s * step, 1)}};
        // An obstacle stands at each 37th stride, clear of the start and the last 12 strides: with
        // 137 strides, at 37, 74 and 111. The same test is repeated for the horses below and must
        // stay identical, or they would jump where the track shows nothing.
        bool obstacle = jumps && s > 10 && s < strides - 12 && s % 37 == 0;
        row["tfl"] = obstacle ? (r->minorType == "C" ? "Fence" : "Hurdle") : "";
        if (s == strides / 3) {
            row["ihid"] = r->runners[0].runnerId;
            row["icomm"] = r->runners[0].name + " sets a fair gallop";
        } else if (s == strides * 3 / 4) {
            row["ihid"] = winner.runnerId;
            row["icomm"] = winner.name + " makes his move";
        } else {
            row["ihid"] = "";
            row["icomm"] = "";
        }
        track.push_back(row);
    }
    json horses = json::array();
    for (size_t i = 0; i < r->runners.size(); ++i) {
        json data = json::array();
        double T = run.finish[i];
        for (int s = 0; s < strides; ++s) {
            // Invert distance to time by bisection: strides are at equal distances.
            double target = s * step, lo = 0, hi = T;
            // Forty halvings narrow a 100-second race to well under a nanosecond. hi stays on the
            // side where the target has been reached, so it is the time used from here on.
            for (int k = 0; k < 40; ++k) {
                double mid = (lo + hi) / 2;
                (run.at(i, mid) < target ? lo : hi) = mid;
            }
            // Speed is averaged over the next 0.4 s, cut off at the finish. On the last stride
            // next and hi all but coincide, and the 0.01 floor below keeps the division finite.
            double next = std::min(T, hi + 0.4);
            double speed =
                (run.at(i, next) - run.at(i, hi)) / std::max(0.01, next - hi) * 0.9144 * 2.237; // mph
            bool jump = jumps && s > 10 && s < strides - 12 && s % 37 == 0;
            // Runners fill eight lanes, and later groups of eight start further out. Index 9 has
            // lane 1 + 1 = 2 for the first two thirds, then moves in to lane 1.
            json st{{"rct", num(hi, 3)},
                    {"distance", num(target, 2)},
                    {"rl", std::to_string(static_cast<int>(i % 8) +
                                          (s > strides * 2 / 3 ? 0 : static_cast<int>(i / 8)))},
                    {"rja", s > strides * 4 / 5 ? "ridden" : "still"},
                    {"rha", jump ? (r->minorType == "C" ? "jumping" : "hurdling") : "galloping"},
                    {"rs", num(speed, 1)}};
            data.push_back(st);
        }
        // An entry holds no runner id, so the order of the race's runners is what ties it to a
        // horse.
        horses.push_back({{"runnerData", data}});
    }
    // Start and end are stride numbers, not seconds; the finishing crowd runs on 4 past the stride
    // count.
    json sounds =
        json::array({{{"sound", "crowd_start"}, {"start", "0"}, {"end", std::to_string(strides / 6)}},
                     {{"sound", "crowd_finish"},
                      {"start", std::to_string(strides * 5 / 6)},
                      {"end", std::to_string(strides + 4)}}});
    json race{{"isummary", winner.name + " is the pick on form.<br />" + r->runners.back().name +
                               " needs luck from the draw."},
              {"track_data", track},
              {"horses", horses},
              {"sounds", sounds}};
    return json{{"race", race}}.dump();
}

std::optional<std::string> visualiserFeed(const FeedContext& c, const std::string& raceId) {
    const Race* r = c.world.raceById(raceId);
    if (!r) return std::nullopt;
    RaceState st = c.world.state(*r, c.now);
    Running run(*r);
    // Seconds since the off, negative before it.
    double t = static_cast<double>(c.now - c.world.offAt(*r));
    // A race awaiting its result already counts as finished. States not named here read as
    // waiting, and runners are listed just for a running or finished race.
    std::string status = st == RaceState::Running                              ? "Running"
                         : st == RaceState::Pending || st == RaceState::Result ? "Finished"
                         : st == RaceState::Abandoned                          ? "Abandoned"
                                                                               : "Waiting";
    json runners = json::array();
    if (status == "Running" || status == "Finished") {
        // After the finish the clock is set to the last runner's time, so that the whole field is
        // past the post.
        double clock = status == "Finished" ? *std::max_element(run.finish.begin(), run.finish.end()) : t;
        // A runner's value is how far it lies behind a line moving at the standard pace of the
        // visualiser (73.3 yards every 4 s), in its world units, so the leader has the smallest
        // value. It stands still once the runner has passed the post, so the result keeps its order.
        constexpr double kWorldUnitsPerYard = 0.37499952;
        constexpr double kPacePerSecond = 10 * 7.33 * kWorldUnitsPerYard / 4;
        for (size_t i = 0; i < r->runners.size(); ++i) {
            // Stopping each runner's clock at its own finish is what freezes its value. The pace
            // comes to about 6.872 units a second, so a runner with 1000 yards covered after 60 s
            // has 412.31 - 375.00 = 37.31.
            const double at = std::min(clock, run.finish[i]);
            const double behind =
                at * kPacePerSecond - std::min(run.at(i, at), run.yards) * kWorldUnitsPerYard;
            runners.push_back({{"id", r->runners[i].runnerId},
                               {"dist", num(behind, 2)},
                               {"ja", clock > run.finish[i] * 0.8 ? "Ridden" : "Cruise"}});
        }
    }
    // Held between zero and the race's duration, so it shows 0:00 before the off; 83 seconds read
    // as 1:23.
    int secs = std::max(0, static_cast<int>(std::min(t, static_cast<double>(r->durationSeconds))));
    char elapsed[16];
    std::snprintf(elapsed, sizeof elapsed, "%d:%02d", secs / 60, secs % 60);
    // The time stamp moves in two-second steps, as the tracking system publishes.
    return json{{"status", status},
                {"timestamp", Clock::formatIso(c.now / 2 * 2)},
                {"runningTime", elapsed},
                {"runners", runners}}
        .dump();
}

std::string searchFeed(const FeedContext& c) {
    const World& w = c.world;
    json runners = json::array();
    json meetings = json::array();
    for (int code : {0, 1}) {
        const Day* d = w.dayByCode(code);
        if (!d) continue;
        for (int ci : d->courses) {
            std::string name = w.courses[static_cast<size_t>(ci)].name;
            // A course racing on both days is listed once.
            if (std::none_of(meetings.begin(), meetings.end(),
                             [&](const json& m) { return m["course"] == name; }))
                meetings.push_back({{"course", name}});
        }
        for (int i : d->races) {
            const Race& r = w.races[static_cast<size_t>(i)];
            // Runners are offered just while their race is idle or in the paddock; later states
            // drop out of the search.
            if (w.state(r, c.now) != RaceState::Idle && w.state(r, c.now) != RaceState::Paddock) continue;
            const Course& course = w.courses[static_cast<size_t>(r.courseIndex)];
            for (const Runner& h : r.runners) {
                // A suspended race or horse shows "-" for its price. That becomes decimal 0 below,
                // which the odds length reports as "N" rather than as short odds.
                std::string price = r.marketSuspended || h.suspended ? "-" : w.price(r, h, c.now);
                double dec = price == "-" ? 0 : World::decimalOdds(price);
                // The comparison is strict, and some factors serve two flags with different
                // limits: a factor 6 of 5 marks the distance as proven but not as won, since those
                // need more than 4 and more than 6.
                auto flag = [&](int k, double above) { return h.factors[k] > above; };
                // Short odds are decimals below 4 and long ones above 11, so 3.5 is "S", 4 and 11
                // are "N" and 12 is "L". Stars are rounded and then held to 1 to 5. First-time
                // headgear needs 8.5 where headgear needs 7, so the first implies the second.
                runners.push_back(
                    {{"horseName", h.name},
                     {"time", raceTime(r)},
                     {"course", course.name},
                     {"dayValue", std::to_string(code)},
                     {"odds", price},
                     {"bookmakerCompetitorId", std::to_string(h.bmOutcomeId)},
                     {"bookmakerEventId", std::to_string(r.bmRaceId)},
                     {"chance", h.chance},
                     {"chance_colour", h.chance.empty() ? "FFF" : tipColour(h.chance)},
                     {"summary", h.summary},
                     {"starRating", std::to_string(std::clamp(static_cast<int>(std::lround(h.stars)), 1, 5))},
                     {"oddsLength", dec == 0   ? "N"
                                    : dec < 4  ? "S"
                                    : dec > 11 ? "L"
                                               : "N"},
                     {"supercomputerSelection", h.chance == "Selection"     ? "S"
                                                : h.chance == "Alternative" ? "A"
                                                : h.chance == "Each-way"    ? "E"
                                                                            : ""},
                     {"marketMover", w.ladderIndex(r, h, c.now) < h.baseLadder ? "S" : "N"},
                     {"jockeyAbility", h.jockeyUplift > 5 ? "G" : "N"},
                     {"trainerForm", h.trainerForm >= 20 ? "I" : "N"},
                     {"form", h.form.find('1') != std::string::npos ? "I" : "N"},
                     {"provenGoing", flag(5, 5) ? "Y" : "N"},
                     {"distanceWinner", flag(6, 6) ? "Y" : "N"},
                     {"provenDistance", flag(6, 4) ? "Y" : "N"},
                     {"courseWinner", flag(7, 6) ? "Y" : "N"},
                     {"draw", h.draw && h.draw <= 3 ? "W" : "N"},
                     {"jumping", course.jumps ? (flag(3, 5) ? "G" : "B") : ""},
                     {"firstTimeHeadGear", h.outing > 3 && flag(0, 8.5) ? "Y" : "N"},
                     {"headGear", flag(0, 7) ? "Y" : "N"},
                     {"improver", h.ageYears <= 3 && flag(2, 5) ? "Y" : "N"},
                     {"wellHandicapped", r.hcap == "Y" && flag(4, 5) ? "W" : "N"},
                     {"fitness", flag(1, 2) ? "O" : ""},
                     {"attitude", flag(3, 4) ? "G" : "N"},
                     {"vibe", flag(1, 5) ? "P" : "N"},
                     {"firstRunAfterWindOp", flag(2, 9) ? "Y" : "N"},
                     {"horseToFollow", h.chance == "Each-way" ? "Y" : "N"}});
            }
        }
    }
    return json{{"vexlor", {{"runners", runners}, {"meetings", meetings}}}}.dump();
}

} // namespace sandbox
