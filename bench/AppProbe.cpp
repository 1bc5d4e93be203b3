#include "AppProbe.h"

#include "EventPump.h"
#include "Measure.h"
#include "Scene.h"
#include "app/AppShell.h"
#include "app/HoofnoteApp.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/ClockDriver.h"
#include "platform/Settings.h"
#include "racecard/RaceCardPresenter.h"
#include "racelist/RaceListModel.h"
#include "racelist/RaceListPresenter.h"
#include "ui/RowsModel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>

namespace bench {

namespace {

void say(const char* key, double value) {
    std::printf("%s %.3f\n", key, value);
    std::fflush(stdout);
}

// Runs events until `done` holds or the limit passes; false on the limit. The probe's calls stand in
// for taps and timer ticks, which reach the app from its event loop, so what they let go is deleted
// as that loop would.
bool waitFor(const std::function<bool()>& done, int limitMs = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs) return false;
        driver::runEvents(5);
    }
    return true;
}

int fail(const char* what) {
    std::fprintf(stderr, "bench: %s\n", what);
    return 1;
}

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class Probe {
  public:
    Probe(const QString& root, bool trace) : m_trace(trace) {
        hn::AppOptions options;
        // The app starts as a deployment does, from a settings file: the sandbox's, for its port.
        options.settingsFile = m_profile.filePath(QStringLiteral("settings.json"));
        QFile settings(options.settingsFile);
        if (settings.open(QIODevice::WriteOnly)) settings.write(hn::Settings::defaults(root).toJson());
        settings.close();
        options.profileDir = m_profile.path();
        options.quiet = true;
        m_app = std::make_unique<hn::HoofnoteApp>(options);
        if (m_app->window())
            QObject::connect(m_app->window(), &QQuickWindow::frameSwapped, [this] { ++m_swaps; });
    }
    bool ok() const { return m_app->ok(); }
    hn::HoofnoteApp& app() { return *m_app; }
    int swaps() const { return m_swaps.load(); }

    // The next frame put on screen after this call.
    bool nextFrame() {
        const int seen = m_swaps.load();
        m_app->window()->update();
        return waitFor([&] { return m_swaps.load() > seen; });
    }

    bool raceListShown() {
        // The presenter first: walking the whole scene on every turn of the wait would slow the start.
        if (!m_app->shell().raceList() || !list().shown()) return false;
        for (QQuickItem* item : scene::find(m_app->window(), QStringLiteral("RaceListPanel")))
            if (scene::isShown(item)) return true;
        return false;
    }

    // Nothing pending; the clock's short waits are jumped, since the figure is the work around them.
    bool settleJumping(const std::function<bool()>& done) {
        return waitFor([&] {
            const double due = m_app->clock().nextOneShotDueIn();
            if (due >= 0 && due < 2.0) m_app->clockDriver().jump(due + 0.001);
            return done() && m_app->activity().pending() == 0;
        });
    }

    // Turns the device to landscape and back, so that both orientations' screens stand made.
    bool turnAndBack() {
        for (const bool landscape : {true, false}) {
            m_app->turn();
            if (!settleJumping([&] { return m_app->shell().landscape() == landscape; }) || !nextFrame())
                return false;
        }
        return true;
    }

    struct TurnTimes {
        double ms = -1;  // from the turn to its first frame drawn
        double cpu = -1; // the main thread's work in that time
        int rows = -1;   // the runner rows the newly shown screens held as that frame was made
    };

    // Turns the device with a card open, timing the turn to its first frame and counting the rows
    // that frame has to show.
    TurnTimes turnWithCard() {
        const bool landscape = !m_app->shell().landscape();
        const char* shown = landscape ? "LGui" : "PGui";
        TurnTimes times;
        QElapsedTimer timer;
        timer.start();
        const double cpu = threadCpuMs();
        // Called on the render thread while the main thread is held for the frame's sync: the scene
        // stands still to be read.
        const auto synced = QObject::connect(
            m_app->window(), &QQuickWindow::beforeSynchronizing, m_app->window(),
            [&] {
                if (times.rows < 0 && m_app->shell().landscape() == landscape) times.rows = runnerRows(shown);
            },
            Qt::DirectConnection);
        m_app->turn();
        const bool drawn = waitFor([&] { return m_app->shell().landscape() == landscape; }) && nextFrame();
        QObject::disconnect(synced);
        if (!drawn) return {};
        times.ms = double(timer.nsecsElapsed()) / 1e6;
        times.cpu = threadCpuMs() - cpu;
        return times;
    }

    // The runner rows made in one orientation's screens, shown or resting in a list's reuse pool.
    int runnerRows(const char* root) {
        int count = 0;
        for (QQuickItem* screens : scene::made(m_app->window()->contentItem(), QLatin1String(root)))
            count += int(scene::made(screens, QStringLiteral("RaceRunnerItem")).size());
        return count;
    }

    hn::RaceListPresenter& list() { return *m_app->shell().raceList(); }
    hn::RaceCardPresenter& card() {
        return *m_app->shell().property("raceCard").value<hn::RaceCardPresenter*>();
    }

    struct CardTimes {
        double fromWaits = -1; // from the end of the tap's own waits to the card drawn
        double fromTap = -1;
        double road = -1; // from the end of the waits to the rows put in the runner model
        double cpu = -1;  // the main thread's work from the end of the waits to the card drawn
    };

    // The race rows of the day's list, its section heads left out.
    int raceRows() {
        const hn::RaceListModel& rows = *list().races();
        int count = 0;
        for (int row = 0; row < rows.rowCount(); ++row)
            count += rows.data(rows.index(row), hn::RaceListModel::ItemTypeRole).toString() !=
                     QLatin1String("section");
        return count;
    }

    // The race behind the n-th race row of the list (from 1), counted as a user counts them: course
    // headers are not race rows. -1 when there is no such row or its tap opens a result or a live race
    // rather than a card.
    int raceRow(int n) {
        const hn::RaceListModel& rows = *list().races();
        for (int row = 0; row < rows.rowCount(); ++row) {
            const QModelIndex at = rows.index(row);
            if (rows.data(at, hn::RaceListModel::ItemTypeRole).toString() == QLatin1String("section"))
                continue;
            if (--n > 0) continue;
            const QString kind = rows.data(at, hn::RaceListModel::RowKindRole).toString();
            if (kind == QLatin1String("finished") || kind == QLatin1String("live")) return -1;
            return rows.data(at, hn::RaceListModel::RaceIndexRole).toInt();
        }
        return -1;
    }

    // Opens the race at `index` of the day's list and times its card of `runners` until drawn.
    // A row tap shows its pressed look until the end of this frame and of the next, and only then
    // starts the card's road; those two waits are the app's by design, so the main figure starts when
    // the second has ended. A call for the next frame queued after the first end of frame runs at the
    // start of the frame whose end resumes the tap: just before the road starts.
    CardTimes openCard(int index, int runners) {
        hn::Clock& clock = m_app->clock();
        QElapsedTimer timer;
        timer.start();
        // With --trace, each frame of the open on standard error: when its animation step ran and the
        // main thread's work since the tap, so that the time can be placed.
        const double cpuAtTap = threadCpuMs();
        std::vector<QMetaObject::Connection> traced;
        auto mark = [&](const char* what) {
            std::fprintf(stderr, "  %-9s at %6.1f ms, main thread %5.1f ms\n", what,
                         double(timer.nsecsElapsed()) / 1e6, threadCpuMs() - cpuAtTap);
        };
        if (m_trace) {
            traced.push_back(
                QObject::connect(m_app->window(), &QQuickWindow::afterAnimating, [&] { mark("frame"); }));
            traced.push_back(
                QObject::connect(card().runners(), &QAbstractItemModel::modelReset, [&] { mark("rows"); }));
        }
        qint64 waitsEnded = -1;
        double cpuAtWaitsEnd = 0;
        bool roadAfterWaits = false;
        hn::Clock::TimerId second = 0;
        qint64 rowsAt = -1;
        const QMetaObject::Connection rows =
            QObject::connect(card().runners(), &QAbstractItemModel::modelReset, [&] {
                if (rowsAt < 0) rowsAt = timer.nsecsElapsed();
            });
        list().OnDefaultRaceItemBtnClicked(index);
        const hn::Clock::TimerId first = clock.onEndOfFrame([&] {
            second = clock.onNextFrame([&] {
                waitsEnded = timer.nsecsElapsed();
                cpuAtWaitsEnd = threadCpuMs();
                if (m_trace) mark("waits end");
                roadAfterWaits = !m_app->activity().describe().contains(QLatin1String("race card load"));
            });
        });
        const bool drawn =
            settleJumping([&] { return card().shown() && card().runners()->rowCount() >= runners; }) &&
            nextFrame();
        clock.cancel(first);
        if (second) clock.cancel(second);
        QObject::disconnect(rows);
        for (const auto& c : traced)
            QObject::disconnect(c);
        if (m_trace) mark("drawn");
        if (!drawn) return {};
        if (waitsEnded < 0 || !roadAfterWaits) {
            fail("the card's road started before the row tap's waits had ended");
            return {};
        }
        const qint64 end = timer.nsecsElapsed();
        return {double(end - waitsEnded) / 1e6, double(end) / 1e6,
                rowsAt < 0 ? -1 : double(rowsAt - waitsEnded) / 1e6, threadCpuMs() - cpuAtWaitsEnd};
    }

    bool closeCard() {
        card().OnRunCondHfnMenuBtnClicked();
        return settleJumping([&] { return !card().shown() && list().shown(); });
    }

    // Flings the shown list named `name` up and down, returning each frame's main-thread work; empty
    // when no such list is on screen.
    std::vector<double> fling(const QString& name, int ms) {
        QQuickItem* target = nullptr;
        for (QQuickItem* l : scene::flickables(m_app->window()))
            if (l->objectName() == name) target = l;
        if (!target) return {};
        FrameWork work(m_app->window());
        work.start();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; timer.elapsed() < ms; ++i) {
            QMetaObject::invokeMethod(target, "flick", Q_ARG(qreal, 0.0),
                                      Q_ARG(qreal, i % 2 ? 6000.0 : -6000.0));
            runFor(600);
        }
        work.stop();
        if (m_trace) {
            const auto& frames = work.frames();
            int over = 0;
            for (double f : frames)
                over += f > 4.0;
            std::fprintf(stderr, "  %s: %d of %zu frames over 4 ms:", qPrintable(name), over, frames.size());
            for (std::size_t i = 0; i < frames.size(); ++i)
                if (frames[i] > 4.0) std::fprintf(stderr, " #%zu %.1f", i, frames[i]);
            std::fprintf(stderr, "\n");
        }
        return work.frames();
    }

  private:
    bool m_trace;
    QTemporaryDir m_profile;
    std::unique_ptr<hn::HoofnoteApp> m_app;
    std::atomic<int> m_swaps{0};
};

