/*
 * Builds a race's key stat and a day's stories as text and HTML, from the World passed in and from
 * seeded draws. stories() writes a feature on the day's last race and then two of three other
 * kinds, drops those whose headline stayed empty and numbers the rest into slugs. storyBySlug()
 * builds a day's stories again to find one, and storyPage() wraps that one in a page. Nothing is
 * kept between calls: the generators are seeded from the world's seed with the day or the race, so
 * the same world and time give the same words.
 */
#include "Editorial.h"

#include "Bookmaker.h"
#include "Clips.h"

#include "Feeds.h"
#include "Pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace sandbox {

namespace {

const Course& courseOf(const World& w, const Race& r) {
    return w.courses[static_cast<size_t>(r.courseIndex)];
}

// Returns the first runner with that tip. A race without one falls back to its first runner, so
// the result is null only for an empty field.
const Runner* tipped(const Race& r, const char* chance) {
    for (const Runner& h : r.runners)
        if (h.chance == chance) return &h;
    return r.runners.empty() ? nullptr : &r.runners.front();
}

std::string fromOf(int wins, int runs) {
    return std::to_string(wins) + " from " + std::to_string(runs);
}

// "1 winner", "3 winners".
std::string counted(int n, const std::string& noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

std::string lower(std::string s) {
    for (char& ch : s)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

std::string plural(const std::string& s) {
    // A word that already ends in s is left as it is.
    return !s.empty() && s.back() == 's' ? s : s + "s";
}

std::string dateSlug(std::int64_t day) {
    const CivilDate d = civilFromDays(day);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

std::string para(const std::string& text) {
    return "<p>" + xmlEscape(text) + "</p>";
}

// A table of runners in the app's card style: saddle-cloth number, name over jockey and trainer, and
// a price (or, once the race is over, the place and starting price).
std::string runnerTable(const World& w, const Race& r, WorldSeconds now, size_t most) {
    const bool result = w.state(r, now) == RaceState::Result;
    std::vector<int> order;
    // A finished race is listed in its finishing order, so the row's index gives the place.
    // Otherwise the runners are sorted by their place on the price ladder, and the stable sort
    // keeps those at one price in card order.
    if (result)
        order = r.finishOrder;
    else
        for (size_t i = 0; i < r.runners.size(); ++i)
            order.push_back(static_cast<int>(i));
    if (!result)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return w.ladderIndex(r, r.runners[static_cast<size_t>(a)], now) <
                   w.ladderIndex(r, r.runners[static_cast<size_t>(b)], now);
        });
    std::string t = "<table class=\"runners\">";
    // Stops at the shorter of the field and the limit, so a race with fewer runners than asked for
    // gives a shorter table.
    for (size_t k = 0; k < order.size() && k < most; ++k) {
        const Runner& h = r.runners[static_cast<size_t>(order[k])];
        const std::string cell = result ? positionText(static_cast<int>(k) + 1) : std::to_string(h.number);
        const std::string price = result ? w.startingPrice(r, h) : w.price(r, h, now);
        t += "<tr><td class=\"no\">" + cell + "</td><td><b>" + xmlEscape(h.name) + "</b><span>" +
             xmlEscape(h.jockey + " \u00b7 " + h.trainer) + "</span></td><td><em>" + price +
             "</em></td></tr>";
    }
    return t + "</table>";
}

Story featureStory(const World& w, const Race& r, WorldSeconds now) {
    const Course& course = courseOf(w, r);
    Story s;
    // The finishing order must hold something as well, because the result branch takes its front
    // element. A race in the Result state with no order is written up as one still to come.
    const bool result = w.state(r, now) == RaceState::Result && !r.finishOrder.empty();
    const Runner* top = tipped(r, "Selection");
    const Runner* alt = tipped(r, "Alternative");
    const Runner* ew = tipped(r, "Each-way");
    // tipped() is null only for an empty field, so this one check covers alt and ew too. The story
    // goes back with an empty headline, which is the sign for stories() to drop it.
    if (!top) return s;
    s.kind = clipKind(course);
    s.shot = result ? Shot::Finish : Shot::Start; // home at the line, or going to post
    if (result) {
        const Runner& winner = r.runners[static_cast<size_t>(r.finishOrder.front())];
        s.headline = winner.name + " lands the " + r.title;
        s.standfirst = winner.jockey + " times it right at " + course.name + " for " + winner.trainer + ".";
        s.bodyHtml = para(r.report) +
                     para(winner.name + " went off at " + w.startingPrice(r, winner) + " and was " +
                          lower(winner.comment) + ".") +
                     "<h2>Result</h2>" + runnerTable(w, r, now, 4);
        return s;
    }
    s.headline = r.title + ": " + top->name + " the one to beat";
    s.standfirst = std::to_string(r.runners.size()) + " go to post over " + r.distance + " at " +
                   course.name + " at " + raceTime(r) + ", on ground described as " + lower(r.going) + ".";
    // para() escapes its text, so the sentences are joined raw and escaped once; runnerTable()
    // returns markup and is added outside para().
    s.bodyHtml = para(top->spotlight) +
                 para(alt->name + " is the danger for " + alt->trainer + ", and " + ew->name + " at " +
                      w.price(r, *ew, now) + " is the each-way pick for " + ew->jockey + ".") +
                 para(course.name + " is " + lower(course.topography) + " and " + lower(course.nature) +
                      ", " + lower(course.direction) + ", which suits a horse that " +
                      (top->tactics == "Leader" ? "likes to lead" : "settles off the pace") + ".") +
                 "<h2>The market</h2>" + runnerTable(w, r, now, 6);
    return s;
}

Story goingStory(const World& w, const Day& d, Rng& rng) {
    std::vector<const Race*> firsts; // the first race of each meeting
    for (int i : d.races) {
        const Race& r = w.races[static_cast<size_t>(i)];
        // A linear search by course keeps one race for each meeting, in the order of the day's
        // list. The pointers lead into w.races, so the world must not change while they are in
        // use.
        if (std::none_of(firsts.begin(), firsts.end(),
                         [&](const Race* f) { return f->courseIndex == r.courseIndex; }))
            firsts.push_back(&r);
    }
    Story s;
    // This has to come before the draw below, which would otherwise ask for a number between 0 and
    // -1.
    if (firsts.empty()) return s;
    const Race& lead = *firsts[static_cast<size_t>(rng.range(0, static_cast<int>(firsts.size()) - 1))];
    const Course& course = courseOf(w, lead);
    s.headline = "Going report: " + lead.going + " at " + course.name;
    s.kind = clipKind(course);
    s.shot = Shot::Start; // the course and its ground before racing
    // The weather follows the ground of the lead meeting: S or Hy brings rain, GS or SS a grey
    // sky, and other going a clear one.
    s.sky = lead.goingShort == "S" || lead.goingShort == "Hy"    ? Sky::Rain
            : lead.goingShort == "GS" || lead.goingShort == "SS" ? Sky::Overcast
                                                                 : Sky::Clear;
    s.standfirst =
        "The clerks of the course walked their tracks at first light. Here is how the ground rides "
        "at every meeting.";
    std::string rows = "<table class=\"going\">";
    for (const Race* f : firsts)
        rows += "<tr><td><b>" + xmlEscape(courseOf(w, *f).name) + "</b><span>" +
                xmlEscape(courseOf(w, *f).surface + ", first race " + raceTime(*f)) + "</span></td><td><em>" +
                xmlEscape(f->going) + "</em></td></tr>";
    rows += "</table>";
    s.bodyHtml = para(course.name + " is " + lower(course.topography) + ", and " + lower(lead.going) +
                      " ground there " +
                      (lead.goingShort == "Hy" || lead.goingShort == "S" ? "puts a premium on stamina."
                                                                         : "should make for a fast race.")) +
                 rows;
    return s;
}

Story trainerStory(const World& w, const Day& d, WorldSeconds now, Rng& rng) {
    // A trainer's form is that of their first runner of the day in form, as the trainers list has it.
    std::map<std::string, int> formOf;
    // The map sorts trainers by name, so this list keeps the order in which they first appear; the
    // stable sort below falls back on it for equals.
    std::vector<std::string> order;
    for (int i : d.races)
        for (const Runner& h : w.races[static_cast<size_t>(i)].runners)
            if (h.trainerForm >= 20 && !formOf.count(h.trainer)) {
                // The first runner with a form of 20 or more settles the trainer's figure, and the
                // count test above stops later runners from replacing it.
                formOf[h.trainer] = h.trainerForm;
                order.push_back(h.trainer);
            }
    Story s;
    if (order.empty()) return s;
    // One of the five in best form, those with more than one runner today first, so that the story is
    // not always about the same figure and has a team to talk about.
    std::map<std::string, int> runnersOf;
    for (int i : d.races)
        for (const Runner& h : w.races[static_cast<size_t>(i)].runners)
            ++runnersOf[h.trainer];
    // A trainer with several runners today comes before one with a single runner, whatever their
    // forms; within each group the higher form leads. Two runners at 22% thus go ahead of one
    // runner at 30%.
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        const bool teamA = runnersOf[a] > 1, teamB = runnersOf[b] > 1;
        return teamA != teamB ? teamA : formOf[a] > formOf[b];
    });
    // With three trainers in form the draw is from 0 to 2, and with eight it is from 0 to 4. The
    // list is not empty here, so the range is valid.
    const std::string trainer =
        order[static_cast<size_t>(rng.range(0, std::min(5, static_cast<int>(order.size())) - 1))];
    std::string rows = "<table class=\"runners\">";
    int count = 0;
    for (int i : d.races) {
        const Race& r = w.races[static_cast<size_t>(i)];
        for (const Runner& h : r.runners)
            if (h.trainer == trainer) {
                ++count;
                // The runner's index is its distance from the start of the vector, which holds
                // only because h is a reference into r.runners and not a copy. A position of 0
                // stands for no placing, and the row then shows a price instead.
                const int pos = w.state(r, now) == RaceState::Result
                                    ? w.position(r, static_cast<int>(&h - r.runners.data()))
                                    : 0;
                rows += "<tr><td class=\"no\">" + raceTime(r) + "</td><td><b>" + xmlEscape(h.name) +
                        "</b><span>" + xmlEscape(courseOf(w, r).name + " \u00b7 " + h.jockey) +
                        "</span></td><td>" +
                        (pos ? "<em class=\"place\">" + positionText(pos) : "<em>" + w.price(r, h, now)) +
                        "</em></td></tr>";
            }
    }
    rows += "</table>";
    // The string on the gallops at first light, on the ground of the trainer's first runner.
    s.sky = Sky::Evening;
    s.shot = Shot::Gallop;
    // Stops at the first race of the day's list with a runner of this trainer, so the picture
    // shows the kind of ground that runner meets.
    for (int i : d.races) {
        const Race& r = w.races[static_cast<size_t>(i)];
        if (std::any_of(r.runners.begin(), r.runners.end(),
                        [&](const Runner& h) { return h.trainer == trainer; })) {
            s.kind = clipKind(courseOf(w, r));
            break;
        }
    }
    s.headline =
        trainer + "'s yard is flying: " + std::to_string(formOf[trainer]) + "% winners this fortnight";
    s.standfirst = "The stable sends " + std::to_string(count) + (count == 1 ? " runner" : " runners") +
                   " out today. We look at where the money should go.";
    s.bodyHtml = para("Few yards are in better heart. A strike rate of " + std::to_string(formOf[trainer]) +
                      "% over the last fourteen days puts " + trainer +
                      " among the leading stables, and the runners are coming home fresh.") +
                 "<h2>Today's runners</h2>" + rows;
    return s;
}

