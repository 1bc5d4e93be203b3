#pragma once
// The feed-clock tests of the tips lists: whether a race is off, whether a promotion or preview is
// published, and which best bet of a kind is still current. Only the feed's server time counts.
#include "data/Feed.h"

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <optional>

namespace hn {

// Turns a feed time split at blanks into a date-time; raises on a malformed text.
using FeedTimeReader = std::function<QDateTime(const QStringList&)>;

// 1 while the server's time of day (fourth field of `now`, "hh:mm:ss") is before the race time
// ("h:mm", always read as afternoon, 12 as noon), 0 at it, -1 after. The date plays no part. A text
// outside those forms gives 1, so the price stays.
int CheckDate(const QString& now, const QString& raceTime);
// A race of today or earlier whose time has come by the server's clock.
bool RaceIsOff(int dayCode, const Text& now, const Text& raceTime);

// The time of a feed text, or nullopt when absent or not in the feed's form.
std::optional<QDateTime> ReadFeedTime(const Text& text, const FeedTimeReader& reader);
// publish < now < expiry, both strict; false when any of the three does not read.
bool InWindow(const Text& publish, const Text& expiry, const Text& now, const FeedTimeReader& reader);
// The first row whose expiry (column 1) is after `now`, or -1.
int GetBestBetChoosenIndex(const Rows& rows, const Text& now, const FeedTimeReader& reader);
// The row's expiry is after `now`.
bool BestBetIsLive(const Row& row, const Text& now, const FeedTimeReader& reader);

// Integer text as the feeds carry it; absent or not a number reads as 0.
int FeedInt(const Text& text);

} // namespace hn
