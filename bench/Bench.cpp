// hoofnote-bench: measures the app's speed figures, each beside a floor measured in the same run, and
// writes them as one JSON object. `hoofnote-bench [--out FILE] [--runs N] [--start-only | --memory |
// --growth | --requests | --card | --forecast | --scenes]`; run it under X (Xvfb). `--start-only`
// measures the start beside its floor, `--memory` only the peak memory figure, the same way, with the
// time of the card it is taken on, `--scenes` only the two 3D scenes' frame rates, `--growth` only the memory
// growth over 500 cards, a median of `--runs` like the others (with the memory at every 50th on standard
// error; `--cards N` reads on to the Nth card and gives the growth to it as well), `--requests` only the
// requests of the main journeys beside those their screens need, `--card` only the card's open time and the
// scroll frames (with `--trace`, each open's frames; with `--turned`, opened after a turn and back, and the
// runner rows each orientation's screens made), `--forecast` only the forecast and the list load beside their
// floors; each prints its figure and writes no file. `--under "COMMAND ARGS"` starts each measured child
// under that command (a profiler such as heaptrack), whose own cost then counts in the figures.
#include "AppProbe.h"
#include "Measure.h"
#include "Requests.h"
#include "SandboxProcess.h"
#include "app/AppStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

Q_IMPORT_QML_PLUGIN(Hoofnote_AppPlugin)

namespace {

using Figures = std::map<std::string, double>;

// The command each child runs under (`--under`); empty to run it directly.
QStringList g_under;

// Starts this program in a child mode; `firstMs` is the time from the start to its first line.
bool child(const QStringList& arguments, Figures* figures, double* firstMs = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    if (g_under.isEmpty())
        process.start(QCoreApplication::applicationFilePath(), arguments);
    else
        process.start(g_under.first(),
                      g_under.mid(1) + QStringList{QCoreApplication::applicationFilePath()} + arguments);
    bool first = true;
    auto readLines = [&] {
        while (process.canReadLine()) {
            const QList<QByteArray> parts = process.readLine().trimmed().split(' ');
            if (first && firstMs) *firstMs = double(timer.nsecsElapsed()) / 1e6;
            first = false;
            if (parts.size() == 2) (*figures)[parts[0].toStdString()] = parts[1].toDouble();
        }
    };
    while (process.state() != QProcess::NotRunning) {
        if (!process.canReadLine() && !process.waitForReadyRead(600000)) break;
        readLines();
    }
    // What the child wrote just before it ended may still wait in the pipe.
    process.waitForFinished();
    readLines();
    if (process.exitCode() != 0) std::fprintf(stderr, "%s failed\n", qPrintable(arguments.join(' ')));
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && !first;
}

// Medians of each figure over `runs` children; with `firstKey`, also of the time to each child's first line.
Figures medians(const QStringList& arguments, int runs, const char* firstKey = nullptr) {
    std::map<std::string, std::vector<double>> all;
    for (int i = 0; i < runs; ++i) {
        Figures f;
        double first = 0;
        if (!child(arguments, &f, &first)) continue;
        if (firstKey) f[firstKey] = first;
        for (const auto& [k, v] : f)
            all[k].push_back(v);
    }
    Figures out;
    for (auto& [k, v] : all)
        out[k] = bench::median(v);
    return out;
}

struct Races {
    QString fortyId, shortId, longId;
    int shortIndex = -1, longIndex = -1;
};

// Two races not yet off today: one to carry a card of 20 runners, one of 40, both cut from the day's
// field of 40 and served in place of their own lists.
bool prepareRaces(SandboxProcess& sandbox, Races* races, QByteArray* forty, QString* error) {
    QByteArray state;
    if (!sandbox.control("POST", QStringLiteral("variants"), R"({"splash":"none","consent":"none"})", &state,
                         error) ||
        !sandbox.control("GET", QStringLiteral("state"), {}, &state, error))
        return false;
    const auto day = nlohmann::json::parse(state.toStdString())["days"][1]["races"];
    for (std::size_t i = 0; i < day.size(); ++i) {
        const auto& race = day[i];
        const QString id = QString::fromStdString(race["race_id"].get<std::string>());
        if (race["runners"] == 40) races->fortyId = id;
        if (race["state"] != "Idle") continue;
        if (races->shortIndex < 0)
            races->shortIndex = int(i), races->shortId = id;
        else if (races->longIndex < 0)
            races->longIndex = int(i), races->longId = id;
    }
    if (races->fortyId.isEmpty() || races->longIndex < 0)
        return *error = QStringLiteral("no races to open"), false;
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(
        QUrl(sandbox.root() + QStringLiteral("data/version/4/quorvel/runners/lists/0/") + races->fortyId)));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    *forty = reply->readAll();
    reply->deleteLater();
    if (forty->isEmpty()) return *error = QStringLiteral("no runner list of 40"), false;

