#pragma once
// The usage ping: one fire-and-forget GET that tells the product web site a price was tapped or a
// bet placed. Nothing waits for it and its reply and failures are ignored.
#include "platform/Task.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace hn {

class AppContext;

class UsagePing {
  public:
    explicit UsagePing(AppContext* context) : m_context(context) {}

    struct Query {
        QString version, udid, page, eventId, horseId, odds, stake;
        bool nonBetting = true;
        bool signedIn = false;
        QDateTime at;
    };
    // The ping's address: the product root, "app/heart-beat.php" and the query in its fixed order.
    static QByteArray BuildUrl(const QString& productRoot, const Query& query);

    Task<void> SendFireAndForgetRequest(QString page, QString eventId, QString horseId, QString odds,
                                        QString _stake);
    // Starts a ping on this object's own scope; it lives until its request ends.
    void Send(const QString& page, const QString& eventId, const QString& horseId, const QString& odds,
              const QString& stake = {});

  private:
    AppContext* m_context;
    TaskScope m_tasks;
};

} // namespace hn
