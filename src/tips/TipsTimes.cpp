/*
 * Decides by the server's clock text whether a race, a promotion or a best bet is still current.
 * Race times are compared as times of day, while publish and expiry times are read as full
 * date-times through the caller's reader. Text that does not read never raises a parse error: a
 * race then counts as not yet off, and a window or best bet as not live.
 */
#include "tips/TipsTimes.h"

#include <exception>

namespace hn {

namespace {

std::optional<int> number(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

int CheckDate(const QString& now, const QString& raceTime) {
    const QStringList fields = now.split(QLatin1Char(' '));
    if (fields.size() < 4) return 1;
    const QStringList clock = fields[3].split(QLatin1Char(':'));
    const QStringList race = raceTime.split(QLatin1Char(':'));
    if (clock.size() < 3 || race.size() < 2) return 1;
    const auto h = number(clock[0]), m = number(clock[1]), s = number(clock[2]);
    auto rh = number(race[0]);
    const auto rm = number(race[1]);
    if (!h || !m || !s || !rh || !rm || *rh < 1 || *rh > 12) return 1;
    // "2:30" becomes 14:30 and 12 stays 12, so a server time of 14:30:00 gives 0 and 14:30:01
    // gives -1.
    if (*rh < 12) *rh += 12;
    const QTime first(*h, *m, *s);
    const QTime second(*rh, *rm, 0);
    if (!first.isValid() || !second.isValid()) return 1;
    if (first == second) return 0;
    return first > second ? -1 : 1;
}

// Both 0 and -1 count as off, so the race is off from its exact minute; an absent text becomes an
// empty one, which gives 1.
bool RaceIsOff(int dayCode, const Text& now, const Text& raceTime) {
    return dayCode < 1 && CheckDate(now.value_or(QString()), raceTime.value_or(QString())) < 1;
}

std::optional<QDateTime> ReadFeedTime(const Text& text, const FeedTimeReader& reader) {
    // An empty reader is caught here, since calling it would throw.
    if (!text || !reader) return std::nullopt;
    try {
        const QDateTime time = reader(text->split(QLatin1Char(' ')));
        return time.isValid() ? std::optional<QDateTime>(time) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool InWindow(const Text& publish, const Text& expiry, const Text& now, const FeedTimeReader& reader) {
    const auto p = ReadFeedTime(publish, reader), e = ReadFeedTime(expiry, reader),
               n = ReadFeedTime(now, reader);
    if (!p || !e || !n) return false;
    return *n<*e&& * n> * p;
}

bool BestBetIsLive(const Row& row, const Text& now, const FeedTimeReader& reader) {
    const auto e = ReadFeedTime(row.at(1), reader), n = ReadFeedTime(now, reader);
    return e && n && *n < *e;
}

// If `now` does not read, no row is live and the result is -1, as for an empty list.
int GetBestBetChoosenIndex(const Rows& rows, const Text& now, const FeedTimeReader& reader) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (BestBetIsLive(rows[i], now, reader)) return int(i);
    return -1;
}

// Blanks around the digits are ignored, and a number too large for int also gives 0.
int FeedInt(const Text& text) {
    return text ? number(*text).value_or(0) : 0;
}

} // namespace hn