    auto serve = [&](const QString& raceId, std::size_t runners) {
        auto doc = nlohmann::ordered_json::parse(forty->toStdString());
        for (const char* list : {"runners", "compute"})
            if (doc.contains(list) && doc[list].is_array() && doc[list].size() > runners)
                doc[list].erase(doc[list].begin() + std::ptrdiff_t(runners), doc[list].end());
        std::string body = doc.dump();
        const std::string from = "\"race_id\":\"" + races->fortyId.toStdString() + "\"";
        const std::string to = "\"race_id\":\"" + raceId.toStdString() + "\"";
        for (auto at = body.find(from); at != std::string::npos; at = body.find(from, at + to.size()))
            body.replace(at, from.size(), to);
        for (const char* version : {"4", "4-nb"}) {
            const nlohmann::json override = {{"path", std::string("/data/version/") + version +
                                                          "/quorvel/runners/lists/0/" + raceId.toStdString()},
                                             {"status", 200},
                                             {"contentType", "application/json"},
                                             {"body", body}};
            QByteArray reply;
            if (!sandbox.control("POST", QStringLiteral("override"),
                                 QByteArray::fromStdString(override.dump()), &reply, error))
                return false;
        }
        return true;
    };
    return serve(races->shortId, 20) && serve(races->longId, 40);
}

// The main journeys' requests over the requests their screens need, each journey on standard error
// with what it sent beyond its list and what it left out; -1 when it cannot be read (see Requests.h).
double requestsRatio() {
    std::fprintf(stderr, "journeys for the requests\n");
    const std::vector<bench::JourneyRequests> journeys = bench::measureRequests(
        QStringLiteral(HOOFNOTE_DRIVE_BINARY), QStringLiteral(HOOFNOTE_REQUEST_JOURNEYS));
    for (const bench::JourneyRequests& j : journeys) {
        if (j.failed) continue; // measureRequests said why
        std::fprintf(stderr, "  %s: %d requests, %d needed\n", qPrintable(j.name), j.seen, j.needed);
        for (const QString& e : j.extra)
            std::fprintf(stderr, "    extra   %s\n", qPrintable(e));
        for (const QString& m : j.missing)
            std::fprintf(stderr, "    missing %s\n", qPrintable(m));
    }
    return bench::requestsRatio(journeys);
}

struct Line {
    const char* key;
    const char* what;
    double value;
    const char* floor;
    const char* limit;
};

// The median frame rate of a 3D scene's own picture run in its frame-rate mode, a fresh process each
// time; each run's processor time a frame, by thread, goes to standard error.
double sceneFps(const char* name, const char* binary, int runs) {
    std::fprintf(stderr, "%s x%d\n", name, runs);
    QTemporaryDir shots;
    std::vector<double> fps;
    for (int i = 0; i < runs; ++i) {
        QProcess scene;
        scene.start(QString::fromUtf8(binary), {shots.path(), QStringLiteral("--fps")});
        scene.waitForFinished(60000);
        const QByteArray text = scene.readAllStandardOutput().trimmed();
        if (text.startsWith("fps ")) fps.push_back(text.mid(4).toDouble());
        for (const QByteArray& line : scene.readAllStandardError().split('\n'))
            if (line.startsWith("processor "))
                std::fprintf(stderr, "  %s (%s)\n", line.constData(), text.constData());
    }
    return bench::median(fps);
}

} // namespace

