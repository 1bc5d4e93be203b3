#include "World.h"

#include "Names.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace sandbox {

std::uint64_t mix(std::uint64_t a, std::uint64_t b) {
    Rng r(a * 0x9e3779b97f4a7c15ULL ^ (b + 0x632be59bd9b4e019ULL));
    return r.next();
}

namespace {

const std::vector<std::string> kColours{"1F4E9A", "C8102E", "FFD100", "00843D", "FFFFFF", "111111", "F47920",
                                        "6A2C91", "87CEEB", "8B0000", "FF69B4", "7A5C3E", "C0C0C0", "003B49"};
const std::vector<std::string> kBodyPatterns{"none",  "stripes", "hoops",   "chevrons", "quartered",
                                             "spots", "sash",    "diamond", "cross"};
const std::vector<std::string> kSleevePatterns{"none", "hoops", "stripes", "armlets", "stars"};
const std::vector<std::string> kCapPatterns{"none", "quartered", "hoops", "spots", "star"};
const std::vector<std::string> kCoats{"Bay", "Brown", "Chestnut", "Grey", "Black", "DarkBay"};
const std::vector<std::string> kHeadMarks{"none", "Star", "Blaze", "Stripe", "Snip", "none"};
const std::vector<std::string> kLegMarks{"none", "none", "short", "long"};
const std::vector<std::string> kTactics{"Leader", "Prominent", "Midfield", "Held up"};
// The paddock shows these bare, side by side, so each word says which of the three it describes.
const std::vector<std::string> kSizes{"SMALL", "MEDIUM-SIZED", "BIG", ""};
const std::vector<std::string> kSubstance{"LIGHTLY MADE", "WELL MADE", "STRONG", ""};
const std::vector<std::string> kAthletic{"ATHLETIC", "FLUENT MOVER", "POWERFUL", ""};
const std::vector<std::string> kFlatGoing{"Good", "Good to Firm", "Good to Soft", "Soft"};
const std::vector<std::string> kAwGoing{"Standard", "Standard to Slow"};
const std::vector<std::string> kJumpGoing{"Soft", "Good to Soft", "Heavy", "Good"};

std::string goingShort(const std::string& g) {
    if (g == "Good") return "G";
    if (g == "Good to Firm") return "GF";
    if (g == "Good to Soft") return "GS";
    if (g == "Soft") return "S";
    if (g == "Heavy") return "Hy";
    if (g == "Standard") return "Std";
    return "SS";
}

std::string distanceText(int furlongs) {
    int miles = furlongs / 8, f = furlongs % 8;
    std::string s;
    if (miles) s += std::to_string(miles) + "m";
    if (f) s += (s.empty() ? "" : " ") + std::to_string(f) + "f";
    return s;
}

} // namespace

const std::vector<std::string>& World::ladder() {
    static const std::vector<std::string> v{
        "1/5",  "2/9",  "1/4",  "2/7",   "1/3",   "4/11",  "2/5",   "4/9",   "1/2",   "8/15", "4/7",
        "8/13", "4/6",  "8/11", "4/5",   "5/6",   "10/11", "1/1",   "21/20", "11/10", "6/5",  "5/4",
        "11/8", "6/4",  "13/8", "7/4",   "15/8",  "2/1",   "9/4",   "5/2",   "11/4",  "3/1",  "10/3",
        "7/2",  "4/1",  "9/2",  "5/1",   "11/2",  "6/1",   "13/2",  "7/1",   "15/2",  "8/1",  "17/2",
        "9/1",  "10/1", "11/1", "12/1",  "14/1",  "16/1",  "18/1",  "20/1",  "25/1",  "33/1", "40/1",
        "50/1", "66/1", "80/1", "100/1", "150/1", "200/1", "250/1", "500/1"};
    return v;
}

double World::decimalOdds(const std::string& f) {
    auto slash = f.find('/');
    if (slash == std::string::npos) return 0;
    double n = std::stod(f.substr(0, slash)), d = std::stod(f.substr(slash + 1));
    return d > 0 ? 1.0 + n / d : 0;
}

