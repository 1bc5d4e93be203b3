/*
 * Turns the server's clock text into the window the bet history asks for, and one bet's XML reply
 * into a list row or its expanded lines. historyRow and detailLines each parse the reply afresh
 * and share no state, so they can be called in either order. Both reach the bet at response/bet
 * and pass its leg type code through legKind with their own wording. The date helpers hand back
 * text they cannot read, so a line still shows something.
 */
#include "betslip/HistoryText.h"

#include "platform/format/Format.h"
#include "platform/xml/Xml.h"

#include <QDateTime>

namespace hn::betslip {

namespace fmt = hoofnote::format;

namespace {

// A missing node and a missing attribute both come out as empty text, so the result of a
// selectFirst can be passed in untested.
QString attr(const xml::Node& node, std::string_view name) {
    return node ? node.qattribute(name).value_or(QString()) : QString();
}

// Any code other than W or E, the empty one included, takes the place wording. For E, the row
// shows "each-way" and the detail line " (Each-Way)".
QString legKind(const QString& code, const char* win, const char* eachWay, const char* place) {
    if (code == QLatin1String("W")) return QLatin1String(win);
    if (code == QLatin1String("E")) return QLatin1String(eachWay);
    return QLatin1String(place);
}

QString price(const xml::Node& node) {
    return attr(node, "priceNum") + QLatin1Char('/') + attr(node, "priceDen");
}

QString eventLine(const xml::Node& event) {
    return attr(event, "name") + QLatin1Char(' ') + raceStartDate(attr(event, "startTime"));
}

} // namespace

// The fields are taken by position: day, month, year, clock. Anything after the fourth is ignored.
std::optional<HistoryWindow> historyWindow(const QString& serverTime) {
    const QStringList parts = serverTime.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 4) return std::nullopt;
    const auto day = fmt::parseInt(parts[0].toStdString());
    // A month that is no abbreviation is tried as a number, so "17 12 2026 16:05" reads like "17
    // Dec 2026 16:05".
    std::optional<int> month = fmt::monthFromAbbreviation(parts[1].toStdString());
    if (!month) month = fmt::parseInt(parts[1].toStdString());
    const auto year = fmt::parseInt(parts[2].toStdString());
    // Seconds after a second colon are ignored: "16:05:42" counts as 16:05.
    const QStringList clock = parts[3].split(QLatin1Char(':'));
    if (clock.size() < 2) return std::nullopt;
    const auto hour = fmt::parseInt(clock[0].toStdString());
    const auto minute = fmt::parseInt(clock[1].toStdString());
    // The empty checks must come first, since the range checks after them read the values.
    if (!day || !month || !year || !hour || !minute || !fmt::isValidDate(*year, *month, *day) || *hour < 0 ||
        *hour > 23 || *minute < 0 || *minute > 59)
        return std::nullopt;

    // UTC has no clock changes, so 168 hours are exactly seven calendar days. For 17 Dec 2026
    // 16:05 the window runs from 2026-12-10+16:06:00 to 2026-12-17+16:06:00. The extra minute
    // keeps in a bet placed at 16:05:42, as the seconds were dropped.
    const QDateTime server(QDate(*year, *month, *day), QTime(*hour, *minute), Qt::UTC);
    const QDateTime to = server.addSecs(60);
    const QDateTime from = to.addSecs(-168 * 3600);
    const QString pattern = QStringLiteral("yyyy-MM-dd+HH:mm:ss");
    return HistoryWindow{from.toString(pattern), to.toString(pattern), QString::number(from.daysTo(to))};
}

std::optional<HistoryRow> historyRow(const QString& betId, const QByteArray& detail) {
    const xml::Parsed parsed = xml::parse(detail);
    const xml::Node bet = parsed.document.selectFirst("response/bet");
    // Without a bet both nodes stay empty, so the one test below covers a missing bet, stake or
    // type.
    const xml::Node stake = bet ? bet.child("stake") : xml::Node();
    const xml::Node type = bet ? bet.child("betType") : xml::Node();
    if (!stake || !type) return std::nullopt;

    HistoryRow row;
    row.betId = betId;
    const QString typeName = attr(type, "name");
    row.single = typeName == QLatin1String("Single");
    QString kind = typeName;
    // Only the exact type name "Single" gets a horse name and a leg wording. Any other bet keeps
    // its type name, as in "£4.00 - Double".
    if (row.single) {
        row.horseName = attr(bet.selectFirst("leg/part/outcome"), "name");
        kind = legKind(attr(bet.selectFirst("leg/legType"), "code"), "win", "each-way", "place");
    }
    row.amountAndKind = QStringLiteral("£") + stake.qtext() + QStringLiteral(" - ") + kind;

    const xml::Node winnings = bet.child("winnings");
    // The order decides: status X gives Void even when winnings are present, and absent winnings
    // mean the bet is still open. Lost is a comparison of text, not of numbers, so it needs
    // exactly "0.00".
    if (attr(bet, "status") == QLatin1String("X")) {
        row.status = QStringLiteral("Void");
        row.statusColor = QColor(102, 165, 24);
    } else if (!winnings) {
        row.status = QStringLiteral("Pending");
        row.statusColor = QColor(51, 51, 51);
    } else if (winnings.qtext() == QLatin1String("0.00")) {
        row.status = QStringLiteral("Lost");
        row.statusColor = QColor(254, 32, 32);
    } else {
        row.status = QStringLiteral("Win £") + winnings.qtext();
        row.statusColor = QColor(102, 165, 24);
    }
    return row;
}

