#include "app/FocusHandOver.h"

#include <QQuickWindow>
#include <QSignalBlocker>

namespace hn {
namespace {

// A twin that has not shown within about a second of frames is not coming (its screen has closed).
constexpr int kWaitFrames = 60;

} // namespace

FocusHandOver::FocusHandOver(QQuickWindow* window, QObject* parent) : QObject(parent), m_window(window) {
    if (!m_window) return;
    connect(m_window, &QQuickWindow::afterAnimating, this, &FocusHandOver::frame);
    connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &FocusHandOver::focusMoved);
}

FocusHandOver::~FocusHandOver() = default;

QQuickItem* FocusHandOver::root(bool landscape) {
    QPointer<QQuickItem>& root = m_roots[landscape ? 1 : 0];
    if (!root && m_window)
        root = m_window->findChild<QQuickItem*>(QLatin1String(landscape ? "LGui" : "PGui"));
    return root;
}

QQuickItem* FocusHandOver::findShown(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) return child;
        if (QQuickItem* found = findShown(child, name)) return found;
    }
    return nullptr;
}

QQuickItem* FocusHandOver::namedOwner(QQuickItem* item, QQuickItem* root) {
    while (item && item != root && item->objectName().isEmpty())
        item = item->parentItem();
    return item == root ? nullptr : item;
}

void FocusHandOver::prepare() {
    m_turning = true;
    m_editor = nullptr;
    m_field = nullptr;
    if (!m_window) return;
    QQuickItem* editor = m_window->activeFocusItem();
    if (!editor) return;
    for (const bool landscape : {false, true}) {
        QQuickItem* shown = root(landscape);
        if (!shown || !shown->isVisible() || !shown->isAncestorOf(editor)) continue;
        // The focused item may be the inner editor of a named field: the field is its nearest named owner.
        if (QQuickItem* field = namedOwner(editor, shown)) {
            m_editor = editor;
            m_field = field;
            m_quietField = std::make_unique<QSignalBlocker>(field);
        }
    }
}

void FocusHandOver::finish(bool turned, bool landscape) {
    if (turned && m_field) {
        m_name = m_field->objectName();
        m_cursor = m_editor ? m_editor->property("cursorPosition") : QVariant();
        m_framesLeft = kWaitFrames;
    }
    if (turned && !m_name.isEmpty()) {
        m_landscape = landscape;
        handOver();
    }
    m_quietField.reset();
    m_editor = nullptr;
    m_field = nullptr;
    m_turning = false;
}

bool FocusHandOver::handOver() {
    QQuickItem* shown = root(m_landscape);
    if (!m_window || !shown || !shown->isVisible()) return false;
    QQuickItem* now = m_window->activeFocusItem();
    QQuickItem* target = nullptr;
    // A field may take the focus itself, from what its presenter keeps, before it shows.
    if (now && shown->isAncestorOf(now))
        if (QQuickItem* owner = namedOwner(now, shown); owner && owner->objectName() == m_name)
            target = owner;
    if (!target) target = findShown(shown, m_name);
    if (!target) return false;
    if (target != now && !target->isAncestorOf(now)) {
        const QSignalBlocker quiet(target);
        // A field of the kit focuses its inner editor itself.
        if (target->metaObject()->indexOfMethod("focusField()") >= 0)
            QMetaObject::invokeMethod(target, "focusField");
        else
            target->forceActiveFocus(Qt::OtherFocusReason);
    }
    QQuickItem* editor = m_window->activeFocusItem();
    if (m_cursor.isValid() && editor && editor->property("cursorPosition").isValid())
        editor->setProperty("cursorPosition", m_cursor);
    drop();
    return true;
}

void FocusHandOver::frame() {
    if (m_name.isEmpty() || m_turning || handOver()) return;
    if (--m_framesLeft <= 0) drop();
}

// While a hand-over waits, the focus that the twin takes by itself completes it; any other item
// taking the focus ends it.
void FocusHandOver::focusMoved() {
    if (m_name.isEmpty() || m_turning || !m_window) return;
    QQuickItem* now = m_window->activeFocusItem();
    if (!now || now == m_window->contentItem()) return;
    QQuickItem* shown = root(m_landscape);
    QQuickItem* owner = shown && shown->isAncestorOf(now) ? namedOwner(now, shown) : nullptr;
    if (owner && owner->objectName() == m_name)
        handOver();
    else
        drop();
}

void FocusHandOver::drop() {
    m_name.clear();
    m_cursor = QVariant();
    m_framesLeft = 0;
}

} // namespace hn
