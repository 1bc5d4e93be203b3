#pragma once
// The racing world: courses, races, runners, prices and results for five days, all drawn from one seed,
// so that every feed built from it agrees with every other. The days move on when the clock passes
// midnight; a day once drawn keeps its races, so ids, results and bets on them stay as they were.

#include "Clock.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sandbox {

struct Silks {
    std::string bodyColour, bodyPattern, bodyPatternColour;
    std::string sleevesColour, sleevesPattern, sleevesPatternColour;
    std::string capColour, capPattern, capPatternColour;
};

struct Performance {
    std::string date, course, courseShort, raceTitle, going, goingShort, surface, raceClass, raceType;
    int distanceFurlongs = 0, finished = 0, runners = 0, rating = 0, officialRating = 0;
    std::string sp, jockey, weight, comment;
};

struct Runner {
    std::string runnerId;
    int number = 0;
    int draw = 0;
    std::string name, jockey, trainer, owner, breeding, age;
    int ageYears = 3;
    std::string weight; // "9-7"
    int allowance = 0;
    int bmOutcomeId = 0;
    int baseLadder = 0; // index into the price ladder
    double ability = 0; // hidden strength that decides the result
    int rating = 0, officialRating = 0;
    double stars = 0, jockeyStars = 0, trainerStars = 0;
    int trainerForm = 0, jockeyUplift = 0;
    std::string chance; // "Selection", "Alternative", "Each-way" or ""
    std::string tactics, comment, summary, spotlight;
    std::string coat, headMark, legs[4];
    Silks silks;
    std::string size, substance, athleticism;
    int model3d = 0;
    std::vector<Performance> performances;
    std::string form; // "1-32P4"
    bool suspended = false;
    int outing = 5;
    double factors[8] = {};
};

enum class RaceState { Idle, Paddock, Running, Pending, Result, Abandoned };

struct Course {
    std::string name, shortName, topography, nature, direction,
        surface; // surface "Turf" or "All-weather", as the feed spells it
    bool jumps = false;
};

struct Race {
    std::string raceId;
    int bmRaceId = 0;
    int dayCode = 0;      // days from today, -1 for yesterday
    std::int64_t day = 0; // days since epoch
    int off = 0;          // second of day
    int courseIndex = 0;
    std::string title, type, category, quality, going, goingShort, distance, distanceRounded, trueDistance;
    int furlongs = 8;
    std::string ages, pace, minorType, hcap, eventGrade, prize;
    bool abandoned = false;
    bool marketSuspended = false;
    bool eachWay = true;
    int eachWayPlaces = 3;
    std::string eachWayFactor = "1/4";
    bool bestPrice = false;
    int durationSeconds = 120;
    std::vector<Runner> runners;
    std::vector<int> finishOrder; // runner indices, winner first
    std::string report;
};

struct Day {
    int code = 0;
    std::int64_t day = 0;
    std::vector<int> courses; // indices into World::courses
    std::vector<int> races;   // indices into World::races, in order of the day (by time, then course)
};

class World {
  public:
    // No race goes off before noon or after this last time of the evening (seconds of the day).
    static constexpr int kFirstOffOfDay = 12 * 3600, kLastOffOfDay = 21 * 3600;

    World(std::uint64_t seed, WorldSeconds start);

    std::uint64_t seed() const { return m_seed; }
    WorldSeconds start() const { return m_start; }
    // Days since the epoch of day 0.
    std::int64_t today() const { return m_today; }
    // Makes `today` day 0: the days around it are the ones drawn before, or drawn now with ids
    // that no earlier race has. False when it already was.
    bool moveTo(std::int64_t today);

    std::vector<Course> courses;
    std::vector<Race> races;
    std::vector<Day> days; // codes -1, 0, 1, 2 and the empty day 3

    const Day* dayByCode(int code) const;
    const Race* raceById(const std::string& raceId) const;
    const Race* raceByBmId(int bmRaceId) const;
    Race* raceByBmId(int bmRaceId);
    const Runner* runnerByOutcome(int outcomeId, const Race** race = nullptr) const;

    RaceState state(const Race& race, WorldSeconds now) const;
    static const char* stateName(RaceState s);
    // Seconds since the race went off (negative before the off).
    WorldSeconds offAt(const Race& race) const { return race.day * 86400 + race.off; }

    // The price of a runner now: "a/b". Drifts with the clock, in steps per minute.
    std::string price(const Race& race, const Runner& runner, WorldSeconds now) const;
    int ladderIndex(const Race& race, const Runner& runner, WorldSeconds now) const;
    std::string startingPrice(const Race& race, const Runner& runner) const;
    static const std::vector<std::string>& ladder();
    static double decimalOdds(const std::string& fractional);

    // 1-based finishing position of a runner, 0 when it did not finish or the race has no result.
    int position(const Race& race, int runnerIndex) const;

  private:
    // Draws a day's meetings and races into `races`; the day of the start slides its timetable
    // round the start and holds the field of forty.
    Day drawDay(int code, std::int64_t day, bool startDay);
    void finishRaces(size_t from);
    void markStartDay();
    void writeReports(size_t from);

    std::uint64_t m_seed;
    WorldSeconds m_start;
    std::int64_t m_today;
    int m_raceSeq = 0;
    std::map<std::int64_t, Day> m_drawn; // every day drawn so far, by its date
};

// A small deterministic generator (splitmix64).
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int range(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
    bool chance(double p) { return unit() < p; }
    template <typename T> const T& pick(const std::vector<T>& v) { return v[next() % v.size()]; }

  private:
    std::uint64_t m_state;
};

std::uint64_t mix(std::uint64_t a, std::uint64_t b);

} // namespace sandbox
