#pragma once
// Reads what a person sees in the window: visible items, their texts in reading order, the
// topmost control under a point, and scrolling an item into view.
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace scene {

// Visible on screen: shown, not transparent, and at least partly inside the window and its clips.
bool isShown(QQuickItem* item);
// Texts drawn in the window, top to bottom and left to right.
QStringList texts(QQuickWindow* window);
// Items whose objectName or drawn text equals `target`, in reading order.
QList<QQuickItem*> find(QQuickWindow* window, const QString& target);
// The topmost item at a window point that takes pointer input.
QQuickItem* inputAt(QQuickWindow* window, QPointF point);
// Scrolls the item's flickable ancestors so the item is inside them; false when it has none to move.
bool scrollIntoView(QQuickItem* item);
// Every visible flickable, for searching lists page by page.
QList<QQuickItem*> flickables(QQuickWindow* window);
QString describe(QQuickItem* item);
bool contains(QQuickItem* outer, QQuickItem* inner);
// A touch area laid over a control that holds the target: a row's tap area over the row's label.
bool overlays(QQuickItem* hit, QQuickItem* target);

} // namespace scene
