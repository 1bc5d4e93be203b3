// The driver's waits free what views let go, as the app's event loop does: a journey that opens and
// leaves a screen many times must not gather every visit's discarded rows.
#include "EventPump.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>

namespace hn::test {
namespace {

int argc = 1;
char name[] = "driver_event_pump";
char* argv[] = {name};

TEST(EventPump, DeletesWhatWasLetGoInsideAndOutsideEvents) {
    QGuiApplication app(argc, argv);
    QPointer<QObject> outside = new QObject;
    QPointer<QObject> inside = new QObject;
    outside->deleteLater();
    QTimer::singleShot(0, inside, [&] { inside->deleteLater(); });
    for (int i = 0; i < 5 && (outside || inside); ++i)
        driver::runEvents(5);
    EXPECT_TRUE(outside.isNull());
    EXPECT_TRUE(inside.isNull());

    // A list given a new model drops its old rows with deleteLater(), as a card's runner list does
    // each time the card is left and opened again.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { property int rows: 3\n"
                      "Repeater { model: parent.rows; delegate: Item {} } }",
                      QUrl(QStringLiteral("qrc:/rows.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* item = qobject_cast<QQuickItem*>(root.get());
    QList<QPointer<QQuickItem>> first;
    for (QQuickItem* row : item->childItems())
        if (row->metaObject()->className() != QByteArray("QQuickRepeater")) first.append(row);
    ASSERT_EQ(first.size(), 3);
    for (int visit = 0; visit < 4; ++visit) {
        root->setProperty("rows", 0);
        root->setProperty("rows", 3);
    }
    for (int i = 0; i < 5; ++i)
        driver::runEvents(5);
    for (const QPointer<QQuickItem>& row : first)
        EXPECT_TRUE(row.isNull());
    EXPECT_EQ(item->childItems().size(), 4); // the repeater and its three rows of now
}

} // namespace
} // namespace hn::test