Story jockeyStory(const World& w, const Day& d, WorldSeconds now) {
    std::map<std::string, std::vector<std::pair<const Race*, const Runner*>>> rides;
    std::vector<std::string> order;
    for (int i : d.races) {
        const Race& r = w.races[static_cast<size_t>(i)];
        for (const Runner& h : r.runners) {
            // The test must come before the next line, since rides[h.jockey] creates the entry.
            // That way each jockey enters the order once, at their first ride.
            if (!rides.count(h.jockey)) order.push_back(h.jockey);
            rides[h.jockey].push_back({&r, &h});
        }
    }
    Story s;
    if (order.empty()) return s;
    // max_element returns the first of equals, so on a tie the jockey who appears first in the
    // day's list is chosen.
    const std::string jockey =
        *std::max_element(order.begin(), order.end(),
                          [&](const auto& a, const auto& b) { return rides[a].size() < rides[b].size(); });
    const auto& list = rides[jockey];
    // One ride makes no book. The empty headline makes stories() leave this one out.
    if (list.size() < 2) return s;
    std::vector<int> courses;
    std::string rows = "<table class=\"runners\">";
    for (const auto& [r, h] : list) {
        // Collects the different courses, so that the standfirst names a number of meetings only
        // when the rides are spread over more than one.
        if (std::find(courses.begin(), courses.end(), r->courseIndex) == courses.end())
            courses.push_back(r->courseIndex);
        rows += "<tr><td class=\"no\">" + raceTime(*r) + "</td><td><b>" + xmlEscape(h->name) + "</b><span>" +
                xmlEscape(courseOf(w, *r).name + " \u00b7 " + h->trainer) + "</span></td><td><em>" +
                w.price(*r, *h, now) + "</em></td></tr>";
    }
    rows += "</table>";
    s.headline = jockey + " has " + std::to_string(list.size()) + " rides today: the pick of the book";
    s.standfirst =
        "A busy book" +
        std::string(courses.size() > 1 ? " across " + std::to_string(courses.size()) + " meetings" : "") +
        ", and one of them stands out.";
    // The ride lowest on the price ladder is the pick, and the earlier ride wins a tie. The list
    // has at least two entries here, so best can be dereferenced.
    const auto best = std::min_element(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        return w.ladderIndex(*a.first, *a.second, now) < w.ladderIndex(*b.first, *b.second, now);
    });
    s.kind = clipKind(courseOf(w, *best->first));
    s.shot = Shot::Finish; // riding one home
    s.bodyHtml = para("The pick of the book is " + best->second->name + " for " + best->second->trainer +
                      " in the " + raceTime(*best->first) + " at " + courseOf(w, *best->first).name + ".") +
                 "<h2>The rides</h2>" + rows;
    return s;
}

} // namespace

