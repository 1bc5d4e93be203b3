/*
 * Checks that day names map to menu labels by exact text, and that a list of day, month, year and
 * time parts becomes a local date-time or throws.
 */
#include "racelist/RaceDayDates.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace hn {
namespace {

TEST(RaceDayDates, ShortLabelsMatchExactly) {
    const std::pair<const char*, const char*> cases[] = {
        {"Thursday", "Thr"}, {"Yesterday", "Yest"}, {"Tomorrow", "Tmrw"}, {"Today", "Today"},
        {"Sunday", "Sun"},   {"monday", ""},        {"Fri", ""},          {" Friday", ""}};
    for (const auto& [description, label] : cases)
        EXPECT_EQ(GetAbbrivatedMenuDays(QString::fromLatin1(description)), QLatin1String(label))
            << description;
    // No description gives an empty label; QString's == does not tell null from empty.
    EXPECT_EQ(GetAbbrivatedMenuDays(std::nullopt), QString());
}

TEST(RaceDayDates, ExpiryTimeWritesTheMonthNumberBack) {
    QStringList parts{"17", "Dec", "2019", "14:30"};
    EXPECT_EQ(GetExpiryTime(parts), QDateTime(QDate(2019, 12, 17), QTime(14, 30), Qt::LocalTime));
    // The caller's own list is changed: "Dec" has become "12" after the call.
    EXPECT_EQ(parts[1], "12");

    // A numeric month needs no leading zero; the seconds and the fifth part are dropped, giving
    // 9:05.
    QStringList numeric{"5", "7", "2020", "9:05:30", "ignored"};
    EXPECT_EQ(GetExpiryTime(numeric), QDateTime(QDate(2020, 7, 5), QTime(9, 5), Qt::LocalTime));
}

TEST(RaceDayDates, MalformedExpiryTimesRaise) {
    QStringList fullMonth{"17", "December", "2019", "14:30"};
    EXPECT_THROW(GetExpiryTime(fullMonth), std::invalid_argument);
    QStringList lower{"17", "dec", "2019", "14:30"};
    EXPECT_THROW(GetExpiryTime(lower), std::invalid_argument);
    // Each part reads well alone, but April has 30 days.
    QStringList impossible{"31", "Apr", "2020", "10:00"};
    EXPECT_THROW(GetExpiryTime(impossible), std::invalid_argument);
    QStringList noTime{"17", "Dec", "2019"};
    EXPECT_THROW(GetExpiryTime(noTime), std::out_of_range);
}

} // namespace
} // namespace hn
