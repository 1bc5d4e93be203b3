// Renders the live visualiser with twenty runners over a chase run slower than the feed's pace line,
// under a real GL context: pictures at the start, mid-race and at the finish, which must not be blank,
// and the frame rate at phone size. Usage: simulation_visualiser_shots OUTPUT_DIR [--fps]
#include "SceneShots.h"
#include "platform/Clock.h"
#include "simulation/VisualiserRace.h"
#include "simulation/VisualiserScene.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickView>
#include <QtPlugin>
#include <QtQml/QQmlExtensionPlugin>
#include <cmath>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Hoofnote_SimulationPlugin)

using namespace hn;
using namespace hn::sim;

namespace {

constexpr int kRunners = 20;
constexpr double kYards = 900;

// Each runner keeps a pace of its own, a little below the feed's standard pace as over fences; the
// feed gives how far each lies behind the pace line, standing still past the post.
double yardsPerSecond(int i) {
    return 15.6 - 0.07 * i + 0.2 * std::sin(i * 1.3);
}

FeedState feedAt(double t) {
    constexpr double pace = VisualiserRace::kBaseStep / 4;
    auto list = std::make_shared<std::vector<FeedRunner>>();
    bool done = true;
    for (int i = 0; i < kRunners; ++i) {
        const double finish = kYards / yardsPerSecond(i);
        const double at = std::min(t, finish);
        const double behind = at * pace - yardsPerSecond(i) * at * kUnitConversion;
        list->push_back({QStringLiteral("r%1").arg(i), QString::number(behind, 'f', 2),
                         at > finish * 0.8 ? QStringLiteral("Ridden") : QStringLiteral("Cruise")});
        done = done && t >= finish;
    }
    FeedState feed;
    feed.raceStatus = done ? QStringLiteral("Finished") : QStringLiteral("Running");
    feed.apiReady = true;
    feed.runners = std::move(list);
    return feed;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const bool measure = app.arguments().contains(QStringLiteral("--fps"));
    QDir().mkpath(outDir);

    const std::vector<RunnerInfo> runners = readRunnerList(shots::runnerList(kRunners));
    VisualiserRace race(runners);
    VisualiserScene scene;
    scene.setRace(&race, runners);

    QQuickView view;
    if (!shots::showScene(view, &scene, "VisualiserView.qml")) return 3;

    // The race as the app runs it: the feed polled every four seconds, the race and the scene moved
    // each frame of the clock.
    Clock clock;
    FeedState feed = feedAt(0);
    double polled = 0;
    race.start(feed.raceStatus);
    clock.every(Clock::kFixedStep, [&] {
        const double t = clock.time();
        if (t - polled >= 4) feed = feedAt(polled = t);
        race.frame(Clock::kFixedStep, feed);
        scene.update(static_cast<float>(Clock::kFixedStep));
    });
    auto step = [&](double seconds) {
        for (double t = 0; t < seconds && !race.raceOver(); t += Clock::kFixedStep) {
            clock.advance(Clock::kFixedStep);
            clock.runFrame();
        }
    };
    int failures = 0;
    auto shot = [&](const char* name) { shots::shot(view, outDir, name, failures); };

    if (measure) {
        step(20);
        return shots::printFps(view, clock, scene);
    }
    step(0.5);
    shot("visualiser_start");
    step(30);
    shot("visualiser_mid");
    shots::checkPlaced(view, scene, failures);
    step(200);
    shot("visualiser_finish");
    if (!race.finished()) {
        std::fprintf(stderr, "the race did not finish\n");
        ++failures;
    }
    shots::checkFillsScaledScreens(view, clock, &scene, "VisualiserView.qml", failures);
    return failures ? 1 : 0;
}
