#pragma once
// The race list's date helpers: the short label of a day-menu entry, and a date and time from the
// blank-separated pieces of a feed's time stamp.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace hn {

// "Monday" -> "Mon", "Thursday" -> "Thr", "Yesterday" -> "Yest", "Tomorrow" -> "Tmrw", "Today" stays;
// exact and case-sensitive; anything else, or none, gives "".
QString GetAbbrivatedMenuDays(const std::optional<QString>& description);

// Day, month, year and "hh:mm[:…]" pieces to a local date and time with zero seconds. A month
// "Jan" … "Dec" is written back into `parts` as its number. Malformed pieces raise
// std::invalid_argument (not a number, impossible date) or std::out_of_range (missing piece).
QDateTime GetExpiryTime(QStringList& parts);

} // namespace hn
