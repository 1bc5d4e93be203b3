/*
 * Drains due events before the deferred deletions, so that objects released during handling go
 * too.
 */
#include "EventPump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace driver {

void runEvents(int maxMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, maxMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace driver
