#pragma once
// Reads what a person sees in the window: visible items, their texts in reading order, the
// topmost control under a point, and scrolling an item into view.
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace scene {

// Visible on screen: shown, not transparent, and at least partly inside the window and its clips.
bool isShown(QQuickItem* item);
// Shown whole: inside the window and every clip, nothing of it scrolled or cut away.
bool isWhole(QQuickItem* item);
// The part of the window where the item is drawn: its rectangle cut by its clips and the window.
QRectF shownRect(QQuickItem* item);
// Texts drawn in the window, top to bottom and left to right.
QStringList texts(QQuickWindow* window);
// Items whose objectName or drawn text equals `target`, in reading order.
QList<QQuickItem*> find(QQuickWindow* window, const QString& target);
// The topmost item at a window point that takes pointer input.
QQuickItem* inputAt(QQuickWindow* window, QPointF point);
// Scrolls the item's flickable ancestors so the item is inside them; false when it has none to move.
bool scrollIntoView(QQuickItem* item);
// Where each shown web page is laid out and drawn on the window, whole, not cut by any clip.
QList<QRectF> webPages(QQuickWindow* window);
// Every visible flickable, for searching lists page by page.
QList<QQuickItem*> flickables(QQuickWindow* window);

// A list (ListView or GridView) and the model index of one of its rows; index -1 when there is none.
struct ListRow {
    QQuickItem* view = nullptr;
    int index = -1;
};
// The innermost list row that holds the item; none for a list's header or footer, or outside lists.
ListRow rowOf(QQuickItem* item);
// Visible lists whose rows can be walked by index. A wheel is left out: moving it picks a value.
QList<QQuickItem*> lists(QQuickWindow* window);
// The list's made row at a model index, never one resting in the reuse pool; null when not made.
QQuickItem* rowAt(QQuickItem* view, int index);
// Scrolls the list so that its row at a model index is made and inside it.
void showRow(QQuickItem* view, int index);
// Items under `root` (itself included) that are visible and whose objectName or text is `target`,
// in reading order; they need not be inside the window.
QList<QQuickItem*> findIn(QQuickItem* root, const QString& target);
// Items under `root` (itself included) whose objectName is `name`, shown or not: those of a hidden
// screen and the rows resting in a list's reuse pool count too.
QList<QQuickItem*> made(QQuickItem* root, const QString& name);
QString describe(QQuickItem* item);
bool contains(QQuickItem* outer, QQuickItem* inner);
// A touch area laid over a control that holds the target: a row's tap area over the row's label.
bool overlays(QQuickItem* hit, QQuickItem* target);

} // namespace scene
