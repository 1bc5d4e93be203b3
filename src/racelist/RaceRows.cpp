/*
 * Gives race-list rows their identity key and turns tip texts into short badges for the tip and
 * result lines.
 */
#include "racelist/RaceRows.h"

namespace hn {

QString RaceListItem::key() const {
    if (type == Type::Section) return QStringLiteral("course:") + course;
    // A race without an id is keyed by its position, so that key can name another race once the
    // rows shift; the prefixes keep courses and races apart.
    return race.raceId.isEmpty() ? QStringLiteral("row:%1").arg(race.index)
                                 : QStringLiteral("race:") + race.raceId;
}

QString tipBadge(const QString& tip) {
    if (tip.contains(QLatin1String("Selection"))) return QStringLiteral("S");
    if (tip.contains(QLatin1String("Alternative"))) return QStringLiteral("A");
    return QStringLiteral("EW");
}

Badge resultBadge(const QString& tip) {
    const QString t = tip.trimmed();
    if (t.contains(QLatin1String("Selection"))) return {QStringLiteral("S"), QColor(103, 165, 25)};
    if (t.contains(QLatin1String("Alternative"))) return {QStringLiteral("A"), QColor(52, 172, 183)};
    if (t.contains(QLatin1String("Each-way"))) return {QStringLiteral("EW"), QColor(254, 32, 32)};
    return {};
}

} // namespace hn