World::World(std::uint64_t seed, WorldSeconds start) : m_seed(seed), m_start(start), m_today(dayOf(start)) {
    for (const auto& c : names::courses())
        courses.push_back({c.name, c.shortName, c.topography, c.nature, c.direction, c.surface, c.jumps});
    for (int code : {-1, 0, 1, 2, 3}) {
        Day d = code == 3 ? Day{code, m_today + code, {}, {}} : drawDay(code, m_today + code, code == 0);
        if (code != 3) m_drawn[d.day] = d;
        days.push_back(d);
    }
    finishRaces(0);
    markStartDay();
    writeReports(0);
}

bool World::moveTo(std::int64_t today) {
    if (today == m_today) return false;
    m_today = today;
    const size_t from = races.size();
    std::vector<Day> next;
    for (int code : {-1, 0, 1, 2, 3}) {
        Day d{code, today + code, {}, {}};
        if (code != 3) {
            auto drawn = m_drawn.find(d.day);
            if (drawn == m_drawn.end()) drawn = m_drawn.emplace(d.day, drawDay(code, d.day, false)).first;
            d.courses = drawn->second.courses;
            d.races = drawn->second.races;
        }
        next.push_back(d);
    }
    days = std::move(next);
    for (Race& race : races)
        race.dayCode = static_cast<int>(race.day - today);
    finishRaces(from);
    writeReports(from);
    return true;
}