KeyStat keyStat(const World& w, const Race& r) {
    if (r.runners.empty()) return {"Key stat", ""};
    // The seed uses the world and the race but not the time, so the stat stays the same from reply
    // to reply. The draws follow in a fixed order: a new one put among them would change the facts
    // shown after it.
    Rng rng(mix(w.seed(), static_cast<std::uint64_t>(r.bmRaceId) * 31 + 5));
    const Course& course = courseOf(w, r);
    const Runner& h = r.runners[static_cast<size_t>(rng.range(0, static_cast<int>(r.runners.size()) - 1))];
    // Safe to dereference because the empty field has already been sent back above.
    const Runner& fancied = *tipped(r, "Selection");
    const int runs = rng.range(6, 28);
    // The share of wins is the trainer's form plus eight points: 20 runs at a form of 25 give 20 *
    // 0.33 = 6.6, rounded to 7. The clamp keeps at least one win and no more wins than runs.
    const int wins =
        std::clamp(static_cast<int>(std::lround(runs * (0.08 + h.trainerForm / 100.0))), 1, runs);
    // Wins are at most half the starts, rounded up: 5 starts allow up to 3.
    const int starts = rng.range(3, 9), won = rng.range(1, (starts + 1) / 2);
    // Either 0 or 1, added to the upper end of the draw below. It opens the draw stat in the
    // default branch only for flat races of eight or more runners.
    const int flat = !course.jumps && r.runners.size() >= 8;
    switch (rng.range(0, 5 + flat)) {
    case 0:
        return {"Trainer at the course",
                h.trainer + " is " + fromOf(wins, runs) + " at " + course.name + " this season"};
    case 1:
        return {"Jockey in form", h.jockey + " has ridden " + counted(std::max(1, wins - 1), "winner") +
                                      " from " + std::to_string(runs) + " rides in the last fortnight"};
    case 2:
        return {"Course form", h.name + " has won " + std::to_string(won) + " of " + std::to_string(starts) +
                                   " starts at " + course.name};
    case 3:
        return {"Going", fancied.name + " is " + fromOf(won, starts) + " on " + lower(r.going) + " ground"};
    case 4: {
        // The count of winning favourites is at most half of the races named, so "of the last 9"
        // goes with 2 to 4.
        const int last = rng.range(8, 12);
        return {"Market", "Favourites have won " + std::to_string(rng.range(2, last / 2)) + " of the last " +
                              std::to_string(last) + " " + plural(lower(r.type)) + " at " + course.name};
    }
    case 5: {
        const Runner* best = &r.runners.front();
        // Only a strictly higher rating replaces the best so far, so the runner earlier on the
        // card wins a tie.
        for (const Runner& x : r.runners)
            if (x.officialRating > best->officialRating) best = &x;
        return {"Ratings", best->name + " is top rated on " + std::to_string(best->officialRating) + ", " +
                               std::to_string(rng.range(2, 7)) + "lb clear of the field"};
    }
    default: {
        // A third of the field, held between 3 and 5 stalls. With 12 runners that is 4: "9 to 12"
        // on a straight course, "1 to 4" on another.
        const int stalls = std::clamp(static_cast<int>(r.runners.size()) / 3, 3, 5);
        const bool high = course.direction == "Straight";
        return {"Draw", "Stalls " +
                            (high ? std::to_string(r.runners.size() - stalls + 1) + " to " +
                                        std::to_string(r.runners.size())
                                  : "1 to " + std::to_string(stalls)) +
                            " have supplied " + std::to_string(rng.range(5, 8)) +
                            " of the last 10 winners over " + r.distance + " here"};
    }
    }
}

