// hoofnote-clips: writes the sandbox's video clips of one kind of race by playing one of its races
// of that kind in the app's own replay scene and grabbing the frames: the field idling before the
// off (paddock), breaking from the start (preview), racing mid-way (predictor) and coming to the line
// (live). From the same run it grabs one larger still of each moment (start, break, gallop, finish at
// the post), and from a short run of a five-runner race one of its field at the start (poster), for the
// pictures the sandbox serves. Needs a GL display (Xvfb will do).
// Usage: hoofnote-clips OUTPUT_DIR KIND (flat-turf, flat-aw or jumps); the files go into OUTPUT_DIR/KIND.
#include "Avi.h"

#include "Clips.h"
#include "Feeds.h"
#include "Stills.h"
#include "World.h"
#include "platform/Clock.h"
#include "simulation/ReplayScene.h"
#include "simulation/SimulationRun.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QThread>
#include <QtPlugin>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Hoofnote_SimulationPlugin)

using namespace hn;
using namespace hn::sim;

namespace {

constexpr int kWidth = 320, kHeight = 180, kFps = 15, kFrames = 48;
// The stills fill a card's picture on a phone at twice its points; the same shape as the clips, so
// that the camera frames them alike.
constexpr int kStillWidth = 640, kStillHeight = 360;
constexpr double kStep = 1.0 / kFps;

// The race the clips of a kind show: the biggest field of that kind today in the world the sandbox
// starts with; or the smallest, the size of the day's big race, for the preview's poster.
struct Chosen {
    SimulationRun::Inputs inputs;
    std::string name;
};
std::optional<Chosen> chooseRace(const std::string& kind, bool smallest) {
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
                (best->dayCode == race.dayCode && (smallest ? race.runners.size() < best->runners.size()
                                                            : race.runners.size() > best->runners.size())))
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

// How long the race runs on the replay's clock until the leader reaches the line, and until the last
// runner is home.
struct Timing {
    double leaderHome = -1, length = 0;
};
Timing raceTimes(const SimulationRun::Inputs& inputs) {
    Clock clock;
    SimulationRun run(clock);
    run.start(inputs);
    Timing t;
    while (run.race() && run.race()->state() != StrideRace::State::Over && clock.time() < 600) {
        clock.advance(kStep);
        clock.runFrame();
        if (t.leaderHome < 0 && run.race()->progress() >= 0.995f) t.leaderHome = clock.time();
    }
    t.length = clock.time();
    if (t.leaderHome < 0) t.leaderHome = t.length;
    return t;
}

struct Clip {
    const char* name;  // none for a still alone
    double from;       // seconds on the replay's clock
    const char* still; // the still grabbed from this clip's moment, if any
    int stillFrame;    // and at which of its frames
    std::vector<QImage> frames;
    QImage stillImage;
    int length() const { return name ? kFrames : stillFrame + 1; }
};

// Resizes the window and waits until the scene has taken the new size, so that the next grab is of it.
bool resizeTo(QQuickView& view, QSize size) {
    view.resize(size);
    for (int i = 0; i < 200; ++i) {
        QCoreApplication::processEvents();
        if (view.size() == size && view.rootObject() && view.rootObject()->size() == QSizeF(size))
            return true;
        QThread::msleep(5);
    }
    return false;
}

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
    // The clips and stills carry none of the replay's panels, so no ring marks a runner either.
    scene.setInsightRingShown(false);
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
        for (int i = 0; i < clip.length(); ++i) {
            clock.advance(kStep);
            clock.runFrame();
            QCoreApplication::processEvents();
            clip.frames.push_back(
                view.grabWindow().scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            if (clip.still && i == clip.stillFrame) {
                if (!resizeTo(view, {kStillWidth, kStillHeight})) return false;
                clip.stillImage = view.grabWindow().scaled(kStillWidth, kStillHeight, Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation);
                if (!resizeTo(view, {kWidth, kHeight})) return false;
            }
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
    const std::optional<Chosen> chosen = chooseRace(argv[2], false);
    const std::optional<Chosen> small = chooseRace(argv[2], true);
    if (!chosen || !small) {
        std::fprintf(stderr, "hoofnote-clips: the sandbox has no %s race to show\n", argv[2]);
        return 1;
    }
    // The field idles for the pre-race wait, then runs the race as the 3D tab plays it.
    const double off = SimulationRun::kPreRaceWait;
    const Timing timing = raceTimes(chosen->inputs);
    const bool jumps = std::string(argv[2]) == "jumps";
    const double length = timing.length;
    const double clip = kFrames * kStep;
    std::vector<Clip> wanted = {
        {"paddock", 0.5, "start", kFrames / 2, {}, {}},
        {"preview", off + 4.5, "break", kFrames / 2, {}, {}},
        {"predictor", off + length * 0.45, "gallop", kFrames / 2, {}, {}},
        {"live", off + std::max(0.0, length * 0.86 - clip), nullptr, -1, {}, {}},
        // The leaders at the post; over jumps a few strides before it, where the director still runs
        // beside them rather than showing the whole run-in.
        {nullptr, off + timing.leaderHome - (jumps ? 3.0 : 0.0), "finish", 1, {}, {}},
    };
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const Clip& a, const Clip& b) { return a.from < b.from; });
    // A field of a big race's size at the start, for its poster.
    std::vector<Clip> poster = {{nullptr, 0.5, "poster", 2, {}, {}}};
    if (!play(chosen->inputs, wanted) || !play(small->inputs, poster)) {
        std::fprintf(stderr, "hoofnote-clips: the replay did not start\n");
        return 1;
    }
    wanted.push_back(std::move(poster.front()));
    for (const Clip& c : wanted) {
        if (c.name &&
            (int(c.frames.size()) != kFrames || c.frames.front().size() != QSize(kWidth, kHeight))) {
            std::fprintf(stderr, "hoofnote-clips: the %s clip did not draw\n", c.name);
            return 1;
        }
        QFile file(outDir + QLatin1Char('/') + QLatin1String(c.name) + QStringLiteral(".avi"));
        if (c.name && (!file.open(QIODevice::WriteOnly) || file.write(clips::avi(c.frames, kFps)) < 0)) {
            std::fprintf(stderr, "hoofnote-clips: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        if (!c.still) continue;
        if (c.stillImage.size() != QSize(kStillWidth, kStillHeight)) {
            std::fprintf(stderr, "hoofnote-clips: the %s still did not draw\n", c.still);
            return 1;
        }
        const QImage rgb = c.stillImage.convertToFormat(QImage::Format_RGB888);
        std::string pixels;
        pixels.reserve(std::size_t(kStillWidth) * kStillHeight * 3);
        for (int y = 0; y < rgb.height(); ++y)
            pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), std::size_t(rgb.width()) * 3);
        QFile still(outDir + QLatin1Char('/') + QLatin1String(c.still) + QStringLiteral(".still"));
        const std::string bytes = sandbox::encodeStill(kStillWidth, kStillHeight, pixels);
        if (bytes.empty() || !still.open(QIODevice::WriteOnly) ||
            still.write(bytes.data(), qint64(bytes.size())) < 0) {
            std::fprintf(stderr, "hoofnote-clips: cannot write %s\n", qPrintable(still.fileName()));
            return 1;
        }
    }
    std::printf("hoofnote-clips: %s, %.0f s, in %s\n", chosen->name.c_str(), length, qPrintable(outDir));
    return 0;
}
