/*
 * Writes the session fields of the BookmakerSession it was given by reference, so a reader of that
 * object sees the new values at once. Each method decides whether something changed before it
 * writes and emits after the last write, so a slot that reads the session finds the new values
 * together.
 */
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

void SessionStore::signIn(const QString& token, const QString& signature, const QString& username) {
    // Only the token counts as a change: a new signature or username under the same token is
    // stored without a signal.
    const bool moved = token != m_session.m_token;
    m_session.m_token = token;
    m_session.Token_Signature = signature;
    m_session.Username = username;
    if (moved) emit tokenChanged();
}

void SessionStore::signOut() {
    // Taken before the clearing below, which would make these tests false; signing out twice
    // therefore signals nothing the second time.
    const bool balanceMoved = !m_session.amount.isNull() || !m_session.currencyCode.isNull();
    const bool tokenMoved = !m_session.m_token.isNull();
    m_session.amount = QString();
    m_session.currencyCode = QString();
    for (QString* text : {&m_session.m_token, &m_session.Token_Signature, &m_session.Username,
                          &m_session.CustomerSessionToken, &m_session.CustomerSessionSignature,
                          &m_session.ApplicationSessionToken, &m_session.CustomerId})
        *text = QString();
    if (balanceMoved) emit balanceChanged();
    if (tokenMoved) emit tokenChanged();
}

} // namespace hn
