// Renders a replayed race of twenty runners over a fence under a real GL context, saves pictures at the
// start, mid-race, over the jump and at the finish, checks they are not blank, and measures the frame
// rate at phone size. Usage: simulation_replay_shots OUTPUT_DIR [--fps]
#include "platform/Clock.h"
#include "simulation/ReplayScene.h"
#include "simulation/SimulationRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtPlugin>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Hoofnote_SimulationPlugin)

using namespace hn;
using namespace hn::sim;

namespace {

const char* kColours[] = {"1F4E9A", "C8102E", "FFD100", "00843D", "FFFFFF", "111111", "F47920",
                          "6A2C91", "87CEEB", "8B0000", "FF69B4", "7A5C3E", "C0C0C0", "003B49"};
const char* kBody[] = {"none",  "stripes", "hoops",   "chevrons", "quartered",
                       "spots", "sash",    "diamond", "cross"};
const char* kSleeves[] = {"none", "hoops", "stripes", "armlets", "stars"};
const char* kCaps[] = {"none", "quartered", "hoops", "spots", "star"};
const char* kCoats[] = {"Bay", "Brown", "Chestnut", "Grey", "Black", "DarkBay"};
const char* kHeads[] = {"none", "Star", "Blaze", "Stripe", "Snip"};
const char* kLegs[] = {"none", "short", "long", "none"};
constexpr int kRunners = 20;
constexpr float kYards = 700;
constexpr float kFenceYards = 300;

QByteArray runnerList() {
    QByteArray out = "{\"runners\":[";
    for (int i = 0; i < kRunners; ++i) {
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

// Each runner keeps its own pace with a little wave in it, jumps the fence, and is pushed then whipped
// home; one of them falls at the fence.
QByteArray simulation() {
    QByteArray track;
    const int rows = static_cast<int>(kYards / 8);
    for (int r = 0; r <= rows; ++r) {
        const float tdd = 1000 + std::min(kYards, r * 8.0f);
        track += QStringLiteral("%1{\"tdd\":\"%2\"%3}")
                     .arg(r ? "," : "")
                     .arg(tdd, 0, 'f', 2)
                     .arg(r == static_cast<int>(kFenceYards / 8) ? ",\"tfl\":\"Fence\"" : "")
                     .toUtf8();
    }
    QByteArray horses;
    for (int i = 0; i < kRunners; ++i) {
        const float pace = 7.6f + 0.5f * std::sin(i * 1.7f) + 0.02f * i;
        QByteArray data;
        float d = 0, t = 0;
        bool jumped = false;
        const bool faller = i == 13;
        for (int s = 0; s < 399 && d < kYards + 12; ++s) {
            const char* rja = d > kYards - 160   ? (i % 3 == 0   ? "whipping"
                                                    : i % 3 == 1 ? "pushing"
                                                                 : "quessly waving")
                              : d > kYards - 320 ? "pushing"
                                                 : "ridden";
            QString extra;
            if (!jumped && d + pace > kFenceYards - 6) {
                extra = faller ? QStringLiteral(",\"rja\":\"Fall\"") : QStringLiteral(",\"rha\":\"jumping\"");
                jumped = true;
            }
            const bool down = faller && jumped;
            data += QStringLiteral("%1{\"rct\":\"%2\",\"distance\":\"%3\",\"rl\":\"%4\"%5,\"rs\":\"%6\"}")
                        .arg(s ? "," : "")
                        .arg(t, 0, 'f', 3)
                        .arg(d, 0, 'f', 3)
                        .arg(i)
                        .arg(extra.isEmpty() ? (down ? QStringLiteral(",\"rja\":\"Fall\"")
                                                     : QStringLiteral(",\"rja\":\"%1\"").arg(rja))
                                             : extra)
                        .arg(pace * 2, 0, 'f', 2)
                        .toUtf8();
            const float stride = down ? 0.4f : pace * (1 + 0.03f * std::sin(s * 0.3f + i));
            d += stride;
            t += 0.42f;
        }
        horses += QByteArray(i ? "," : "") + "{\"runnerData\":[" + data + "]}";
    }
    return "{\"race\":{\"isummary\":\"\",\"track_data\":[" + track + "],\"horses\":[" + horses +
           "],\"sounds\":[]}}";
}

// Every runner's figure stands where the race has it, not where it stood when it was made.
bool runnersPlaced(const QQuickView& view, const ReplayScene& scene) {
    for (int i = 0; i < scene.runnerCount(); ++i) {
        const QObject* node = view.rootObject()->findChild<QObject*>(QStringLiteral("RunnerFigure%1").arg(i));
        if (!node) return false;
        const QVector3D at = node->property("position").value<QVector3D>();
        if ((at - scene.runnerPosition(i)).length() > 0.01f) return false;
    }
    return true;
}

bool notBlank(const QImage& image) {
    // Sky above, grass below and runners between: many distinct colours.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y) & 0xf0f0f0);
    return colours.size() > 8;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const bool measure = app.arguments().contains(QStringLiteral("--fps"));
    const bool left = app.arguments().contains(QStringLiteral("--left"));
    QDir().mkpath(outDir);

    Clock clock;
    SimulationRun run(clock);
    SimulationRun::Inputs in;
    in.race.raceId = 9;
    in.race.direction = left ? 'L' : 'R';
    in.race.surface = 'T';
    in.simulation = {9, simulation()};
    in.runnerList = runnerList();
    run.setAspect(844.0f / 390.0f);
    QString problem;
    run.onProblem = [&](const QString& m) { problem = m; };
    run.start(in);
    if (!run.race()) {
        std::fprintf(stderr, "no race: %s\n", qPrintable(problem));
        return 2;
    }
    ReplayScene scene(run);

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setInitialProperties({{QStringLiteral("scene"), QVariant::fromValue(&scene)}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Hoofnote/Simulation/qml/ReplayView.qml")));
    if (view.status() != QQuickView::Ready) return 3;
    view.resize(844, 390);
    view.show();

    auto step = [&](double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            clock.advance(1.0 / 30);
            clock.runFrame();
        }
    };
    int failures = 0;
    auto shot = [&](const char* name) {
        app.processEvents();
        const QImage image = view.grabWindow();
        image.save(outDir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
        if (!notBlank(image)) {
            std::fprintf(stderr, "%s is blank\n", name);
            ++failures;
        }
    };

    if (measure) {
        step(5);
        QElapsedTimer timer;
        int frames = 0;
        QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
            ++frames;
            clock.advance(1.0 / 60);
            clock.runFrame();
            view.update();
        });
        // The event loop sleeps between frames as the app's does, leaving the processors to the
        // renderer.
        QEventLoop loop;
        QTimer::singleShot(6000, &loop, &QEventLoop::quit);
        timer.start();
        view.update();
        loop.exec();
        // A figure rate of a field left behind at the start would measure an empty course.
        if (!runnersPlaced(view, scene)) {
            std::fprintf(stderr, "the runners stayed where they were made\n");
            return 1;
        }
        std::printf("fps %.1f\n", frames * 1000.0 / static_cast<double>(timer.elapsed()));
        return 0;
    }

    step(4.4);
    shot("start");
    step(8.0);
    shot("mid");
    if (!runnersPlaced(view, scene)) {
        std::fprintf(stderr, "the runners stayed where they were made\n");
        ++failures;
    }
    step(16.1 - 8.4); // the leaders reach the fence
    shot("jump");
    while (run.race()->state() != StrideRace::State::Over && clock.time() < 80)
        step(0.25);
    step(0.3);
    shot("finish");
    return failures ? 1 : 0;
}
