#pragma once
// What the scenes' picture and frame-rate runs share: a big field's runner list (every runner with its
// own coat, markings and silks, in the runner-list format the card serves), a check that a picture is
// not blank, and the frame rate of a view driven by the race clock.
#include "platform/Clock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QMatrix4x4>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVector3D>
#include <QVector4D>
#include <cstdio>
#include <iterator>
#include <map>
#include <unistd.h>

namespace hn::sim::shots {

inline const char* kColours[] = {"1F4E9A", "C8102E", "FFD100", "00843D", "FFFFFF", "111111", "F47920",
                                 "6A2C91", "87CEEB", "8B0000", "FF69B4", "7A5C3E", "C0C0C0", "003B49"};
inline const char* kBody[] = {"none",  "stripes", "hoops",   "chevrons", "quartered",
                              "spots", "sash",    "diamond", "cross"};
inline const char* kSleeves[] = {"none", "hoops", "stripes", "armlets", "stars"};
inline const char* kCaps[] = {"none", "quartered", "hoops", "spots", "star"};
inline const char* kCoats[] = {"Bay", "Brown", "Chestnut", "Grey", "Black", "DarkBay"};
inline const char* kHeads[] = {"none", "Star", "Blaze", "Stripe", "Snip"};
inline const char* kLegs[] = {"none", "short", "long", "none"};

inline QByteArray runnerList(int runners) {
    QByteArray out = "{\"runners\":[";
    for (int i = 0; i < runners; ++i) {
        auto pick = [i](auto& list, int salt) { return list[(i * 7 + salt * 3 + i / 3) % std::size(list)]; };
        out +=
            QStringLiteral(
                "%1{\"runner_id\":\"r%2\",\"number\":\"%3\",\"horse_name\":\"Runner %3\",\"colour\":\"%4\","
                "\"head_marking\":\"%5\",\"left_fore_marking\":\"%6\",\"right_fore_marking\":\"%7\","
                "\"left_hind_marking\":\"%8\",\"right_hind_marking\":\"none\",\"body_colour\":\"%9\","
                "\"body_pattern\":\"%10\",\"body_pattern_colour\":\"%11\",\"sleeves_pattern\":\"%12\","
                "\"sleeves_pattern_colour\":\"%13\",\"sleeves_colour\":\"%14\",\"cap_colour\":\"%15\","
                "\"cap_pattern\":\"%16\",\"cap_pattern_colour\":\"%17\"}")
                .arg(i ? "," : "")
                .arg(i)
                .arg(i + 1)
                .arg(pick(kCoats, 0), pick(kHeads, 1), pick(kLegs, 2), pick(kLegs, 3), pick(kLegs, 4),
                     kColours[i % 14], pick(kBody, 5))
                .arg(kColours[(i + 5) % 14], pick(kSleeves, 6), kColours[(i + 9) % 14],
                     kColours[(i + (i % 2 ? 0 : 5)) % 14], kColours[(i + 3) % 14], pick(kCaps, 7),
                     kColours[(i + 11) % 14])
                .toUtf8();
    }
    return out + "]}";
}

// Shows a scene's view at phone size, turned: 844x390.
inline bool showScene(QQuickView& view, QObject* scene, const char* qml) {
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setInitialProperties({{QStringLiteral("scene"), QVariant::fromValue(scene)}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Hoofnote/Simulation/qml/") + QLatin1String(qml)));
    if (view.status() != QQuickView::Ready) return false;
    view.resize(844, 390);
    view.show();
    return true;
}

// Every runner's figure stands where the race has it, not where it stood when it was made.
template <class Scene> bool runnersPlaced(const QQuickView& view, const Scene& scene) {
    for (int i = 0; i < scene.runnerCount(); ++i) {
        const QObject* node = view.rootObject()->findChild<QObject*>(QStringLiteral("RunnerFigure%1").arg(i));
        if (!node) return false;
        const QVector3D at = node->property("position").value<QVector3D>();
        if ((at - scene.runnerPosition(i)).length() > 0.01f) return false;
    }
    return true;
}

inline bool notBlank(const QImage& image) {
    // Sky above, grass below and runners between: many distinct colours.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y) & 0xf0f0f0);
    return colours.size() > 8;
}

// Processor time so far of each of this process's threads, in clock ticks, summed by thread name (the
// GL driver's drawing threads share one name up to their number).
inline std::map<QString, double> threadTicks() {
    std::map<QString, double> ticks;
    const QString tasks = QStringLiteral("/proc/self/task");
    for (const QString& id : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks + QLatin1Char('/') + id + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < open) continue;
        QString name = QString::fromUtf8(line.mid(open + 1, close - open - 1));
        if (name.startsWith(QStringLiteral("llvmpipe"))) name = QStringLiteral("llvmpipe");
        // After the name: state, then 10 fields up to utime and stime.
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() > 12) ticks[name] += fields[11].toDouble() + fields[12].toDouble();
    }
    return ticks;
}

// Frames a second over six seconds, the race clock moving a sixtieth of a second each frame. The event
// loop sleeps between frames as the app's does, leaving the processors to the renderer. Prints on
// standard error what a frame cost each thread in processor time, which a loaded machine moves far less
// than the rate.
inline double measureFps(QQuickView& view, Clock& clock) {
    const std::map<QString, double> before = threadTicks();
    QElapsedTimer timer;
    int frames = 0;
    const QMetaObject::Connection c = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        ++frames;
        clock.advance(1.0 / 60);
        clock.runFrame();
        view.update();
    });
    QEventLoop loop;
    QTimer::singleShot(6000, &loop, &QEventLoop::quit);
    timer.start();
    view.update();
    loop.exec();
    QObject::disconnect(c);
    const double elapsed = static_cast<double>(timer.elapsed());
    const double msPerTick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    double total = 0;
    std::fprintf(stderr, "processor ms a frame:");
    for (const auto& [name, ticks] : threadTicks()) {
        const auto was = before.find(name);
        const double ms = (ticks - (was == before.end() ? 0 : was->second)) * msPerTick / std::max(frames, 1);
        total += ms;
        if (ms >= 0.05) std::fprintf(stderr, " %s %.2f", qPrintable(name), ms);
    }
    std::fprintf(stderr, " total %.2f\n", total);
    return frames * 1000.0 / elapsed;
}

