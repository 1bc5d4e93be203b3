/*
 * Answers questions about what a Qt Quick window shows by walking its item tree: which texts and
 * items are in view, what would take a press at a point, and which list row an item belongs to.
 * Searches gather candidates with `collect`, which skips hidden branches, and mostly pass them
 * through `isShown`, which adds clipping, window bounds and pooled rows. Rectangles and points are
 * in scene coordinates. Nothing is kept between calls, so an answer holds only until the scene
 * next changes; `showRow` and `scrollIntoView` are the ones that move it.
 */
#include "Scene.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <utility>

namespace scene {
namespace {

bool isTextItem(QQuickItem* item) {
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
           item->inherits("QQuickTextEdit");
}

// Whitespace is collapsed, so a text broken over two lines matches a target written with single
// spaces. An input whose echo mode is not normal (0) yields nothing, which keeps a typed password
// out of `texts` and out of searches.
QString drawnText(QQuickItem* item) {
    if (!isTextItem(item)) return {};
    QString text = item->property("text").toString();
    if (item->inherits("QQuickTextInput") && item->property("echoMode").toInt() != 0) return {};
    return text.simplified();
}

// Parents come before their children. A hidden or transparent item takes its whole branch with it,
// but ancestors of the starting item are not looked at.
void collect(QQuickItem* item, QList<QQuickItem*>& out) {
    if (!item->isVisible() || item->opacity() <= 0.01) return;
    out << item;
    for (QQuickItem* child : item->childItems())
        collect(child, out);
}

// What remains of the item after every clipping ancestor has cut it; the window's own edges are
// left to the callers.
QRectF clipped(QQuickItem* item) {
    QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem())
        if (p->clip()) rect &= p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
    return rect;
}

// Pointer handlers are not items, so they turn up among the QObject children and not in
// `childItems`.
bool takesInput(QQuickItem* item) {
    if (item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents()) return true;
    for (QObject* child : item->children())
        if (child->inherits("QQuickPointerHandler") && child->property("enabled").toBool()) return true;
    return false;
}

// Children are tried before the item itself, highest z first and the later sibling first on a tie:
// z values 0, 1, 0 are tried as second, third, first. A child may reach outside its parent, so a
// miss on the parent ends the search only if the parent clips. Items that take no input let the
// point through to what lies behind.
QQuickItem* topmost(QQuickItem* item, QPointF scenePoint) {
    if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0.01) return nullptr;
    const QPointF local = item->mapFromScene(scenePoint);
    const bool inside = QRectF(0, 0, item->width(), item->height()).contains(local);
    if (item->clip() && !inside) return nullptr;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (QQuickItem* hit = topmost(*it, scenePoint)) return hit;
    return inside && takesInput(item) ? item : nullptr;
}

// The innermost list row (a direct child of a list's content) that holds the item, with its list.
std::pair<QQuickItem*, QQuickItem*> enclosingRow(QQuickItem* item) {
    for (QQuickItem* row = item; row && row->parentItem(); row = row->parentItem()) {
        QQuickItem* content = row->parentItem();
        QQuickItem* view = content->parentItem();
        // Comparing with the view's own content item rules out other children of the list, such as
        // a scroll bar laid over it.
        if (view && view->inherits("QQuickItemView") &&
            view->property("contentItem").value<QQuickItem*>() == content)
            return {view, row};
    }
    return {nullptr, nullptr};
}

// A list keeps released rows in its reuse pool, still "visible" but no longer drawn. Such a row is one
// that its list does not report at its own place, where another row now stands.
bool isPooledRow(QQuickItem* item) {
    const auto [view, row] = enclosingRow(item);
    if (!view) return false;
    QQuickItem* there = nullptr;
    QMetaObject::invokeMethod(view, "itemAt", Q_RETURN_ARG(QQuickItem*, there),
                              Q_ARG(qreal, row->x() + row->width() / 2),
                              Q_ARG(qreal, row->y() + row->height() / 2));
    // When the list reports nothing at the row's centre, the row does not count as pooled.
    return there && there != row;
}

} // namespace

