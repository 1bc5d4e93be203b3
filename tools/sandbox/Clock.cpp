/*
 * Keeps a settable clock that runs at real speed, and converts between world seconds, civil dates
 * and the feeds' text forms. The clock holds a base time and the steady-clock instant at which it
 * was right, so now() is the base plus the whole seconds since. The conversions hold no state:
 * they split a time with dayOf() and secondOfDay(), and go through civilFromDays() and
 * daysFromCivil(), which are inverses counted from 1970-01-01 as day 0.
 */
#include "Clock.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace sandbox {

Clock::Clock(WorldSeconds start) : m_base(start), m_baseAt(std::chrono::steady_clock::now()) {}

WorldSeconds Clock::now() const {
    std::lock_guard lock(m_mutex);
    auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - m_baseAt);
    return m_base + elapsed.count();
}

void Clock::set(WorldSeconds t) {
    std::lock_guard lock(m_mutex);
    m_base = t;
    m_baseAt = std::chrono::steady_clock::now();
}

void Clock::advance(std::int64_t seconds) {
    // now() and set() each lock m_mutex, which is not recursive, so the mutex must not be held
    // here while they are called.
    WorldSeconds t = now() + seconds;
    set(t);
}

WorldSeconds Clock::wallClockLocal() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * 86400 +
           local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

std::optional<WorldSeconds> Clock::parseIso(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s);
    // sscanf returns the number of fields it filled: five is a time without seconds, which leaves
    // s at 0.
    if (n < 5 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 ||
        s < 0)
        return std::nullopt;
    return daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

std::string Clock::formatIso(WorldSeconds t) {
    CivilDate c = civilFromDays(dayOf(t));
    int sec = secondOfDay(t);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, sec / 3600,
                  sec / 60 % 60, sec % 60);
    return buf;
}

// Howard Hinnant's civil-date algorithms.
std::int64_t daysFromCivil(int y, int m, int d) {
    // January and February count as the last months of the year before, which puts the leap day at
    // the year's end, where it shifts no other month.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The day within a year that starts in March: 1 March gives 0, and 1 January gives 1532 / 5 =
    // 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 1 March of year 0 to 1970-01-01, so that date comes out as
    // 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

CivilDate civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int y = static_cast<int>(yoe) + static_cast<int>(era * 400);
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), static_cast<int>(m), static_cast<int>(d)};
}

std::string monthAbbrev(int month) {
    static const std::array<const char*, 12> names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // January is index (1 + 11) % 12 = 0.
    return names[static_cast<size_t>((month + 11) % 12)];
}

std::string weekdayName(std::int64_t days) {
    // Day 0 was a Thursday. The second modulo below keeps days before 1970 in range: -1 becomes 6,
    // a Wednesday.
    static const std::array<const char*, 7> names{"Thursday", "Friday",  "Saturday", "Sunday",
                                                  "Monday",   "Tuesday", "Wednesday"};
    return names[static_cast<size_t>(((days % 7) + 7) % 7)];
}

std::string feedDate(std::int64_t days) {
    CivilDate c = civilFromDays(days);
    return std::to_string(c.day) + " " + monthAbbrev(c.month) + " " + std::to_string(c.year);
}

std::string clockTime(int secondOfDay) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", secondOfDay / 3600 % 24, secondOfDay / 60 % 60);
    return buf;
}

std::string feedTimestamp(WorldSeconds t) {
    int sec = secondOfDay(t);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", sec / 3600, sec / 60 % 60, sec % 60);
    return feedDate(dayOf(t)) + " " + buf;
}

} // namespace sandbox