// The runners the scene's camera shows cut by the picture's edge or by the edge of a plate down its
// side: each figure, a box nose to tail along the course, must be wholly inside or wholly beyond.
template <class Scene> int cutRunners(const Scene& scene) {
    QMatrix4x4 m;
    m.perspective(scene.cameraFov(), scene.aspect(), 0.3f, 700);
    const QVector3D eye = scene.cameraPosition();
    m.lookAt(eye, eye - scene.cameraRotation().rotatedVector({0, 0, 1}), {0, 1, 0});
    const float left = -1 + 2 * scene.coverLeft(), right = 1 - 2 * scene.coverRight();
    int cut = 0;
    for (int i = 0; i < scene.runnerCount(); ++i) {
        const QVector3D at = scene.runnerPosition(i);
        // Corners a little either side of an edge are the margin the director keeps, not a cut.
        constexpr float kSlack = 0.03f;
        bool in = false, beyond = false;
        for (int c = 0; c < 8; ++c) {
            const QVector4D p = m * QVector4D(at + QVector3D((c & 1) ? 0.25f : -0.25f, (c & 4) ? 1.0f : 0.0f,
                                                             (c & 2) ? 0.65f : -0.65f),
                                              1);
            if (p.w() <= 0.01f) continue;
            const float x = p.x() / p.w(), y = p.y() / p.w();
            in = in || (x > left + kSlack && x < right - kSlack && std::abs(y) < 1 - kSlack);
            beyond = beyond || x < left - kSlack || x > right + kSlack || std::abs(y) > 1 + kSlack;
        }
        cut += in && beyond;
    }
    return cut;
}

