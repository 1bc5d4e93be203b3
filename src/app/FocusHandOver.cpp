#include "app/FocusHandOver.h"

#include <QQuickWindow>
#include <QSignalBlocker>
#include <QVariant>

namespace hn {

FocusHandOver::FocusHandOver(QQuickWindow* window) : m_window(window) {}

FocusHandOver::~FocusHandOver() = default;

QQuickItem* FocusHandOver::root(const char* name) const {
    return m_window ? m_window->contentItem()->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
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

void FocusHandOver::prepare() {
    m_editor = nullptr;
    m_field = nullptr;
    if (!m_window) return;
    QQuickItem* editor = m_window->activeFocusItem();
    QQuickItem* shown = nullptr;
    for (const char* name : {"LGui", "PGui"})
        if (QQuickItem* r = root(name); r && r->isVisible() && editor && r->isAncestorOf(editor)) shown = r;
    if (!shown) return;
    // The focused item may be the inner editor of a named field: the field is its nearest named owner.
    QQuickItem* field = editor;
    while (field && field != shown && field->objectName().isEmpty())
        field = field->parentItem();
    if (!field || field == shown) return;
    m_editor = editor;
    m_field = field;
    m_quietEditor = std::make_unique<QSignalBlocker>(editor);
    m_quietField = std::make_unique<QSignalBlocker>(field);
}

void FocusHandOver::finish(bool turned, bool landscape) {
    QPointer<QQuickItem> editor = m_editor, field = m_field;
    const QVariant cursor = editor ? editor->property("cursorPosition") : QVariant();
    if (turned && field && m_window) {
        if (QQuickItem* target = findShown(root(landscape ? "LGui" : "PGui"), field->objectName())) {
            if (!QMetaObject::invokeMethod(target, "focusField"))
                target->forceActiveFocus(Qt::OtherFocusReason);
            QQuickItem* now = m_window->activeFocusItem();
            if (cursor.isValid() && now && now != editor && now->property("cursorPosition").isValid())
                now->setProperty("cursorPosition", cursor);
        }
    }
    m_quietEditor.reset();
    m_quietField.reset();
    m_editor = nullptr;
    m_field = nullptr;
}

} // namespace hn