bool isShown(QQuickItem* item) {
    if (!item || !item->isVisible()) return false;
    if (isPooledRow(item)) return false;
    for (QQuickItem* p = item; p; p = p->parentItem())
        if (p->opacity() <= 0.01) return false;
    QQuickWindow* window = item->window();
    if (!window) return false;
    const QRectF rect = clipped(item) & QRectF(0, 0, window->width(), window->height());
    return rect.width() > 0.5 && rect.height() > 0.5;
}

QRectF shownRect(QQuickItem* item) {
    if (!isShown(item)) return {};
    return clipped(item) & QRectF(0, 0, item->window()->width(), item->window()->height());
}

// One pixel of rounding is forgiven in each direction: of a height of 48, seeing 47 is whole and
// 46 is not.
bool isWhole(QQuickItem* item) {
    if (!isShown(item)) return false;
    // A text cut short by its own elide is not whole either, wherever it stands.
    if (item->property("truncated").toBool()) return false;
    const QRectF full = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF seen = shownRect(item);
    return seen.width() >= full.width() - 1 && seen.height() >= full.height() - 1;
}

QStringList texts(QQuickWindow* window) {
    QList<QQuickItem*> items;
    collect(window->contentItem(), items);
    struct Entry {
        QPointF at;
        QString text;
    };
    QList<Entry> entries;
    for (QQuickItem* item : items) {
        const QString text = drawnText(item);
        if (text.isEmpty() || !isShown(item)) continue;
        entries.append({item->mapToScene(QPointF(0, 0)), text});
    }
    // Reading order: tops at 100 and 103 count as the same line and go left to right, while 100
    // and 105 go top to bottom.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (qAbs(a.at.y() - b.at.y()) > 4) return a.at.y() < b.at.y();
        return a.at.x() < b.at.x();
    });
    QStringList out;
    for (const Entry& e : entries)
        out << e.text;
    return out;
}

// Gives each page's full rectangle, including any part that is clipped off or outside the window.
QList<QRectF> webPages(QQuickWindow* window) {
    QList<QQuickItem*> items;
    collect(window->contentItem(), items);
    QList<QRectF> out;
    for (QQuickItem* item : items)
        if (item->inherits("QQuickWebEngineView") && isShown(item))
            out << item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return out;
}

QList<QQuickItem*> find(QQuickWindow* window, const QString& target) {
    QList<QQuickItem*> out = findIn(window->contentItem(), target);
    out.removeIf([](QQuickItem* item) { return !isShown(item); });
    return out;
}

// Unlike `find`, this keeps items that are scrolled out of view or pooled, so a caller that needs
// a visible one must check `isShown`. If an item's name and the text of a child both equal the
// target, both are returned and both count towards an nth match.
QList<QQuickItem*> findIn(QQuickItem* root, const QString& target) {
    QList<QQuickItem*> items;
    collect(root, items);
    QList<QQuickItem*> out;
    for (QQuickItem* item : items)
        if (item->objectName() == target || drawnText(item) == target) out << item;
    std::stable_sort(out.begin(), out.end(), [](QQuickItem* a, QQuickItem* b) {
        const QPointF pa = a->mapToScene(QPointF(0, 0)), pb = b->mapToScene(QPointF(0, 0));
        if (qAbs(pa.y() - pb.y()) > 4) return pa.y() < pb.y();
        return pa.x() < pb.x();
    });
    return out;
}

// Follows all child items without a visibility check, so hidden ones are found too.
QList<QQuickItem*> made(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> out;
    if (root->objectName() == name) out << root;
    for (QQuickItem* child : root->childItems())
        out += made(child, name);
    return out;
}

// Null when the list has built no item for that index, or when the view has no such method, since
// the failed call leaves `row` untouched.
QQuickItem* rowAt(QQuickItem* view, int index) {
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
    return row && !isPooledRow(row) ? row : nullptr;
}

// Works by index, so it reaches rows that have no item yet, which `scrollIntoView` cannot. Contain
// moves the list no further than needed to bring the row in.
void showRow(QQuickItem* view, int index) {
    constexpr int contain = 4; // ItemView.Contain
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, contain));
}