// Counts a failure, with a line saying so, where the picture cuts a runner.
template <class Scene> void checkWhole(const Scene& scene, const char* name, int& failures) {
    if (const int cut = cutRunners(scene)) {
        std::fprintf(stderr, "%s: %d runners cut by the picture's edge\n", name, cut);
        ++failures;
    }
}

// Saves the view's picture as OUTPUT_DIR/NAME.png; a blank one is counted as a failure.
// Counts a failure, with a line saying why, where the figures stand where they were made.
template <class Scene> void checkPlaced(const QQuickView& view, const Scene& scene, int& failures) {
    if (runnersPlaced(view, scene)) return;
    std::fprintf(stderr, "the runners stayed where they were made\n");
    ++failures;
}

// Prints the frame rate as "fps N" and returns the exit code: a field left behind at the start would
// measure an empty course, so then no figure is printed.
template <class Scene> int printFps(QQuickView& view, Clock& clock, const Scene& scene) {
    const double fps = measureFps(view, clock);
    int failures = 0;
    checkPlaced(view, scene, failures);
    if (failures) return 1;
    std::printf("fps %.1f\n", fps);
    return 0;
}

// Shows the scene again inside screens scaled up to fit the window, as the app lays them out, and
// counts a failure where the picture is not the one drawn unscaled: a view drawn straight into the
// window must still cover all of it, at the window's own pixels.
inline void checkFillsScaledScreens(QQuickView& view, Clock& clock, QObject* scene, const char* qml,
                                    int& failures) {
    constexpr double kScale = 1.25;
    QCoreApplication::processEvents();
    const QImage unscaled = view.grabWindow();
    QQmlComponent component(view.engine());
    component.setData(QStringLiteral("import QtQuick\nimport Hoofnote.Simulation\n"
                                     "Item { id: screens; required property var scene; scale: %1;"
                                     " transformOrigin: Item.TopLeft; width: %2; height: %3;"
                                     " %4 { scene: screens.scene } }")
                          .arg(kScale)
                          .arg(view.width() / kScale)
                          .arg(view.height() / kScale)
                          .arg(QString::fromLatin1(qml).section(QLatin1Char('.'), 0, 0))
                          .toUtf8(),
                      QUrl());
    auto* screens = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{QStringLiteral("scene"), QVariant::fromValue(scene)}}));
    if (!screens) {
        std::fprintf(stderr, "scaled screens: %s\n", qPrintable(component.errorString()));
        ++failures;
        return;
    }
    view.rootObject()->setVisible(false);
    screens->setParentItem(view.contentItem());
    clock.runFrame(); // places the new view's runners, the clock standing still
    QCoreApplication::processEvents();
    const QImage scaled = view.grabWindow();
    int differ = 0;
    for (int y = 0; y < scaled.height() && y < unscaled.height(); ++y)
        for (int x = 0; x < scaled.width() && x < unscaled.width(); ++x) {
            const QColor a = scaled.pixelColor(x, y), b = unscaled.pixelColor(x, y);
            differ += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                          std::abs(a.blue() - b.blue()) >
                      48;
        }
    // Edges may fall a pixel apart; a picture drawn smaller or elsewhere differs over a third.
    if (differ > unscaled.width() * unscaled.height() / 10) {
        std::fprintf(stderr, "inside scaled screens %d pixels differ from the picture drawn unscaled\n",
                     differ);
        ++failures;
    }
    delete screens;
    view.rootObject()->setVisible(true);
}

inline void shot(QQuickView& view, const QString& outDir, const char* name, int& failures) {
    QCoreApplication::processEvents();
    const QImage image = view.grabWindow();
    image.save(outDir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    if (!notBlank(image)) {
        std::fprintf(stderr, "%s is blank\n", name);
        ++failures;
    }
}

} // namespace hn::sim::shots
