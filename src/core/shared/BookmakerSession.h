#pragma once
// The bookmaker session and the saved credentials. Signed in means `Token()` is not null. The token,
// its signature, the user name and the balance are written only through SessionStore; the token can be
// written nowhere else.
#include <QDateTime>
#include <QString>

namespace hn {

class SessionStore;

struct BookmakerSession {
    const QString& Token() const { return m_token; }
    QString Token_Signature;
    QString Username;
    QString CustomerSessionToken;
    QString CustomerSessionSignature;
    QString ApplicationSessionToken;
    QString CustomerId;
    // Last session renewal; the session counts as expired 9 minutes after it.
    QDateTime LoginTime;
    // Incremented before each bookmaker request.
    int Message_ID = 0;
    // Balance of the last balance reply.
    QString amount;
    QString currencyCode;
    QString ZelkoBalanceAmount;
    // The text "null" means nothing saved.
    QString ZelkoSavedUserName = QStringLiteral("null");
    QString ZelkoSavedPassword = QStringLiteral("null");
    bool IsZelkoUserNameSavedSelected = true;
    bool IsZelkoPassSavedSelected = true;

    bool signedIn() const { return !m_token.isNull(); }
    bool hasSavedCredentials() const {
        return ZelkoSavedUserName != QLatin1String("null") && ZelkoSavedPassword != QLatin1String("null");
    }

  private:
    friend class SessionStore;
    QString m_token;
};

} // namespace hn
