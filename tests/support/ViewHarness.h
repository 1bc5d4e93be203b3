#pragma once
// What the QML view tests share: a log of every warning the app reports, an engine that finds the
// app's modules, and a view drawn in a window of a phone's portrait or landscape size.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace hn::testing {

// Starts collecting every message above debug and info; a view test fails on any of them.
void collectWarnings();
QStringList& warnings();
inline void expectNoWarnings() {
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
}

// The main of a test of windows: offscreen, drawn in software unless a backend is set, failing on
// any warning.
int runWindowTests(int argc, char** argv);

// An engine that imports the app's own modules.
struct ViewEngine : QQmlEngine {
    ViewEngine() { addImportPath(QStringLiteral("qrc:/qt/qml")); }
};

struct Orientation {
    int width;
    int height;
    const char* tag;
    bool landscape() const { return width > height; }
};
inline constexpr std::array<Orientation, 2> kOrientations{{{390, 844, "portrait"}, {693, 390, "landscape"}}};

// One view, a `type` of the QML module `module`, filling a window of the orientation's size and given
// its presenter and whether it is landscape.
class OrientedView {
  public:
    OrientedView(QQmlEngine& engine, const QString& module, const QString& type, QObject* presenter,
                 const Orientation& orientation);
    // Null when the view did not load; error() says why.
    QQuickItem* item() const { return m_item; }
    QString error() const { return m_component.errorString(); }
    // Shows the window and lets it draw for `ms` milliseconds.
    void show(int ms);
    // Saves the window as NAME.png in the folder HOOFNOTE_SHOTS names, when it names one.
    void shot(const QString& name);

  private:
    QQmlComponent m_component;
    QQuickWindow m_window;
    std::unique_ptr<QObject> m_object;
    QQuickItem* m_item = nullptr;
};

// A test that shows a window made from QML source whose root is a Window, and fails on any warning.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override { warnings().clear(); }
    void TearDown() override {
        window.reset();
        expectNoWarnings();
    }
    // Makes and shows the window, waiting until it is exposed; null, with a failure, when the source
    // does not load.
    QQuickWindow* open(const QByteArray& source, const QVariantMap& properties = {});

    ViewEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

} // namespace hn::testing