std::vector<DetailLine> detailLines(const QByteArray& detail) {
    const xml::Parsed parsed = xml::parse(detail);
    const xml::Node bet = parsed.document.selectFirst("response/bet");
    if (!bet) return {};
    const xml::Node winnings = bet.child("winnings");
    // These three texts are built up front because both branches below use them, at different
    // places in the list.
    const QString placed = QStringLiteral("Bet placed: ") + placedDateTime(attr(bet, "date"));
    const QString stake = QStringLiteral("Total stake: £") + bet.child("stake").qtext();
    const QString receipt = QStringLiteral("Bet receipt no.: ") + attr(bet, "receipt");
    std::vector<DetailLine> lines;

    const QString typeName = attr(bet.child("betType"), "name");
    if (typeName == QLatin1String("Single")) {
        // A line given only its text keeps horseLine false and is drawn in the plain style.
        lines.push_back({eventLine(bet.selectFirst("leg/part/outcome/event"))});
        lines.push_back(
            {QStringLiteral("Bet type: ") + typeName +
             legKind(attr(bet.selectFirst("leg/legType"), "code"), " (Win)", " (Each-Way)", " (Place)")});
        lines.push_back({QStringLiteral("Price: ") + price(bet.selectFirst("leg/part/price"))});
        lines.push_back({placed});
        lines.push_back({stake});
    } else {
        // Outcome, price and event are paired by index, as the bookmaker lists them.
        const auto outcomes = bet.select("leg/part/outcome");
        const auto prices = bet.select("leg/part/price");
        const auto events = bet.select("leg/part/outcome/event");
        const std::size_t legs = bet.children("leg").size();
        // The number of legs drives the loop, and each leg adds two lines, "name@7/2" and then its
        // event. A list that runs out early gives empty text instead of a read past its end.
        for (std::size_t i = 0; i < legs; ++i) {
            const QString name = i < outcomes.size() ? attr(outcomes[i], "name") : QString();
            const QString legPrice = i < prices.size() ? price(prices[i]) : QString();
            lines.push_back({name + QLatin1Char('@') + legPrice, true});
            lines.push_back({i < events.size() ? eventLine(events[i]) : QString()});
        }
        lines.push_back({placed});
        lines.push_back({QStringLiteral("Number of lines: ") + attr(bet, "numLines")});
        if (winnings) lines.push_back({QStringLiteral("Number of win lines: ") + attr(bet, "numLinesWin")});
        lines.push_back({stake});
    }
    // Winnings share the bolder style of the horse lines, though they name no horse.
    if (winnings) lines.push_back({QStringLiteral("Winnings: £") + winnings.qtext(), true});
    lines.push_back({receipt});
    return lines;
}

QString raceStartDate(const QString& text) {
    // Only the part before the first space is used. It needs three pieces between dashes, and
    // whether they are digits is not checked.
    const QStringList date = text.section(QLatin1Char(' '), 0, 0).split(QLatin1Char('-'));
    if (date.size() != 3) return text;
    return date[2] + QLatin1Char('/') + date[1] + QLatin1Char('/') + date[0];
}

QString placedDateTime(const QString& text) {
    const std::optional<fmt::DateTime> value = fmt::parseDateTime(text.toStdString(), "yyyy-MM-dd HH:mm:ss");
    if (!value) return text;
    // Hours 0 and 12 both show as 12, and 13 shows as 01; am or pm comes from the 24-hour value.
    const int hour12 = value->hour % 12 == 0 ? 12 : value->hour % 12;
    return QStringLiteral("%1:%2:%3%4, %5/%6/%7")
        .arg(hour12, 2, 10, QLatin1Char('0'))
        .arg(value->minute, 2, 10, QLatin1Char('0'))
        .arg(value->second, 2, 10, QLatin1Char('0'))
        .arg(value->hour < 12 ? QStringLiteral("am") : QStringLiteral("pm"))
        .arg(value->day, 2, 10, QLatin1Char('0'))
        .arg(value->month, 2, 10, QLatin1Char('0'))
        .arg(value->year, 4, 10, QLatin1Char('0'));
}

} // namespace hn::betslip