int argument(const QStringList& arguments, const QString& name) {
    const auto at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : -1;
}

} // namespace

int runEmptyWindow() {
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 390; height: 844; visible: true }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) return 1;
    std::atomic<int> swaps{0};
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] { ++swaps; });
    if (!waitFor([&] { return swaps.load() > 0; })) return 1;
    std::printf("frame\n");
    std::fflush(stdout);
    runFor(500);
    say("peak_kb", double(peakMemoryKb()));
    return 0;
}

int runApp(const QString& root, const QStringList& arguments) {
    Probe probe(root, arguments.contains(QStringLiteral("--trace")));
    if (!probe.ok()) return fail("the app did not start");
    if (!waitFor([&] { return probe.raceListShown(); }) || !probe.nextFrame()) return fail("no race list");
    std::printf("drawn\n");
    std::fflush(stdout);
    if (arguments.contains(QStringLiteral("--start-only"))) return 0;
    if (!probe.settleJumping([] { return true; })) return fail("the race list did not settle");

    const int card = argument(arguments, QStringLiteral("--card"));
    const int longCard = argument(arguments, QStringLiteral("--long-card"));
    const bool growth = arguments.contains(QStringLiteral("--growth"));

    // Every race of the list still to run in turn, each a different card, as a user reads down the day.
    if (growth) {
        std::vector<int> races;
        for (int row = 1; row <= probe.raceRows(); ++row)
            if (const int race = probe.raceRow(row); race >= 0) races.push_back(race);
        if (races.size() < 4) return fail("fewer than four races of the list open cards");
        std::fprintf(stderr, "growth over %zu races\n", races.size());
        // The figure is taken at the 500th card; `--cards N` reads on to the Nth, to see whether what
        // grew goes on growing.
        const int cards = std::max(500, argument(arguments, QStringLiteral("--cards")));
        long at50 = 0, at500 = 0;
        for (int i = 1; i <= cards; ++i) {
            if (probe.openCard(races[std::size_t(i - 1) % races.size()], 1).fromWaits < 0 ||
                !probe.closeCard())
                return fail("a card did not open or close");
            if (i == 50) at50 = currentMemoryKb();
            if (i == 500) at500 = currentMemoryKb();
            if (arguments.contains(QStringLiteral("--trace")) && i % 50 == 0)
                std::fprintf(stderr, "card %d: %.1f MB (%s)\n", i, double(currentMemoryKb()) / 1024,
                             memoryParts().c_str());
        }
        std::fprintf(stderr, "  growth %.2f %% (%.1f MB at the 50th card, %.1f MB at the 500th)\n",
                     100.0 * double(at500 - at50) / double(at50), double(at50) / 1024, double(at500) / 1024);
        say("growth_percent", 100.0 * double(at500 - at50) / double(at50));
        say("growth_kb_per_card", double(at500 - at50) / 450);
        if (cards > 500) say("growth_percent_last", 100.0 * double(currentMemoryKb() - at50) / double(at50));
        return 0;
    }

    std::vector<double> work = probe.fling(QStringLiteral("RaceScroll1"), 3000);
    if (work.empty()) return fail("the race list did not scroll");
    say("race_list_scroll_p99_ms", percentile(work, 0.99));
    // Both orientations' screens made, as after the user has turned the phone once and back.
    const bool turned = arguments.contains(QStringLiteral("--turned"));
    if (turned && !probe.turnAndBack()) return fail("the turns did not settle");
    if (card >= 0) {
        const auto times = probe.openCard(card, 20);
        if (times.fromWaits < 0) return fail("the 20-runner card was not drawn");
        say("card_open_ms", times.fromWaits);
        say("card_open_cpu_ms", times.cpu);
        say("card_tap_ms", times.fromTap);
        say("card_road_ms", times.road);
        if (turned) {
            say("card_rows_shown", probe.runnerRows("PGui"));
            say("card_rows_hidden", probe.runnerRows("LGui"));
            const auto turn = probe.turnWithCard();
            if (turn.ms < 0) return fail("the turn with the card open was not drawn");
            say("card_turn_ms", turn.ms);
            say("card_turn_cpu_ms", turn.cpu);
            say("card_turn_rows", turn.rows);
            if (probe.turnWithCard().ms < 0 || !probe.settleJumping([] { return true; }))
                return fail("the turn back did not settle");
        }
        say("peak_kb", double(peakMemoryKb()));
        if (arguments.contains(QStringLiteral("--until-peak"))) return 0;
        if (!probe.closeCard()) return fail("the card did not close");
    }
    if (longCard >= 0) {
        if (probe.openCard(longCard, 40).fromWaits < 0) {
            fail("the 40-runner card was not drawn; its fling is left out");
        } else {
            runFor(300);
            const auto cardWork = probe.fling(QStringLiteral("RaceCondRunScroll"), 3000);
            if (cardWork.empty()) return fail("the long card did not scroll");
            work.insert(work.end(), cardWork.begin(), cardWork.end());
            if (!probe.closeCard()) return fail("the long card did not close");
        }
    }
    say("scroll_p99_ms", percentile(work, 0.99));
    say("scroll_frames", double(work.size()));
    if (arguments.contains(QStringLiteral("--no-idle"))) return 0;

    const auto tab = probe.list().tabNames().indexOf(QStringLiteral("Settings"));
    probe.list().OnRaceTabButtonClicked(int(tab));
    if (!probe.settleJumping([] { return true; })) return fail("the Settings tab did not settle");
    runFor(1500); // the tab's own transition ends
    const auto clockFrames = probe.app().clock().framesRun();
    const int swaps = probe.swaps();
    runFor(10000);
    say("idle_frames", double(probe.swaps() - swaps));
    say("idle_clock_frames", double(probe.app().clock().framesRun() - clockFrames));
    return 0;
}

} // namespace bench
