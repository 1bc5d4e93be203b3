/*
 * Sets up the process for window tests and builds the views they look at. The message handler adds
 * to the same list that the tests read through warnings(), so a QML problem reported while a view
 * loads or draws can fail the test.
 */
#include "support/ViewHarness.h"

#include <QGuiApplication>
#include <QTest>

namespace hn::testing {
namespace {

void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings() << message;
}

} // namespace

void collectWarnings() {
    qInstallMessageHandler(collect);
}

QStringList& warnings() {
    // Built on first use, so the handler can log a message however early it comes.
    static QStringList list;
    return list;
}

int runWindowTests(int argc, char** argv) {
    // Qt reads the platform when QGuiApplication is constructed, so this must come first; the
    // handler too is installed before then, to catch warnings from startup.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    collectWarnings();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

OrientedView::OrientedView(QQmlEngine& engine, const QString& module, const QString& type, QObject* presenter,
                           const Orientation& orientation)
    : m_component(&engine) {
    // Wraps the type in a small derived component whose width and height are bound to w and h.
    // With module "A" and type "B" the source imports A and declares a B.
    m_component.setData(QStringLiteral("import QtQuick\nimport %1\n"
                                       "%2 { required property int w; required property int h;"
                                       " width: w; height: h }")
                            .arg(module, type)
                            .toUtf8(),
                        QUrl());
    m_window.resize(orientation.width, orientation.height);
    // Required properties must have values at creation, so the size goes in here along with the
    // presenter rather than being set afterwards.
    m_object.reset(m_component.createWithInitialProperties({{"presenter", QVariant::fromValue(presenter)},
                                                            {"w", orientation.width},
                                                            {"h", orientation.height},
                                                            {"landscape", orientation.landscape()}}));
    m_item = qobject_cast<QQuickItem*>(m_object.get());
    // The visual parent puts the item in the window's scene; m_object still owns it.
    if (m_item) m_item->setParentItem(m_window.contentItem());
}

void OrientedView::show(int ms) {
    m_window.show();
    // qWait keeps the event loop running, which a plain sleep would not, so frames and timers
    // proceed.
    QTest::qWait(ms);
}

void OrientedView::shot(const QString& name) {
    if (const QByteArray dir = qgetenv("HOOFNOTE_SHOTS"); !dir.isEmpty())
        m_window.grabWindow().save(QString::fromUtf8(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QQuickWindow* WindowTest::open(const QByteArray& source, const QVariantMap& properties) {
    QQmlComponent component(&engine);
    // The URL is the base against which relative paths in the source resolve.
    component.setData(source, QUrl(QStringLiteral("qrc:/test/Host.qml")));
    window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties)));
    if (!window) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    // A window not exposed in time is recorded as a failure, yet is still returned.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window.get();
}

} // namespace hn::testing
