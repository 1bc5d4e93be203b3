#pragma once
// Keeps the keyboard focus on a turn: a field focused in the root that goes out of sight hands its
// focus, with its cursor, to the field of the same name in the root that comes into sight. Roots and
// the screens in them are built when first shown, and a screen built by a turn may come into sight
// a frame or two later: the hand-over then waits for the twin to show. The fields on both sides
// are held quiet while the focus moves, so the turn commits nothing: their owners hear neither an
// edit, nor a return, nor the focus lost or gained. Only the inner editors see the change, so the
// look of a focused field stays true in both roots.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <memory>

class QQuickWindow;
class QSignalBlocker;

namespace hn {

class FocusHandOver : public QObject {
    Q_OBJECT
  public:
    explicit FocusHandOver(QQuickWindow* window, QObject* parent = nullptr);
    ~FocusHandOver() override;

    // Around a change of the window's size: `prepare` notes the focused field and quiets it, `finish`
    // gives its focus to the twin field when the orientation turned.
    void prepare();
    void finish(bool turned, bool landscape);

    // The item named `name` among the visible descendants of `root`, or null.
    static QQuickItem* findShown(QQuickItem* root, const QString& name);
    // The nearest named item at or above `item`, below `root`; null when there is none.
    static QQuickItem* namedOwner(QQuickItem* item, QQuickItem* root);

  private:
    QQuickItem* root(bool landscape);
    // Focuses the waiting hand-over's twin when it shows; true once done.
    bool handOver();
    void frame();
    void focusMoved();
    void drop();

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_roots[2];
    QPointer<QQuickItem> m_editor;
    QPointer<QQuickItem> m_field;
    std::unique_ptr<QSignalBlocker> m_quietField;
    bool m_turning = false;

    // The hand-over under way: the field's name, its cursor and the root that should show it.
    QString m_name;
    QVariant m_cursor;
    bool m_landscape = false;
    int m_framesLeft = 0;
};

} // namespace hn
