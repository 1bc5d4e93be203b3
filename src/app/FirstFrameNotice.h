#pragma once
// Tells the shell of the window's first frame, on the main thread and after the work queued there,
// whether before the frame or while it is put up, and after the handling that this work queues in
// turn: the start's answers and the requests they send never wait behind what waits for the frame.
#include <QEvent>
#include <QObject>

#include <cstdint>

class QQuickWindow;

namespace hn {

class Activity;
class AppShell;

class FirstFrameNotice : public QObject {
  public:
    // Owned by the shell; `activity` outlives it.
    FirstFrameNotice(QQuickWindow* window, AppShell* shell, const Activity& activity);

    bool event(QEvent* event) override;

  private:
    static constexpr QEvent::Type kSwapped = QEvent::User;
    static constexpr QEvent::Type kPassEnded = QEvent::Type(QEvent::User + 1);
    // Passes after the frame past which the screens are made even if the work keeps changing.
    static constexpr int kPassLimit = 16;

    AppShell* m_shell;
    const Activity& m_activity;
    QMetaObject::Connection m_swapped;
    std::uint64_t m_changes = 0;
    int m_passes = 0;
};

} // namespace hn
