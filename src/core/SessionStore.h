#pragma once
// The bookmaker balance that the slip, the account panel and the top bar all show. It is kept in the
// shared state's session fields and written only through setBalance, once a balance reply has been
// read, so that every screen showing it hears of each change once.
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
    // A sign-out: no balance and no currency.
    void clearBalance();

  signals:
    void balanceChanged();

  private:
    BookmakerSession& m_session;
};

} // namespace hn
