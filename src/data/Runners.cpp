/*
 * Looks up an outcome's price text in a price list, and writes such a list to the log.
 */
#include "data/Runners.h"

#include "platform/Log.h"

namespace hn {

QString Runners::OddsValue(const std::vector<Runners>& prices, const QString& bmOutcomeId) {
    QString result = QStringLiteral("-");
    // Runs to the end without a break, so a later suspended record turns an earlier price back
    // into "-".
    for (const Runners& record : prices)
        if (QString::number(record.id) == bmOutcomeId)
            result = record.status == QLatin1String("S") ? QStringLiteral("-") : record.odds;
    return result;
}

void Runners::printRunners(const std::vector<Runners>& runners) {
    for (const Runners& record : runners) {
        Log::info(QStringLiteral("id - ") + QString::number(record.id));
        Log::info(QStringLiteral("odds - ") + record.odds);
        Log::info(QStringLiteral("============="));
    }
}

} // namespace hn
