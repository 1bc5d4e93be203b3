// Renders a replayed race of twenty runners over a fence under a real GL context, saves pictures at the
// start, mid-race, over the jump and at the finish, checks they are not blank, and measures the frame
// rate at phone size; late in the race, at the line and at the finish no runner is cut by the picture's edge.
// Usage: simulation_replay_shots OUTPUT_DIR [--fps] [--left] [--all-weather] [--flat]
#include "SceneShots.h"
#include "platform/Clock.h"
#include "simulation/ReplayScene.h"
#include "simulation/SimulationRun.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickView>
#include <QtPlugin>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Hoofnote_SimulationPlugin)

using namespace hn;
using namespace hn::sim;

namespace {

constexpr int kRunners = 20;
constexpr float kYards = 700;
constexpr float kFenceYards = 300;

// Each runner keeps its own pace with a little wave in it, jumps the fence, and is pushed then whipped
// home; one of them falls at the fence.
QByteArray simulation(bool flat) {
    QByteArray track;
    const int rows = static_cast<int>(kYards / 8);
    for (int r = 0; r <= rows; ++r) {
        const float tdd = 1000 + std::min(kYards, r * 8.0f);
        track += QStringLiteral("%1{\"tdd\":\"%2\"%3}")
                     .arg(r ? "," : "")
                     .arg(tdd, 0, 'f', 2)
                     .arg(!flat && r == static_cast<int>(kFenceYards / 8) ? ",\"tfl\":\"Fence\"" : "")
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
            if (!flat && !jumped && d + pace > kFenceYards - 6) {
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

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const bool measure = app.arguments().contains(QStringLiteral("--fps"));
    const bool left = app.arguments().contains(QStringLiteral("--left"));
    const bool allWeather = app.arguments().contains(QStringLiteral("--all-weather"));
    const bool flat = app.arguments().contains(QStringLiteral("--flat"));
    QDir().mkpath(outDir);

    Clock clock;
    SimulationRun run(clock);
    SimulationRun::Inputs in;
    in.race.raceId = 9;
    in.race.direction = left ? 'L' : 'R';
    in.race.surface = allWeather ? 'A' : 'T';
    in.simulation = {9, simulation(flat)};
    in.runnerList = shots::runnerList(kRunners);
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
    if (!shots::showScene(view, &scene, "ReplayView.qml")) return 3;

    auto step = [&](double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            clock.advance(1.0 / 30);
            clock.runFrame();
        }
    };
    int failures = 0;
    auto shot = [&](const char* name) { shots::shot(view, outDir, name, failures); };

    if (measure) {
        step(5);
        return shots::printFps(view, clock, scene);
    }

    step(4.4);
    shot("start");
    step(8.0);
    shot("mid");
    shots::checkPlaced(view, scene, failures);
    step(5.9); // the leaders come to the fence
    shot("jump");
    // Late in the race the closing shot stands by the line; the leaders run to it and past it.
    auto leader = [&] {
        float front = 0;
        for (const SimRunner& r : run.race()->runners())
            front = std::max(front, std::abs(r.position.z()));
        return front;
    };
    const float post = run.race()->postDistance();
    for (const auto& [name, at] : {std::pair{"late", post - 20}, std::pair{"line", post}}) {
        while (leader() < at && clock.time() < 80) {
            step(1.0 / 30);
            // Every frame on the way, not only the one saved: a cut runner shows for a moment too.
            shots::checkWhole(scene, name, failures);
        }
        shot(name);
    }
    while (run.race()->state() != StrideRace::State::Over && clock.time() < 80)
        step(0.25);
    step(2.0); // the camera settles on the winner
    shot("finish");
    shots::checkWhole(scene, "finish", failures);
    shots::checkFillsScaledScreens(view, clock, &scene, "ReplayView.qml", failures);
    return failures ? 1 : 0;
}
