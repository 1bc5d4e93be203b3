#include "core/SessionStore.h"

#include "core/shared/BookmakerSession.h"

namespace hn {

void SessionStore::setBalance(const QString& amount, const QString& currencyCode) {
    const bool moved = amount != m_session.amount || currencyCode != m_session.currencyCode;
    m_session.amount = amount;
    m_session.ZelkoBalanceAmount = amount;
    m_session.currencyCode = currencyCode;
    if (moved) emit balanceChanged();
}

void SessionStore::clearBalance() {
    const bool moved = !m_session.amount.isNull() || !m_session.currencyCode.isNull();
    m_session.amount = QString();
    m_session.currencyCode = QString();
    if (moved) emit balanceChanged();
}

} // namespace hn
