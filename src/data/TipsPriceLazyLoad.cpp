/*
 * Holds a tip's selection and the price text shown for it, which arrives separately through
 * `FinalizeOddsValue`.
 */
#include "data/TipsPriceLazyLoad.h"

#include <QRegularExpression>

namespace hn {

void TipsPriceLazyLoad::StartLazyLoading(const QString& _courseName, const QString& _bmRaceId,
                                         const QString& _bmOutcomeId) {
    courseName_ = _courseName;
    bmRaceId_ = _bmRaceId;
    bmOutcomeId_ = _bmOutcomeId;
}

void TipsPriceLazyLoad::FinalizeOddsValue(const QString& _oddsValue) {
    oddsText_ = _oddsValue.isEmpty() ? QStringLiteral("-") : _oddsValue;
}

QString TipsPriceLazyLoad::RemoveDigits(const QString& key) {
    static const QRegularExpression digits(QStringLiteral("\\d"));
    // `remove` edits in place, hence the copy; "R2D2" gives "RD".
    return QString(key).remove(digits);
}

} // namespace hn