Day World::drawDay(int code, std::int64_t day, bool startDay) {
    Day d;
    d.code = code;
    d.day = day;
    Rng rng(mix(m_seed, static_cast<std::uint64_t>(d.day)));
    // Pick four to six distinct courses with at least one jumps and one all-weather meeting.
    std::vector<int> order(courses.size());
    std::iota(order.begin(), order.end(), 0);
    for (size_t i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[rng.next() % (i + 1)]);
    int count = rng.range(4, 6);
    std::vector<int> picked(order.begin(), order.begin() + count);
    auto has = [&](auto pred) { return std::any_of(picked.begin(), picked.end(), pred); };
    if (!has([&](int i) { return courses[static_cast<size_t>(i)].jumps; })) picked[0] = 2;
    if (!has([&](int i) { return courses[static_cast<size_t>(i)].surface == "All-weather"; }))
        picked[1] = picked[0] == 1 ? 3 : 1;
    if (!has([&](int i) {
            return !courses[static_cast<size_t>(i)].jumps &&
                   courses[static_cast<size_t>(i)].surface == "Turf";
        }))
        picked[2] = picked[0] == 0 || picked[1] == 0 ? 5 : 0;
    std::sort(picked.begin(), picked.end());
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
    d.courses = picked;

    // Horse names: a fresh permutation of the name grid for each day keeps names unique within a day.
    const auto& first = names::horseFirst();
    const auto& second = names::horseSecond();
    std::vector<int> nameOrder(first.size() * second.size());
    std::iota(nameOrder.begin(), nameOrder.end(), 0);
    for (size_t i = nameOrder.size() - 1; i > 0; --i)
        std::swap(nameOrder[i], nameOrder[rng.next() % (i + 1)]);
    size_t nameCursor = 0;

    // One runner of a race; the generator is the day's for the first field and a race's own for
    // runners added to a small field, so that adding them leaves the rest of the day as it was.
    auto addRunner = [&](Rng& rng, Race& race, const Course& course, int n, int draw, int seq) {
        Runner h;
        h.number = n;
        h.runnerId = race.raceId + (n < 10 ? "0" : "") + std::to_string(n);
        h.draw = course.jumps ? 0 : draw;
        int ni = nameOrder[nameCursor++ % nameOrder.size()];
        h.name = first[static_cast<size_t>(ni) / second.size()] + " " +
                 second[static_cast<size_t>(ni) % second.size()];
        h.jockey = rng.pick(names::firstInitials()) + ". " + rng.pick(names::surnames());
        h.trainer = rng.pick(names::firstInitials()) + ". " + rng.pick(names::surnames());
        h.owner = rng.pick(names::surnames()) + " Racing";
        h.ageYears = course.jumps ? rng.range(4, 10) : (race.ages == "2yo" ? 2 : rng.range(3, 6));
        h.age = std::to_string(h.ageYears) + "yo";
        int lbs = course.jumps ? rng.range(140, 168) : rng.range(112, 138);
        h.weight = std::to_string(lbs / 14) + "-" + std::to_string(lbs % 14);
        h.allowance = rng.chance(0.15) ? rng.range(1, 3) * 2 + 1 : 0;
        h.bmOutcomeId = 5000000 + seq * 50 + n;
        h.ability = rng.unit() * 2.2 + (n == 1 ? 0.2 : 0);
        h.breeding = rng.pick(first) + " - " + rng.pick(first) + " (" + rng.pick(second) + ")";
        h.tactics = rng.pick(kTactics);
        h.coat = rng.pick(kCoats);
        h.headMark = rng.pick(kHeadMarks);
        for (auto& leg : h.legs)
            leg = rng.pick(kLegMarks);
        h.silks.bodyColour = rng.pick(kColours);
        h.silks.bodyPattern = rng.pick(kBodyPatterns);
        do
            h.silks.bodyPatternColour = rng.pick(kColours);
        while (h.silks.bodyPatternColour == h.silks.bodyColour);
        h.silks.sleevesColour = rng.chance(0.5) ? h.silks.bodyColour : h.silks.bodyPatternColour;
        h.silks.sleevesPattern = rng.pick(kSleevePatterns);
        h.silks.sleevesPatternColour = h.silks.sleevesPattern == "none" ? "none" : rng.pick(kColours);
        h.silks.capColour = rng.pick(kColours);
        h.silks.capPattern = rng.pick(kCapPatterns);
        h.silks.capPatternColour = h.silks.capPattern == "none" ? "" : rng.pick(kColours);
        h.size = rng.pick(kSizes);
        h.substance = rng.pick(kSubstance);
        h.athleticism = rng.pick(kAthletic);
        h.model3d = rng.range(1, 6);
        h.outing = rng.range(1, 20);
        h.trainerForm = rng.range(0, 35);
        h.jockeyUplift = rng.range(-5, 12);
        for (double& f : h.factors)
            f = std::round(rng.unit() * 1000) / 100;
        race.runners.push_back(std::move(h));
    };

    std::vector<int> dayRaces;
    bool fortyDone = false;
    for (size_t ci = 0; ci < picked.size(); ++ci) {
        const Course& course = courses[static_cast<size_t>(picked[ci])];
        bool single = ci + 1 == picked.size();
        int raceCount = single ? 1 : rng.range(5, 7);
        // The afternoon meetings start ten minutes apart and race every 35 minutes; on a day of six
        // meetings the last full card is an evening one, racing every half hour from 17:30.
        const bool evening = picked.size() >= 6 && ci + 2 == picked.size();
        const int firstOff =
            evening ? 17 * 3600 + 1800 : 13 * 3600 + static_cast<int>(ci) * 600 + (single ? 2400 : 0);
        const int interval = (evening ? 30 : 35) * 60;
        std::string meetingGoing;
        for (int r = 0; r < raceCount; ++r) {
            Race race;
            ++m_raceSeq;
            race.raceId = std::to_string(41000 + m_raceSeq);
            race.bmRaceId = 2300000 + m_raceSeq * 7;
            race.dayCode = code;
            race.day = d.day;
            race.off = firstOff + r * interval;
            race.courseIndex = picked[ci];
            const auto& kinds = names::raceKinds(course.jumps);
            race.type = rng.pick(kinds);
            race.category = course.jumps ? "National Hunt" : "Flat";
            race.minorType = course.jumps ? (race.type.find("Chase") != std::string::npos ? "C" : "H") : "F";
            if (race.type == "Bumper") race.minorType = "X";
            race.hcap = race.type.find("Handicap") != std::string::npos || race.type == "Nursery Handicap"
                            ? "Y"
                            : "N";
            int cls = rng.range(1, 6);
            race.quality = std::to_string(cls);
            // A third of the class-one races carry a group grade, spread over the three groups.
            static const char* const kGroups[] = {"Gp1", "Gp2", "Gp3"};
            race.eventGrade = race.type == "Listed Stakes"  ? "Listed"
                              : cls == 1 && rng.chance(0.4) ? kGroups[m_raceSeq % 3]
                                                            : "";
            race.title = rng.pick(names::raceSponsors()) + " " + race.type;
            race.furlongs = course.jumps ? rng.range(16, 26) : rng.range(5, 14);
            race.distance = distanceText(race.furlongs);
            race.distanceRounded = race.distance;
            int yards = rng.range(0, 9) * 11;
            race.trueDistance = race.distance + (yards ? " " + std::to_string(yards) + "y" : "");
            // The ground is the meeting's, drawn with its first race; a later race still takes its
            // draw, which leaves the figures drawn after it as they would be.
            const std::string going = rng.pick(course.surface == "All-weather" ? kAwGoing
                                               : course.jumps                  ? kJumpGoing
                                                                               : kFlatGoing);
            if (r == 0) meetingGoing = going;
            race.going = meetingGoing;
            race.goingShort = goingShort(race.going);
            race.ages = course.jumps ? "4yo+" : (race.type == "Nursery Handicap" ? "2yo" : "3yo+");
            race.pace = rng.pick(std::vector<std::string>{"Slow", "Even", "Strong", "Fast"});
            race.prize = std::to_string(rng.range(4, 40) * 500);
            race.durationSeconds = race.furlongs * 13;
            int runnerCount = rng.range(5, 16);
            if (r == raceCount - 1 && rng.chance(0.3)) runnerCount = rng.range(3, 4);
            if (!fortyDone && startDay && !course.jumps && course.surface == "Turf" && r == 2) {
                runnerCount = 40;
                fortyDone = true;
            }
            if (runnerCount >= 20) runnerCount = runnerCount == 40 ? 40 : 20;
            race.eachWay = runnerCount >= 5;
            race.eachWayPlaces = runnerCount >= 16 ? 4 : runnerCount >= 8 ? 3 : 2;
            race.eachWayFactor = runnerCount >= 8 && race.hcap != "Y" ? "1/5" : "1/4";
            race.bestPrice = rng.chance(0.5);

            std::vector<int> draws(static_cast<size_t>(runnerCount));
            std::iota(draws.begin(), draws.end(), 1);
            for (size_t i = draws.size() - 1; i > 0; --i)
                std::swap(draws[i], draws[rng.next() % (i + 1)]);
            for (int n = 1; n <= runnerCount; ++n)
                addRunner(rng, race, course, n, draws[static_cast<size_t>(n - 1)], m_raceSeq);
            dayRaces.push_back(static_cast<int>(races.size()));
            races.push_back(std::move(race));
        }
    }

    // The last race of a meeting sometimes draws a field of three or four: make it up to five from the
    // race's own generator and offer it win only, as a small field's market would be.
    for (int i : dayRaces) {
        Race& race = races[static_cast<size_t>(i)];
        if (race.runners.size() >= 5) continue;
        Rng extra(mix(m_seed, static_cast<std::uint64_t>(race.bmRaceId) * 31 + 7));
        const Course& course = courses[static_cast<size_t>(race.courseIndex)];
        int seq = std::stoi(race.raceId) - 41000;
        for (int n = static_cast<int>(race.runners.size()) + 1; n <= 5; ++n)
            addRunner(extra, race, course, n, course.jumps ? 0 : n, seq);
        race.eachWay = false;
    }
    // Today holds one field of forty on the flat turf; when the third race of that meeting was not
    // drawn (its meeting has a single race), the first flat turf race is made up to forty instead.
    if (startDay && !fortyDone) {
        for (int i : dayRaces) {
            Race& race = races[static_cast<size_t>(i)];
            const Course& course = courses[static_cast<size_t>(race.courseIndex)];
            if (course.jumps || course.surface != "Turf") continue;
            Rng extra(mix(m_seed, static_cast<std::uint64_t>(race.bmRaceId) * 31 + 11));
            int seq = std::stoi(race.raceId) - 41000;
            for (int n = static_cast<int>(race.runners.size()) + 1; n <= 40; ++n)
                addRunner(extra, race, course, n, n, seq);
            race.eachWay = true;
            race.eachWayPlaces = 4;
            race.eachWayFactor = race.hcap == "Y" ? "1/4" : "1/5";
            break;
        }
    }

    // Today: slide the whole timetable so that one race is about to go off at the start, with finished
    // races before it and later ones after it, keeping the card between noon and the evening (the tips
    // rows give times on the 12-hour clock, which the app reads as afternoon). The race two fifths down
    // the day is the one about to go off when the card allows it, the first races of a meeting then
    // closing up to half an hour apart from noon; else the nearest race that fits goes off at the start.
    // Before or after the day's racing the card keeps its own times, every race still to run or run.
    if (startDay && !dayRaces.empty()) {
        std::vector<int> offs;
        for (int i : dayRaces)
            offs.push_back(races[static_cast<size_t>(i)].off);
        std::sort(offs.begin(), offs.end());
        constexpr int kGap = 30 * 60; // the least time between two races of a meeting
        const int lo = kFirstOffOfDay - offs.front(), hi = kLastOffOfDay - offs.back();
        const int aim = secondOfDay(m_start) + 4 * 60;
        const int n = static_cast<int>(offs.size()), want = n * 2 / 5;
        auto slide = [&](int k) { return aim - offs[static_cast<size_t>(k)]; };
        int delta = std::clamp(0, lo, hi);
        if (slide(want) >= lo - kGap && slide(want) <= hi) {
            delta = slide(want);
        } else {
            for (int step = 1; step < n; ++step) {
                auto fits = [&](int k) { return k >= 0 && k < n && slide(k) >= lo && slide(k) <= hi; };
                const int k = fits(want - step) ? want - step : fits(want + step) ? want + step : -1;
                if (k < 0) continue;
                delta = slide(k);
                break;
            }
        }
        delta = delta / 60 * 60;
        std::vector<int> byTime = dayRaces;
        std::sort(byTime.begin(), byTime.end(), [&](int a, int b) {
            return races[static_cast<size_t>(a)].off < races[static_cast<size_t>(b)].off;
        });
        std::map<int, int> lastOff; // course -> its previous race's new off
        for (int i : byTime) {
            Race& r = races[static_cast<size_t>(i)];
            auto last = lastOff.find(r.courseIndex);
            r.off = std::max({r.off + delta, static_cast<int>(kFirstOffOfDay),
                              last == lastOff.end() ? 0 : last->second + kGap});
            lastOff[r.courseIndex] = r.off;
        }
    }
    std::stable_sort(dayRaces.begin(), dayRaces.end(), [&](int a, int b) {
        const Race& x = races[static_cast<size_t>(a)];
        const Race& y = races[static_cast<size_t>(b)];
        return x.off != y.off ? x.off < y.off : x.courseIndex < y.courseIndex;
    });
    d.races = dayRaces;
    return d;
}

