// hoofnote-clips: writes the sandbox's video clips of one kind of race by playing one of its races
// of that kind in the app's own replay scene and grabbing the frames: the field idling before the
// off (paddock), breaking from the start (preview), racing mid-way (predictor) and coming to the line
// (live). Needs a GL display (Xvfb will do).
// Usage: hoofnote-clips OUTPUT_DIR KIND (flat-turf, flat-aw or jumps); the clips go into OUTPUT_DIR/KIND.
#include "Avi.h"

#include "Clips.h"
#include "Feeds.h"
#include "World.h"
#include "platform/Clock.h"
#include "simulation/ReplayScene.h"
#include "simulation/SimulationRun.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QtPlugin>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Hoofnote_SimulationPlugin)

using namespace hn;
using namespace hn::sim;

namespace {

constexpr int kWidth = 320, kHeight = 180, kFps = 15, kFrames = 48;
constexpr double kStep = 1.0 / kFps;

// The race the clips of a kind show: the biggest field of that kind today in the world the sandbox
// starts with.
struct Chosen {
    SimulationRun::Inputs inputs;
    std::string name;
};
std::optional<Chosen> chooseRace(const std::string& kind) {
    const auto start = sandbox::Clock::parseIso("2026-12-28T13:05:00");
    sandbox::World world(7, *start);
    sandbox::Variants variants;
    const sandbox::FeedContext context{world, *start, "http://127.0.0.1/", false, variants};
    const sandbox::Race* best = nullptr;
    for (int code : {0, -1, 1})
        for (int index : world.dayByCode(code)->races) {
            const sandbox::Race& race = world.races[static_cast<size_t>(index)];
            const sandbox::Course& course = world.courses[static_cast<size_t>(race.courseIndex)];
            if (race.abandoned || sandbox::clipKind(course) != kind) continue;
            if (!best || (best->dayCode != 0 && race.dayCode == 0) ||
                (best->dayCode == race.dayCode && race.runners.size() > best->runners.size()))
                best = &race;
        }
    if (!best) return std::nullopt;
    const auto runners = sandbox::runnerListFeed(context, best->dayCode, best->raceId);
    const auto simulation = sandbox::simulationFeed(context, best->dayCode, best->raceId);
    if (!runners || !simulation) return std::nullopt;
    const sandbox::Course& course = world.courses[static_cast<std::size_t>(best->courseIndex)];
    Chosen chosen;
    chosen.inputs.race.raceId = 1;
    chosen.inputs.race.surface = RaceDescriptor::surfaceOf(QString::fromStdString(course.surface));
    chosen.inputs.race.direction = RaceDescriptor::directionOf(QString::fromStdString(course.direction));
    chosen.inputs.race.course = QString::fromStdString(course.name);
    chosen.inputs.race.title = QString::fromStdString(best->title);
    chosen.inputs.race.numberOfRunners = int(best->runners.size());
    chosen.inputs.simulation = {1, QByteArray::fromStdString(*simulation)};
    chosen.inputs.runnerList = QByteArray::fromStdString(*runners);
    chosen.name = best->title + " at " + course.name;
    return chosen;
}

// How long the race runs on the replay's clock until the last runner is home.
double raceSeconds(const SimulationRun::Inputs& inputs) {
    Clock clock;
    SimulationRun run(clock);
    run.start(inputs);
    while (run.race() && run.race()->state() != StrideRace::State::Over && clock.time() < 600) {
        clock.advance(kStep);
        clock.runFrame();
    }
    return clock.time();
}

struct Clip {
    const char* name;
    double from; // seconds on the replay's clock
    std::vector<QImage> frames;
};

// Plays the race once, with the field held idling at the start first, and grabs each clip's frames as
// the clock passes its start.
bool play(const SimulationRun::Inputs& inputs, std::vector<Clip>& clips) {
    Clock clock;
    SimulationRun run(clock);
    run.setAspect(float(kWidth) / kHeight);
    run.setPreRace(true);
    run.start(inputs);
    if (!run.race()) return false;
    ReplayScene scene(run);
    scene.setQualityLevel(2);
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setInitialProperties({{QStringLiteral("scene"), QVariant::fromValue(&scene)}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Hoofnote/Simulation/qml/ReplayView.qml")));
    if (view.status() != QQuickView::Ready) return false;
    view.resize(kWidth, kHeight);
    view.show();
    for (Clip& clip : clips) {
        // Up to a second before the clip in long steps, which cost as much as short ones; then at the
        // clip's own rate, so that the camera has settled on the shot by its first frame.
        while (clock.time() < clip.from) {
            clock.advance(clock.time() < clip.from - 1 ? 0.25 : kStep);
            clock.runFrame();
        }
        for (int i = 0; i < kFrames; ++i) {
            clock.advance(kStep);
            clock.runFrame();
            QCoreApplication::processEvents();
            clip.frames.push_back(
                view.grabWindow().scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const auto& kinds = sandbox::clipKinds();
    if (argc < 3 || std::find(kinds.begin(), kinds.end(), argv[2]) == kinds.end()) {
        std::fprintf(stderr, "usage: hoofnote-clips OUTPUT_DIR flat-turf|flat-aw|jumps\n");
        return 2;
    }
    const QString outDir =
        QString::fromLocal8Bit(argv[1]) + QLatin1Char('/') + QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(outDir);
    const std::optional<Chosen> chosen = chooseRace(argv[2]);
    if (!chosen) {
        std::fprintf(stderr, "hoofnote-clips: the sandbox has no %s race to show\n", argv[2]);
        return 1;
    }
    // The field idles for the pre-race wait, then runs the race as the 3D tab plays it.
    const double off = SimulationRun::kPreRaceWait;
    const double length = raceSeconds(chosen->inputs);
    const double clip = kFrames * kStep;
    std::vector<Clip> wanted = {
        {"paddock", 0.5, {}},
        {"preview", off + 4.5, {}},
        {"predictor", off + length * 0.45, {}},
        {"live", off + std::max(0.0, length * 0.86 - clip), {}},
    };
    if (!play(chosen->inputs, wanted)) {
        std::fprintf(stderr, "hoofnote-clips: the replay did not start\n");
        return 1;
    }
    for (const Clip& c : wanted) {
        if (int(c.frames.size()) != kFrames || c.frames.front().size() != QSize(kWidth, kHeight)) {
            std::fprintf(stderr, "hoofnote-clips: the %s clip did not draw\n", c.name);
            return 1;
        }
        QFile file(outDir + QLatin1Char('/') + QLatin1String(c.name) + QStringLiteral(".avi"));
        if (!file.open(QIODevice::WriteOnly) || file.write(clips::avi(c.frames, kFps)) < 0) {
            std::fprintf(stderr, "hoofnote-clips: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        c.frames[kFrames / 2].save(outDir + QLatin1Char('/') + QLatin1String(c.name) +
                                   QStringLiteral(".png"));
    }
    std::printf("hoofnote-clips: %s, %.0f s, in %s\n", chosen->name.c_str(), length, qPrintable(outDir));
    return 0;
}
