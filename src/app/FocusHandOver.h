#pragma once
// Keeps the keyboard focus on a turn: a field focused in the root that goes out of sight hands its
// focus, with its cursor, to the field of the same name in the root that comes into sight. The old
// field's signals are held back while it loses focus, so the turn commits nothing.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <memory>

class QQuickWindow;
class QSignalBlocker;

namespace hn {

class FocusHandOver {
  public:
    explicit FocusHandOver(QQuickWindow* window);
    ~FocusHandOver();

    // Around a change of the window's size: `prepare` notes the focused field and quiets it, `finish`
    // gives its focus to the twin field when the orientation turned.
    void prepare();
    void finish(bool turned, bool landscape);

    // The item named `name` among the visible descendants of `root`, or null.
    static QQuickItem* findShown(QQuickItem* root, const QString& name);

  private:
    QQuickItem* root(const char* name) const;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_editor;
    QPointer<QQuickItem> m_field;
    std::unique_ptr<QSignalBlocker> m_quietEditor, m_quietField;
};

} // namespace hn
