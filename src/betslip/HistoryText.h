#pragma once
// The bet history's words and dates: the seven-day window from the server time, and the row and
// detail lines of one bet read from the bookmaker's detail reply.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace hn::betslip {

struct HistoryWindow {
    QString from, to; // yyyy-MM-dd+HH:mm:ss, seconds 00
    QString days;     // "7"
};
// From the messages feed's "currentTimestamp" ("17 Dec 2026 16:05"): to = that minute plus one,
// from = to minus 168 hours. Nothing when the text is not of that form.
std::optional<HistoryWindow> historyWindow(const QString& serverTime);

// One collapsed row of the list.
struct HistoryRow {
    QString betId;
    bool single = true;
    QString horseName;     // singles only
    QString amountAndKind; // "£5.00 - each-way"
    QString status;        // "Pending", "Lost", "Void" or "Win £12.50"
    QColor statusColor;
};
// Nothing when the reply lacks the bet's stake or type.
std::optional<HistoryRow> historyRow(const QString& betId, const QByteArray& detail);

// One line of an expanded row; a horse line is drawn in the bolder style.
struct DetailLine {
    QString text;
    bool horseLine = false;
};
std::vector<DetailLine> detailLines(const QByteArray& detail);

// "2026-12-17 14:30:00" to "17/12/2026".
QString raceStartDate(const QString& text);
// "2026-12-17 14:05:33" to "02:05:33pm, 17/12/2026"; the text itself when it is not of that form.
QString placedDateTime(const QString& text);

} // namespace hn::betslip