// Prices, labels, form and results of the races drawn from `from` on.
void World::finishRaces(size_t from) {
    for (size_t i = from; i < races.size(); ++i) {
        Race& race = races[i];
        Rng rng(mix(m_seed, static_cast<std::uint64_t>(race.bmRaceId)));
        double total = 0;
        for (const Runner& h : race.runners)
            total += std::exp(h.ability * 1.6);
        for (Runner& h : race.runners) {
            double p = std::exp(h.ability * 1.6) / total * 1.18; // bookmaker's margin
            double dec = 1.0 / std::max(p, 0.002);
            const auto& lad = ladder();
            int best = 0;
            double bestDiff = 1e9;
            for (size_t i = 0; i + 1 < lad.size(); ++i) {
                double diff = std::fabs(decimalOdds(lad[i]) - dec);
                if (diff < bestDiff) bestDiff = diff, best = static_cast<int>(i);
            }
            h.baseLadder = std::max(best, 6);
            h.rating = 40 + static_cast<int>(h.ability * 30);
            h.officialRating = h.rating + rng.range(-6, 6);
            h.stars = std::round(std::clamp(h.ability / 2.4 * 5.0, 0.5, 5.0) * 2) / 2;
            h.jockeyStars = rng.range(1, 10) / 2.0;
            h.trainerStars = rng.range(1, 10) / 2.0;
            std::string form;
            for (int k = 0; k < 5; ++k)
                form += std::to_string(rng.range(1, 9));
            h.form = form;
            h.comment = rng.pick(names::comments());
        }
        // Labels for the three strongest runners.
        std::vector<int> byAbility(race.runners.size());
        std::iota(byAbility.begin(), byAbility.end(), 0);
        std::sort(byAbility.begin(), byAbility.end(), [&](int a, int b) {
            return race.runners[static_cast<size_t>(a)].ability >
                   race.runners[static_cast<size_t>(b)].ability;
        });
        const char* labels[] = {"Selection", "Alternative", "Each-way"};
        for (size_t k = 0; k < 3 && k < byAbility.size(); ++k)
            race.runners[static_cast<size_t>(byAbility[k])].chance = labels[k];
        // A tie in the market: the two weakest share a price and move together.
        if (race.runners.size() >= 6) {
            auto& a = race.runners[static_cast<size_t>(byAbility[byAbility.size() - 3])];
            auto& b = race.runners[static_cast<size_t>(byAbility[byAbility.size() - 4])];
            b.baseLadder = a.baseLadder;
        }
        // Finishing order: drawn by strength with the race's own luck.
        std::vector<int> left(race.runners.size());
        std::iota(left.begin(), left.end(), 0);
        while (!left.empty()) {
            double sum = 0;
            for (int i : left)
                sum += std::exp(race.runners[static_cast<size_t>(i)].ability * 1.6);
            double x = rng.unit() * sum;
            size_t k = 0;
            for (; k + 1 < left.size(); ++k) {
                x -= std::exp(race.runners[static_cast<size_t>(left[k])].ability * 1.6);
                if (x <= 0) break;
            }
            race.finishOrder.push_back(left[k]);
            left.erase(left.begin() + static_cast<long>(k));
        }
        for (Runner& h : race.runners) {
            h.summary =
                h.name + " " +
                (h.chance.empty() ? "has plenty to find on recent efforts" : "comes here in good heart") +
                "; " + h.trainer + "'s runner is " +
                (h.tactics == "Leader" ? "likely to set the pace." : "best ridden with patience.");
            // The verdict after the last run's comment takes turns down the card, so that a day's naps
            // do not all end on the same words.
            static const char* const kStrong[] = {"Leading claims.", "Sure to go close.", "Hard to oppose.",
                                                  "The one to beat.", "Should take all the beating."};
            static const char* const kWeak[] = {"Others preferred.", "Needs to improve.",
                                                "Best watched for now."};
            const auto turn = static_cast<size_t>(h.bmOutcomeId / 50 + h.number);
            h.spotlight =
                "Last time: " + h.comment + ". " +
                (h.stars >= 3.5 ? kStrong[turn % std::size(kStrong)] : kWeak[turn % std::size(kWeak)]);
        }
    }
}

