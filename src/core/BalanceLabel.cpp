/*
 * Turns a balance text into money text, and leaves the label alone when the text is null, repeated
 * or not a finite number.
 */
#include "core/BalanceLabel.h"

#include "platform/format/Format.h"

#include <cmath>

namespace hn {

QString moneyText(double amount) {
    return QStringLiteral("£") + QString::fromStdString(hoofnote::format::fixedHalfAway(amount, 2));
}

const QString& BalanceLabel::show(const QString& amount) {
    if (amount.isNull()) return m_text;
    const QString trimmed = amount.trimmed();
    if (trimmed == m_previous) return m_text;
    const std::optional<double> value = hoofnote::format::parseDouble(trimmed.toStdString());
    if (!value || !std::isfinite(*value)) return m_text;
    m_text = moneyText(*value);
    // Remembered only after a good parse: " 12.5 " shows "£12.50", and a following "12.5" returns
    // early.
    m_previous = trimmed;
    return m_text;
}

} // namespace hn
