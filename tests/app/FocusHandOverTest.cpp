// A turn hands the focused field's focus and cursor to its twin in the other root, quietly on both
// sides: the owners of the fields hear no focus move and no edit because of it.
#include "app/FocusHandOver.h"

#include "support/ViewHarness.h"

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)

namespace {

// Two roots, one shown at a time, each with the fields "first" and "second"; the landscape root's
// "second" stands in a part that shows only when `lateShown` is set. The twins named "first" show
// the same typed text. Every focus change and edit that reaches a field's owner is logged.
const QByteArray kRoots = R"(
import QtQuick
import QtQuick.Window
import Hoofnote.UI
Window {
    id: window
    property bool landscape: false
    property bool lateShown: false
    property var log: []
    width: 390; height: 844; visible: true
    property string typed
    component Field: TextField {
        width: 200
        text: objectName === "first" ? window.typed : ""
        onFieldFocusChanged: window.log.push(objectName + (fieldFocus ? "+" : "-"))
        onEdited: value => {
            window.log.push(objectName + " edited");
            if (objectName === "first")
                window.typed = value;
        }
    }
    component Root: Column {
        property alias late: lateRow.visible
        anchors.fill: parent
        enabled: visible
        Field { objectName: "first" }
        Item {
            id: lateRow
            width: 200; height: 60
            Field { objectName: "second" }
        }
    }
    Root { objectName: "PGui"; visible: !window.landscape }
    Root { objectName: "LGui"; visible: window.landscape; late: window.lateShown }
}
)";

class FocusHandOverTest : public hn::testing::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_NE(open(kRoots), nullptr);
        handOver = std::make_unique<hn::FocusHandOver>(window.get());
    }
    void TearDown() override {
        handOver.reset();
        WindowTest::TearDown();
    }

    QQuickItem* field(const char* root, const char* name) const {
        auto* r = window->findChild<QQuickItem*>(QLatin1String(root));
        return r ? r->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
    }
    QQuickItem* focusedField() const {
        QQuickItem* item = window->activeFocusItem();
        while (item && item->objectName().isEmpty())
            item = item->parentItem();
        return item;
    }
    void focus(QQuickItem* f) {
        QMetaObject::invokeMethod(f, "focusField");
        ASSERT_EQ(focusedField(), f);
    }
    void turn(bool landscape) {
        handOver->prepare();
        window->setProperty("landscape", landscape);
        handOver->finish(true, landscape);
    }
    QStringList log() const { return window->property("log").toStringList(); }
    void clearLog() { window->setProperty("log", QVariantList()); }
    int cursor() const { return window->activeFocusItem()->property("cursorPosition").toInt(); }

    std::unique_ptr<hn::FocusHandOver> handOver;
};

TEST_F(FocusHandOverTest, HandsFocusAndCursorToTheTwinBothWaysAndQuietly) {
    window->setProperty("lateShown", true);
    focus(field("PGui", "first"));
    for (const char ch : {'D', 'u', 'n'})
        QTest::sendKeyEvent(QTest::Click, window.get(), Qt::Key_unknown, QString(QChar(ch)), Qt::NoModifier);
    ASSERT_EQ(window->activeFocusItem()->property("text").toString(), QStringLiteral("Dun"));
    window->activeFocusItem()->setProperty("cursorPosition", 1);
    clearLog();

    turn(true);
    EXPECT_EQ(focusedField(), field("LGui", "first"));
    EXPECT_EQ(cursor(), 1);
    turn(false);
    EXPECT_EQ(focusedField(), field("PGui", "first"));
    EXPECT_EQ(cursor(), 1);
    EXPECT_EQ(log(), QStringList());
}

TEST_F(FocusHandOverTest, WaitsForATwinThatShowsAfterTheTurn) {
    focus(field("PGui", "second"));
    clearLog();

    turn(true);
    EXPECT_NE(focusedField(), field("LGui", "second"));
    window->setProperty("lateShown", true);
    QDeadlineTimer deadline(2000);
    while (focusedField() != field("LGui", "second") && !deadline.hasExpired())
        QTest::qWait(5);
    EXPECT_EQ(focusedField(), field("LGui", "second"));
    EXPECT_EQ(log(), QStringList());
}

} // namespace

int main(int argc, char** argv) {
    return hn::testing::runWindowTests(argc, argv);
}
