#pragma once
// The racing world's clock: local UK time that runs on in real time and can be set or advanced.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace sandbox {

// Seconds since 1970-01-01 00:00 of the world's local time (no zone arithmetic: the world lives in UK local
// time).
using WorldSeconds = std::int64_t;

class Clock {
  public:
    explicit Clock(WorldSeconds start);

    WorldSeconds now() const;
    void set(WorldSeconds t);
    void advance(std::int64_t seconds);

    static WorldSeconds wallClockLocal();
    // "2026-12-28T13:05:00" (seconds optional); nullopt when it does not parse.
    static std::optional<WorldSeconds> parseIso(const std::string& text);
    static std::string formatIso(WorldSeconds t);

  private:
    mutable std::mutex m_mutex;
    WorldSeconds m_base;
    std::chrono::steady_clock::time_point m_baseAt;
};

// Calendar helpers on world seconds.
struct CivilDate {
    int year;
    int month; // 1..12
    int day;   // 1..31
};
CivilDate civilFromDays(std::int64_t days);
std::int64_t daysFromCivil(int y, int m, int d);
inline std::int64_t dayOf(WorldSeconds t) {
    return t >= 0 ? t / 86400 : (t - 86399) / 86400;
}
inline int secondOfDay(WorldSeconds t) {
    return static_cast<int>(t - dayOf(t) * 86400);
}
std::string monthAbbrev(int month);
std::string weekdayName(std::int64_t days);
// "28 Dec 2026"
std::string feedDate(std::int64_t days);
// "28 Dec 2026 13:05:12"
std::string feedTimestamp(WorldSeconds t);
// "13:05"
std::string clockTime(int secondOfDay);

} // namespace sandbox
