#include "app/FirstFrameNotice.h"

#include "app/AppShell.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace hn {

FirstFrameNotice::FirstFrameNotice(QQuickWindow* window, AppShell* shell) : QObject(shell), m_shell(shell) {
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
        // The frame holds this thread while answers come in, and their handling (the probe's sends
        // the race list's request) is queued behind this notice; the network layer then starts a
        // request it is given from a call queued in turn. The screens are made two passes later,
        // after both, so that the list's request travels while they are made.
        m_passesLeft = 2;
    } else if (event->type() != kAnswersHandled) {
        return QObject::event(event);
    }
    if (m_passesLeft-- > 0) {
        QCoreApplication::postEvent(this, new QEvent(kAnswersHandled), Qt::LowEventPriority);
        return true;
    }
    m_shell->setFirstFrameDrawn();
    return true;
}

} // namespace hn