std::vector<Story> stories(const World& w, const Day& d, WorldSeconds now) {
    std::vector<Story> out;
    if (d.races.empty()) return out;
    // Seeded by the day and not the time, so the choice of stories stays put while their prices
    // and results move on.
    Rng rng(mix(w.seed(), static_cast<std::uint64_t>(d.day) * 7 + 3));
    out.push_back(featureStory(w, w.races[static_cast<size_t>(d.races.back())], now));
    std::vector<int> kinds{0, 1, 2};
    // One of the three kinds is left out, so that days differ in what they cover.
    const int dropped = rng.range(0, 2);
    kinds.erase(kinds.begin() + dropped);
    // goingStory() and trainerStory() draw from the same generator in turn, so a draw added to the
    // first would change which trainer the second picks.
    for (int k : kinds)
        out.push_back(k == 0   ? goingStory(w, d, rng)
                      : k == 1 ? trainerStory(w, d, now, rng)
                               : jockeyStory(w, d, now));
    out.erase(std::remove_if(out.begin(), out.end(), [](const Story& s) { return s.headline.empty(); }),
              out.end());
    // Slugs are given after the empty stories have gone, so the numbers run from 1 without gaps.
    // The tests that leave a headline empty do not look at the time, so for the same races a slug
    // keeps its subject as the clock runs.
    for (size_t k = 0; k < out.size(); ++k) {
        out[k].slug = dateSlug(d.day) + "-" + std::to_string(k + 1);
        out[k].day = d.day;
    }
    return out;
}

std::optional<Story> storyBySlug(const World& w, WorldSeconds now, const std::string& slug) {
    for (const Day& d : w.days) {
        // The date at the front of the slug rules out the other days cheaply, before a whole day's
        // stories are written.
        if (slug.rfind(dateSlug(d.day) + "-", 0) != 0) continue;
        // The loop keeps the returned vector alive until it ends, and the story found is moved out
        // of it.
        for (Story& s : stories(w, d, now))
            if (s.slug == slug) return std::move(s);
    }
    return std::nullopt;
}

std::optional<std::string> storyPage(const World& w, WorldSeconds now, const std::string& slug,
                                     const std::string& webRoot) {
    const auto s = storyBySlug(w, now, slug);
    if (!s) return std::nullopt;
    // The standfirst is plain text and is escaped here, while bodyHtml is already markup and goes
    // in unchanged. The slug enters the image path only after it has matched a story.
    return pages::page(s->headline, "<p class=\"lead\">" + xmlEscape(s->standfirst) + "</p>" + s->bodyHtml,
                       webRoot + "img/news/" + slug + ".png", feedDate(s->day), true);
}

} // namespace sandbox
