#include "app/FirstFrameNotice.h"

#include "app/AppShell.h"
#include "platform/Activity.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace hn {

FirstFrameNotice::FirstFrameNotice(QQuickWindow* window, AppShell* shell, const Activity& activity)
    : QObject(shell), m_shell(shell), m_activity(activity) {
    // Swapped on the render thread.
    m_swapped = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] { QCoreApplication::postEvent(this, new QEvent(kSwapped), Qt::LowEventPriority); },
        Qt::DirectConnection);
}

bool FirstFrameNotice::event(QEvent* event) {
    if (event->type() == kSwapped) {
        // Later frames may have posted theirs before the first was read.
        if (!m_swapped) return true;
        disconnect(m_swapped);
        m_swapped = {};
    } else if (event->type() != kPassEnded) {
        return QObject::event(event);
    } else if (m_activity.changes() == m_changes || m_passes >= kPassLimit) {
        // The frame held this thread while answers came in, and their handling (the probe's sends
        // the race list's request) was queued behind this notice, each step queueing the next. A
        // pass of the queue that began and ended no work is the last of them; it has also run what
        // the step before it queued in passing, such as the network layer's start of a request that
        // step sent. The screens are made now, while those requests travel.
        m_shell->setFirstFrameDrawn();
        return true;
    }
    // Posted last in the next pass, behind what this one queues.
    m_changes = m_activity.changes();
    ++m_passes;
    QCoreApplication::postEvent(this, new QEvent(kPassEnded), Qt::LowEventPriority);
    return true;
}

} // namespace hn