ListRow rowOf(QQuickItem* item) {
    const auto [view, row] = enclosingRow(item);
    if (!view) return {};
    int index = -1;
    QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, index),
                              Q_ARG(qreal, row->x() + row->width() / 2),
                              Q_ARG(qreal, row->y() + row->height() / 2));
    // The index is looked up by position, so it is trusted only if it leads back to the same item;
    // a header or a pooled row fails here and gives the default ListRow.
    if (index >= 0 && rowAt(view, index) == row) return {view, index};
    return {};
}

// Leaves out views that strictly enforce their highlight range, because scrolling one of those
// also changes its current item.
QList<QQuickItem*> lists(QQuickWindow* window) {
    constexpr int strictlyEnforceRange = 2; // ItemView.StrictlyEnforceRange
    QList<QQuickItem*> out;
    for (QQuickItem* item : flickables(window))
        if (item->inherits("QQuickItemView") &&
            item->property("highlightRangeMode").toInt() != strictlyEnforceRange)
            out << item;
    return out;
}

QQuickItem* inputAt(QQuickWindow* window, QPointF point) {
    return topmost(window->contentItem(), point);
}

// An item counts as containing itself.
bool contains(QQuickItem* outer, QQuickItem* inner) {
    for (QQuickItem* p = inner; p; p = p->parentItem())
        if (p == outer) return true;
    return false;
}

// True when the parent of `hit` is one of the target's three nearest ancestors, as with a mouse
// area placed beside a label in the same button.
bool overlays(QQuickItem* hit, QQuickItem* target) {
    // Only near kin count, so a cover laid over the whole screen still counts as covering.
    QQuickItem* parent = hit->parentItem();
    int steps = 0;
    for (QQuickItem* p = target->parentItem(); p && steps < 3; p = p->parentItem(), ++steps)
        if (p == parent) return true;
    return false;
}

// Works from the innermost flickable outwards, mapping the item afresh each time because the
// previous step may have moved it. True means a position was set, not that it changed: an item
// larger than its view sticks out wherever it stands and gives true on every call.
bool scrollIntoView(QQuickItem* item) {
    bool moved = false;
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable")) continue;
        auto* content = p->property("contentItem").value<QQuickItem*>();
        if (!content) continue;
        const QRectF r = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const double y = p->property("contentY").toDouble();
        const double x = p->property("contentX").toDouble();
        // A list's content need not start at 0, so both limits are counted from its origin.
        const double top = p->property("originY").toDouble();
        const double maxY = top + std::max(0.0, p->property("contentHeight").toDouble() - p->height());
        if (r.top() < y || r.bottom() > y + p->height()) {
            // Centres the item, then keeps within the content: in a view 400 high over content of
            // 1000 from origin 0, an item 40 high at 900 asks for 720 and gets 600. An item taller
            // than the view is aligned by its top.
            double wanted = r.top() - std::max(0.0, (p->height() - r.height()) / 2);
            p->setProperty("contentY", std::clamp(wanted, top, std::max(top, maxY)));
            moved = true;
        }
        const double left = p->property("originX").toDouble();
        const double maxX = left + std::max(0.0, p->property("contentWidth").toDouble() - p->width());
        if (r.left() < x || r.right() > x + p->width()) {
            double wanted = r.left() - std::max(0.0, (p->width() - r.width()) / 2);
            p->setProperty("contentX", std::clamp(wanted, left, std::max(left, maxX)));
            moved = true;
        }
    }
    return moved;
}

// Includes list views, which inherit from Flickable; an outer one comes before those nested in it.
QList<QQuickItem*> flickables(QQuickWindow* window) {
    QList<QQuickItem*> items;
    collect(window->contentItem(), items);
    QList<QQuickItem*> out;
    for (QQuickItem* item : items)
        if (item->inherits("QQuickFlickable") && isShown(item)) out << item;
    return out;
}

QString describe(QQuickItem* item) {
    if (!item) return QStringLiteral("nothing");
    if (!item->objectName().isEmpty()) return item->objectName();
    return QString::fromLatin1(item->metaObject()->className());
}

} // namespace scene