int main(int argc, char* argv[]) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The floor: an empty window with Qt's usual set-up.
    if (mode == QLatin1String("empty")) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        QGuiApplication application(argc, argv);
        return bench::runEmptyWindow();
    }
    // The app, started as its own main starts it.
    if (mode == QLatin1String("app")) {
        const auto application = hn::startApplication(argc, argv);
        return bench::runApp(QCoreApplication::arguments().value(2), QCoreApplication::arguments().mid(3));
    }

    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int outAt = int(args.indexOf(QStringLiteral("--out")));
    const QString out = outAt > 0 ? args.value(outAt + 1) : QStringLiteral("bench.json");
    const int runsAt = int(args.indexOf(QStringLiteral("--runs")));
    if (const int underAt = int(args.indexOf(QStringLiteral("--under"))); underAt > 0)
        g_under = QProcess::splitCommand(args.value(underAt + 1));
    // Figures are medians of five at least; a profiled run may be a single one.
    const int runs = std::max(g_under.isEmpty() ? 5 : 1, runsAt > 0 ? args.value(runsAt + 1).toInt() : 5);

    if (args.contains(QStringLiteral("--scenes"))) {
        const double replay = sceneFps("replay", HOOFNOTE_REPLAY_BINARY, runs);
        const double visualiser = sceneFps("visualiser", HOOFNOTE_VISUALISER_BINARY, runs);
        std::printf("race_fps %.1f\nvisualiser_fps %.1f\n", replay, visualiser);
        return 0;
    }
    if (args.contains(QStringLiteral("--requests"))) {
        std::printf("requests_ratio %.3f\n", requestsRatio());
        return 0;
    }
    const bool forecastOnly = args.contains(QStringLiteral("--forecast"));
    const bool cardOnly = args.contains(QStringLiteral("--card"));
    Figures empty;
    if (!forecastOnly && !cardOnly) {
        std::fprintf(stderr, "empty window x%d\n", runs);
        empty = medians({QStringLiteral("empty")}, runs, "first_ms");
    }
    const bool startOnly = args.contains(QStringLiteral("--start-only"));

    SandboxProcess sandbox;
    QString error;
    Races races;
    QByteArray forty;
    if (!sandbox.start(
            QStringLiteral(HOOFNOTE_SANDBOX_BINARY),
            {QStringLiteral("--quiet"), QStringLiteral("--now"), QStringLiteral("2026-12-28T14:47:00")},
            &error) ||
        !prepareRaces(sandbox, &races, &forty, &error)) {
        std::fprintf(stderr, "sandbox: %s\n", qPrintable(error));
        return 1;
    }
    const QString root = sandbox.root();
    if (forecastOnly) {
        // Each figure is a median of nine; the medians of `runs` such figures are printed.
        std::vector<double> forecast, load;
        for (int i = 0; i < runs; ++i) {
            const bench::MicroFigures micro = bench::measureMicro(forty);
            forecast.push_back(micro.forecast / micro.forecastFloor);
            load.push_back(micro.load / micro.loadFloor);
            std::fprintf(stderr, "  forecast %.3f ms, its floor %.3f ms\n", micro.forecast,
                         micro.forecastFloor);
        }
        std::printf("forecast_ratio %.3f\nparse_ratio %.3f\n", bench::median(forecast), bench::median(load));
        return 0;
    }
    if (cardOnly) {
        std::fprintf(stderr, "app to the cards x%d\n", runs);
        QStringList child{QStringLiteral("app"),         root,
                          QStringLiteral("--card"),      QString::number(races.shortIndex),
                          QStringLiteral("--long-card"), QString::number(races.longIndex),
                          QStringLiteral("--no-idle")};
        // The frames of each card open, on standard error.
        if (args.contains(QStringLiteral("--trace"))) child << QStringLiteral("--trace");
        // With --turned the cards are opened after a turn and back, with both orientations' screens made.
        const bool turned = args.contains(QStringLiteral("--turned"));
        if (turned) child << QStringLiteral("--turned");
        const Figures app = medians(child, runs, "start_ms");
        auto get = [&](const char* k) { return app.count(k) ? app.at(k) : -1.0; };
        std::printf(
            "card_open_ms %.3f (the road to its rows %.1f ms, from the tap %.1f ms, main thread %.1f ms)\n"
            "scroll_p99_ms %.3f (%.0f frames)\nrace_list_scroll_p99_ms %.3f\n",
            get("card_open_ms"), get("card_road_ms"), get("card_tap_ms"), get("card_open_cpu_ms"),
            get("scroll_p99_ms"), get("scroll_frames"), get("race_list_scroll_p99_ms"));
        if (turned)
            std::printf("runner rows made: %.0f in the shown screens, %.0f in the hidden\n"
                        "a turn with the card open: %.1f ms to its first frame (main thread %.1f ms), "
                        "which has %.0f runner rows to show\n",
                        get("card_rows_shown"), get("card_rows_hidden"), get("card_turn_ms"),
                        get("card_turn_cpu_ms"), get("card_turn_rows"));
        return 0;
    }
    if (args.contains(QStringLiteral("--memory"))) {
        std::fprintf(stderr, "app to the card's peak x%d\n", runs);
        const Figures app = medians({QStringLiteral("app"), root, QStringLiteral("--card"),
                                     QString::number(races.shortIndex), QStringLiteral("--until-peak")},
                                    runs, "start_ms");
        const double emptyKb = empty.count("peak_kb") ? empty.at("peak_kb") : -1;
        const double appKb = app.count("peak_kb") ? app.at("peak_kb") : -1;
        std::printf("memory_ratio %.3f (peak %.0f MB, empty window %.0f MB)\n", appKb / emptyKb, appKb / 1024,
                    emptyKb / 1024);
        // The card the peak is taken on is timed on the way.
        if (app.count("card_open_ms") && app.count("card_road_ms"))
            std::printf("card_open_ms %.3f (the road to its rows %.1f ms)\n", app.at("card_open_ms"),
                        app.at("card_road_ms"));
        return 0;
    }
    if (args.contains(QStringLiteral("--growth"))) {
        QStringList growthArgs{QStringLiteral("app"), root, QStringLiteral("--growth"),
                               QStringLiteral("--trace")};
        if (const int cardsAt = int(args.indexOf(QStringLiteral("--cards"))); cardsAt > 0)
            growthArgs << QStringLiteral("--cards") << args.value(cardsAt + 1);
        std::fprintf(stderr, "500 cards x%d\n", runs);
        Figures growth = medians(growthArgs, runs);
        if (!growth.count("growth_percent")) return 1;
        std::printf("growth_percent %.3f (%.0f kB a card)\n", growth["growth_percent"],
                    growth["growth_kb_per_card"]);
        if (growth.count("growth_percent_last"))
            std::printf("growth to the last card %.3f %%\n", growth["growth_percent_last"]);
        return 0;
    }
    std::fprintf(stderr, "app x%d\n", runs);
    if (startOnly) {
        const Figures start =
            medians({QStringLiteral("app"), root, QStringLiteral("--start-only")}, runs, "start_ms");
        const double startMs = start.count("start_ms") ? start.at("start_ms") : -1;
        const double emptyMs = empty.count("first_ms") ? empty.at("first_ms") : -1;
        std::printf("start_ratio %.3f (start %.0f ms, empty window %.0f ms)\n", startMs / emptyMs, startMs,
                    emptyMs);
        return 0;
    }
    const Figures app =
        medians({QStringLiteral("app"), root, QStringLiteral("--card"), QString::number(races.shortIndex),
                 QStringLiteral("--long-card"), QString::number(races.longIndex)},
                runs, "start_ms");
    // One run's growth lands a few per cent either way of another's, so it too is a median.
    std::fprintf(stderr, "500 cards x%d\n", runs);
    const Figures growth = medians({QStringLiteral("app"), root, QStringLiteral("--growth")}, runs);

    const double replayFps = sceneFps("replay", HOOFNOTE_REPLAY_BINARY, runs);
    const double visualiserFps = sceneFps("visualiser", HOOFNOTE_VISUALISER_BINARY, runs);
    // As --forecast does: the medians of `runs` figures, each of nine runs beside as many of its floor.
    std::vector<double> forecastRatios, forecastFloors, parseRatios, parseFloors;
    for (int i = 0; i < runs; ++i) {
        const bench::MicroFigures micro = bench::measureMicro(forty);
        forecastRatios.push_back(micro.forecast / micro.forecastFloor);
        forecastFloors.push_back(micro.forecastFloor);
        parseRatios.push_back(micro.load / micro.loadFloor);
        parseFloors.push_back(micro.loadFloor);
    }
    const double requests = requestsRatio();

    auto get = [](const Figures& f, const char* k) {
        const auto it = f.find(k);
        return it == f.end() ? -1.0 : it->second;
    };
    const double emptyMs = get(empty, "first_ms"), emptyKb = get(empty, "peak_kb");
    const QByteArray emptyFloor = QByteArray::number(emptyMs, 'f', 0) + " ms";
    const QByteArray memoryFloor = QByteArray::number(emptyKb / 1024, 'f', 0) + " MB";
    const QByteArray forecastFloor = QByteArray::number(bench::median(forecastFloors), 'f', 2) + " ms";
    const QByteArray parseFloor = QByteArray::number(bench::median(parseFloors), 'f', 2) + " ms";
    const Line lines[] = {
        {"start_ratio", "launch to the race list drawn", get(app, "start_ms") / emptyMs, emptyFloor, "1.5"},
        {"memory_ratio", "peak memory on a 20-runner card", get(app, "peak_kb") / emptyKb, memoryFloor,
         "1.35"},
        {"card_open_ms", "a 20-runner card drawn after the tap's waits", get(app, "card_open_ms"), "", "50"},
        {"scroll_p99_ms", "main-thread work per frame, flinging", get(app, "scroll_p99_ms"), "", "4"},
        {"race_list_scroll_p99_ms", "the same, flinging the race list alone",
         get(app, "race_list_scroll_p99_ms"), "", "4"},
        {"forecast_ratio", "40-runner forecast", bench::median(forecastRatios), forecastFloor, "1.2"},
        {"parse_ratio", "loading a 40-runner list", bench::median(parseRatios), parseFloor, "3.0"},
        {"race_fps", "replay, 20 runners at 844x390", replayFps, "", "at least 60"},
        {"visualiser_fps", "live visualiser, 20 runners at 844x390", visualiserFps, "", "at least 30"},
        {"idle_frames", "frames in 10 s on the still Settings tab", get(app, "idle_frames"), "", "0"},
        {"growth_percent", "memory growth, 50th to 500th card", get(growth, "growth_percent"), "", "2"},
        {"requests_ratio", "main journeys' requests over those needed", requests, "bench/requests", "1.00"},
    };
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    std::printf("%-23s %-44s %10s  %-12s %s\n", "figure", "what", "measured", "floor", "limit");
    for (const Line& l : lines) {
        std::printf("%-23s %-44s %10.3f  %-12s %s\n", l.key, l.what, l.value, l.floor, l.limit);
        json[l.key] = l.value;
    }
    std::printf(
        "(start %.0f ms, peak %.0f MB, card from the tap %.0f ms, of the card's own %.0f ms the road to "
        "its rows %.0f, card scroll frames %.0f, idle clock frames %.0f)\n",
        get(app, "start_ms"), get(app, "peak_kb") / 1024, get(app, "card_tap_ms"), get(app, "card_open_ms"),
        get(app, "card_road_ms"), get(app, "scroll_frames"), get(app, "idle_clock_frames"));
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(QByteArray::fromStdString(json.dump(2)) + "\n");
    return 0;
}
