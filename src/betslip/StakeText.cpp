/*
 * Reads a typed stake into a number and writes amounts back as text. Commas are checked and
 * removed here, before the platform's parser sees the text; the writers add none.
 */
#include "betslip/StakeText.h"

#include "platform/format/Format.h"

#include <QStringList>
#include <cmath>

namespace hn::betslip {

namespace {

// True when the commas of `whole` (the digits before any point or exponent, sign removed) group it
// in threes: one to three leading digits, then groups of exactly three.
bool groupsInThrees(const QString& whole) {
    // "1,250" splits into "1" and "250" and passes; ",250" fails on its empty first group and
    // "2,50" on its short second one.
    const QStringList groups = whole.split(QLatin1Char(','));
    if (groups.size() == 1) return true;
    if (groups.first().isEmpty() || groups.first().size() > 3) return false;
    for (qsizetype i = 1; i < groups.size(); ++i)
        if (groups[i].size() != 3) return false;
    return true;
}

} // namespace

std::optional<double> parseStake(const QString& text) {
    QString value = text.trimmed();
    if (value.isEmpty()) return std::nullopt;
    if (value.contains(QLatin1Char(','))) {
        // The sign is skipped so that it does not count towards the first group's three digits.
        qsizetype start = (value.front() == QLatin1Char('+') || value.front() == QLatin1Char('-')) ? 1 : 0;
        qsizetype end = start;
        while (end < value.size() && (value[end].isDigit() || value[end] == QLatin1Char(',')))
            ++end;
        const QString whole = value.mid(start, end - start);
        // A comma beyond the whole part, as in "1.5,000", is refused too. Once removed, the commas
        // could no longer be checked.
        if (value.indexOf(QLatin1Char(','), end) >= 0 || !groupsInThrees(whole)) return std::nullopt;
        value.remove(QLatin1Char(','));
    }
    const std::optional<double> parsed = hoofnote::format::parseDouble(value.toStdString());
    // Infinity and NaN are turned away, so callers get only finite numbers.
    if (!parsed || !std::isfinite(*parsed)) return std::nullopt;
    return parsed;
}

QString amountText(double amount) {
    return QString::fromStdString(hoofnote::format::fixedHalfAway(amount, 2));
}

QString money(double amount) {
    return QStringLiteral("£") + amountText(amount);
}

QString stakeFieldText(double stake) {
    return QString::fromStdString(hoofnote::format::general15(stake));
}

} // namespace hn::betslip
