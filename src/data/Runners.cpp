#include "data/Runners.h"

#include "platform/Log.h"
#include "platform/xml/Xml.h"

namespace hn {

std::optional<std::vector<Runners>> Runners::FromPriceFeed(const QString& xml) {
    xml::Parsed doc = xml::parse(xml);
    if (!doc.ok()) return std::nullopt;
    xml::Node market = doc.document.selectFirst("oxip/response/event/market");
    const bool active =
        !market || market.qattribute("status").value_or(QString()).trimmed() != QLatin1String("S");
    std::vector<Runners> out;
    for (const xml::Node& outcome : doc.document.select("oxip/response/event/market/outcome")) {
        Runners record;
        // An id that is no whole number would join no runner, or the wrong one: the feed is bad.
        bool whole = false;
        record.id = outcome.qattribute("id").value_or(QString()).trimmed().toInt(&whole);
        if (!whole) return std::nullopt;
        record.odds = active ? outcome.qattribute("odds").value_or(QString()) : QStringLiteral("-");
        record.status = outcome.qattribute("status").value_or(QString());
        out.push_back(std::move(record));
    }
    return out;
}

QString Runners::OddsValue(const std::vector<Runners>& prices, const QString& bmOutcomeId) {
    QString result = QStringLiteral("-");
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
