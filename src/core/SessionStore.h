#pragma once
// The bookmaker session that several screens show: the sign-in token, which decides between the
// sign-in and account buttons, and the balance that the slip, the account panel and the top bar show.
// Both are kept in the shared state's session fields and written only through this store: the token
// by the bookmaker client's sign-in and by the local sign-out, the balance by the bookmaker client
// once a balance reply has been read. Every screen showing them hears of each change once.
#include <QObject>
#include <QString>

namespace hn {

struct BookmakerSession;

class SessionStore : public QObject {
    Q_OBJECT

  public:
    explicit SessionStore(BookmakerSession& session, QObject* parent = nullptr)
        : QObject(parent), m_session(session) {}

    // The amount and currency of a balance reply that has been read.
    void setBalance(const QString& amount, const QString& currencyCode);
    // A sign-in's tokens.
    void signIn(const QString& token, const QString& signature, const QString& username);
    // A sign-out: no session, no balance and no currency.
    void signOut();

  signals:
    void balanceChanged();
    // Signed in or out: `Token` became set or null.
    void tokenChanged();

  private:
    BookmakerSession& m_session;
};

} // namespace hn
