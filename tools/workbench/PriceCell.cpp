/*
 * Passes QML calls on to the wrapped price cell and emits one shared signal after each forwarded
 * change, so bindings to price, held and bestPrice are all read again together.
 */
#include "PriceCell.h"

namespace hn::workbench {

QString PriceCell::held() const {
    if (m_cell.CourseName().isEmpty() && m_cell.BmRaceId().isEmpty() && m_cell.BmOutcomeId().isEmpty())
        return QStringLiteral("No selection held");
    return m_cell.CourseName() + QStringLiteral(" · race ") + m_cell.BmRaceId() +
           QStringLiteral(" · outcome ") + m_cell.BmOutcomeId();
}

void PriceCell::setBestPrice(bool on) {
    // An unchanged value returns before the signal, so a binding that writes back settles.
    if (on == bestPrice()) return;
    m_cell.SetBestPriceGuranteed(on);
    emit changed();
}

void PriceCell::startLazyLoading(const QString& course, const QString& bmRaceId, const QString& bmOutcomeId) {
    m_cell.StartLazyLoading(course, bmRaceId, bmOutcomeId);
    emit changed();
}

void PriceCell::finalizeOddsValue(const QString& odds) {
    m_cell.FinalizeOddsValue(odds);
    emit changed();
}

} // namespace hn::workbench