// The special cases of the day of the start: a 40-runner field with two outsiders at 500/1, a
// suspended runner, a suspended market and an abandoned race.
void World::markStartDay() {
    if (const Day* d0 = dayByCode(0); d0 && !d0->races.empty()) {
        for (int i : d0->races) {
            Race& r = races[static_cast<size_t>(i)];
            if (r.runners.size() == 40) {
                r.runners[38].baseLadder = r.runners[39].baseLadder = static_cast<int>(ladder().size()) - 1;
                r.runners[38].ability = r.runners[39].ability = 0;
            }
        }
        size_t n = d0->races.size();
        // The first race still to run at the start is the one about to go off.
        size_t next = 0;
        while (next + 1 < n && offAt(races[static_cast<size_t>(d0->races[next])]) < m_start)
            ++next;
        Race& soon = races[static_cast<size_t>(d0->races[next])];
        if (soon.runners.size() > 3) soon.runners[2].suspended = true;
        races[static_cast<size_t>(d0->races[n - 2])].marketSuspended = true;
        for (size_t k = n - 1; k > n / 2; --k) {
            Race& r = races[static_cast<size_t>(d0->races[k])];
            if (courses[static_cast<size_t>(r.courseIndex)].jumps) {
                r.abandoned = true;
                break;
            }
        }
    }
}

