#pragma once
// Tells the shell of the window's first frame, on the main thread and after the work queued there,
// whether before the frame or while it is put up, and after the handling that this work queues in
// turn: the start's answers and the requests they send never wait behind what waits for the frame.
#include <QEvent>
#include <QObject>

class QQuickWindow;

namespace hn {

class AppShell;

class FirstFrameNotice : public QObject {
  public:
    // Owned by the shell.
    FirstFrameNotice(QQuickWindow* window, AppShell* shell);

    bool event(QEvent* event) override;

  private:
    static constexpr QEvent::Type kSwapped = QEvent::User;
    static constexpr QEvent::Type kAnswersHandled = QEvent::Type(QEvent::User + 1);

    AppShell* m_shell;
    QMetaObject::Connection m_swapped;
    int m_passesLeft = 0;
};

} // namespace hn
