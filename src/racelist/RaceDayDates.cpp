/*
 * Maps menu day names to short labels and turns split time stamps into local date-times. The label
 * look-up answers unknown input with an empty string, whereas the date parser throws, so its
 * callers must be ready for exceptions.
 */
#include "racelist/RaceDayDates.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace hn {

QString GetAbbrivatedMenuDays(const std::optional<QString>& description) {
    static const std::array<std::pair<const char*, const char*>, 10> labels{{{"Sunday", "Sun"},
                                                                             {"Monday", "Mon"},
                                                                             {"Tuesday", "Tue"},
                                                                             {"Wednesday", "Wed"},
                                                                             {"Thursday", "Thr"},
                                                                             {"Friday", "Fri"},
                                                                             {"Saturday", "Sat"},
                                                                             {"Yesterday", "Yest"},
                                                                             {"Today", "Today"},
                                                                             {"Tomorrow", "Tmrw"}}};
    if (!description) return {};
    for (const auto& [day, label] : labels)
        if (*description == QLatin1String(day)) return QString::fromLatin1(label);
    return {};
}

namespace {

// Text that is empty, not numeric or too large for an int throws instead of passing as 0.
int decimal(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok) throw std::invalid_argument("not a whole number: " + text.toStdString());
    return value;
}

} // namespace

// The pieces "5", "Mar", "2024", "14:30:10" give 5 March 2024 at 14:30:00 and leave "3" in
// parts[1]. Calling again with the same list works, since "3" matches no month name and parses as
// a number. The month is rewritten before the later checks, so the list may be changed even when
// this throws.
QDateTime GetExpiryTime(QStringList& parts) {
    static const std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The count is checked first because the indexing below needs four pieces; further ones are
    // ignored.
    if (parts.size() < 4) throw std::out_of_range("a date needs day, month, year and time");
    for (std::size_t m = 0; m < months.size(); ++m)
        if (parts[1] == QLatin1String(months[m])) parts[1] = QString::number(m + 1);
    const QStringList clock = parts[3].split(QLatin1Char(':'));
    if (clock.size() < 2) throw std::out_of_range("a time needs hours and minutes");
    const QDate date(decimal(parts[2]), decimal(parts[1]), decimal(parts[0]));
    const QTime time(decimal(clock[0]), decimal(clock[1]), 0);
    // Numbers can parse and still name no real moment, such as 31 February or 25:00.
    if (!date.isValid() || !time.isValid())
        throw std::invalid_argument("no such date or time: " + parts.join(QLatin1Char(' ')).toStdString());
    return QDateTime(date, time, Qt::LocalTime);
}

} // namespace hn