void World::writeReports(size_t from) {
    for (size_t i = from; i < races.size(); ++i) {
        Race& race = races[i];
        if (race.finishOrder.size() < 2) continue;
        const Runner& w = race.runners[static_cast<size_t>(race.finishOrder[0])];
        const Runner& s = race.runners[static_cast<size_t>(race.finishOrder[1])];
        race.report = w.name + " (" + startingPrice(race, w) + ") " +
                      (w.tactics == "Leader" ? "made every yard" : "came from off the pace") + " to beat " +
                      s.name + " under " + w.jockey + ". Trainer " + w.trainer +
                      " said: \"He has been working well at home "
                      "and the " +
                      race.going + " ground suited.\"";
    }
}

const Day* World::dayByCode(int code) const {
    for (const Day& d : days)
        if (d.code == code) return &d;
    return nullptr;
}

const Race* World::raceById(const std::string& raceId) const {
    for (const Race& r : races)
        if (r.raceId == raceId) return &r;
    return nullptr;
}

const Race* World::raceByBmId(int bmRaceId) const {
    for (const Race& r : races)
        if (r.bmRaceId == bmRaceId) return &r;
    return nullptr;
}

Race* World::raceByBmId(int bmRaceId) {
    for (Race& r : races)
        if (r.bmRaceId == bmRaceId) return &r;
    return nullptr;
}

