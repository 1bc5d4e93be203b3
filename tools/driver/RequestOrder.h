#pragma once
// Whether the sandbox saw one kind of request before another, and what it saw when it did not.
#include <QList>
#include <QString>

namespace driver {

struct SeenRequest {
    QString method;
    QString target; // the address as sent: path and query
    qint64 ms = 0;  // when it came in, since the sandbox started
};

// Empty when the first request whose address has `first` came in before the first whose address has
// `then`. Otherwise what stood in the way (one of the two never came, or `then` came first or in the
// same request), followed by every request in the order the sandbox saw them, the two marked.
QString orderFault(const QList<SeenRequest>& seen, const QString& first, const QString& then);

} // namespace driver