const Runner* World::runnerByOutcome(int outcomeId, const Race** race) const {
    for (const Race& r : races)
        for (const Runner& h : r.runners)
            if (h.bmOutcomeId == outcomeId) {
                if (race) *race = &r;
                return &h;
            }
    return nullptr;
}

RaceState World::state(const Race& race, WorldSeconds now) const {
    if (race.abandoned) return RaceState::Abandoned;
    WorldSeconds off = offAt(race);
    if (now < off - 600) return RaceState::Idle;
    if (now < off) return RaceState::Paddock;
    if (now < off + race.durationSeconds) return RaceState::Running;
    if (now < off + race.durationSeconds + 180) return RaceState::Pending;
    return RaceState::Result;
}

const char* World::stateName(RaceState s) {
    switch (s) {
    case RaceState::Idle:
        return "Idle";
    case RaceState::Paddock:
        return "Paddock";
    case RaceState::Running:
        return "Running";
    case RaceState::Pending:
        return "Pending";
    case RaceState::Result:
        return "Result";
    case RaceState::Abandoned:
        return "Abandoned";
    }
    return "";
}

int World::ladderIndex(const Race& race, const Runner& h, WorldSeconds now) const {
    const int top = static_cast<int>(ladder().size()) - 1;
    if (h.baseLadder >= top) return top;
    // Prices stop moving at the off; before that they drift a little each minute.
    WorldSeconds t = std::min(now, offAt(race));
    std::uint64_t phaseSeed = mix(m_seed, static_cast<std::uint64_t>(race.bmRaceId) * 64 +
                                              static_cast<std::uint64_t>(h.baseLadder));
    double phase = static_cast<double>(phaseSeed % 6283) / 1000.0;
    double minutes = static_cast<double>(t / 60);
    int drift = static_cast<int>(std::lround(1.6 * std::sin(phase + minutes * 0.11)));
    return std::clamp(h.baseLadder + drift, 0, top - 1);
}

std::string World::price(const Race& race, const Runner& h, WorldSeconds now) const {
    return ladder()[static_cast<size_t>(ladderIndex(race, h, now))];
}

std::string World::startingPrice(const Race& race, const Runner& h) const {
    return ladder()[static_cast<size_t>(ladderIndex(race, h, offAt(race)))];
}

int World::position(const Race& race, int runnerIndex) const {
    for (size_t k = 0; k < race.finishOrder.size(); ++k)
        if (race.finishOrder[k] == runnerIndex) return static_cast<int>(k) + 1;
    return 0;
}

} // namespace sandbox
