#include "Sweep.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <list>
#include <memory>

namespace {

const QStringList kKinds = {QStringLiteral("status500"), QStringLiteral("drop-before"),
                            QStringLiteral("garbage"),   QStringLiteral("drop-after"),
                            QStringLiteral("notfound"),  QStringLiteral("truncated"),
                            QStringLiteral("empty"),     QStringLiteral("delay")};
constexpr int kChildLimitMs = 150'000;

struct Replay {
    QString method;
    QString path;
    int nth = 1; // among the requests whose path begins with `path`, as the sandbox counts them
    QString kind;
    int rank = 0; // lower runs first
    QByteArray faultBody() const {
        QJsonObject body{{QStringLiteral("path"), path},
                         {QStringLiteral("nth"), nth},
                         {QStringLiteral("times"), 1},
                         {QStringLiteral("kind"), kind}};
        if (kind == QLatin1String("delay")) body.insert(QStringLiteral("delayMs"), 2500);
        return QJsonDocument(body).toJson(QJsonDocument::Compact);
    }
    QString describe() const { return QStringLiteral("%1 %2 #%3 %4").arg(method, path).arg(nth).arg(kind); }
};

// Requests that differ only in their numbers (pictures, races, pages) are one shape.
QString shapeOf(const QString& method, const QString& path) {
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    return method + QLatin1Char(' ') + QString(path).replace(digits, QStringLiteral("#"));
}

// Money moves here, so this gets every kind even when sampling.
bool isBetting(const QString& path) {
    return path.endsWith(QLatin1String("betplacement/placeBets"));
}

// The bookmaker's requests carry the session, and the same request made again later takes another
// road (a silent sign-in after a restart, the balance after a bet): each one is swept, not one a shape.
bool isBookmaker(const QString& path) {
    return path.startsWith(QLatin1String("/bookmaker/"));
}

int urgency(const Replay& r) {
    return isBetting(r.path) ? 0 : isBookmaker(r.path) ? 1 : 2;
}

struct Child {
    std::unique_ptr<QProcess> process;
    Replay replay;
    QElapsedTimer timer;
};

QString childProgram() {
    return QCoreApplication::applicationFilePath();
}

QString outcome(QProcess& process, bool timedOut) {
    if (timedOut) return QStringLiteral("hung");
    if (process.exitStatus() == QProcess::CrashExit) return QStringLiteral("crashed");
    return process.exitCode() == 0 ? QString() : QStringLiteral("failed (%1)").arg(process.exitCode());
}

} // namespace

int runSweep(const SweepOptions& options) {
    QElapsedTimer clock;
    clock.start();
    QTemporaryDir work;
    const QString recordFile = work.filePath(QStringLiteral("requests.json"));

    // The clean play: it must pass, and it tells what to fail.
    QProcess clean;
    clean.setProcessChannelMode(QProcess::ForwardedChannels);
    clean.start(childProgram(), options.childArguments +
                                    QStringList{QStringLiteral("--record"), recordFile, options.journey});
    if (!clean.waitForFinished(kChildLimitMs) || clean.exitStatus() != QProcess::NormalExit ||
        clean.exitCode() != 0) {
        std::fprintf(stderr, "sweep: %s does not pass without faults\n", qPrintable(options.journey));
        return 1;
    }
    QFile file(recordFile);
    if (!file.open(QIODevice::ReadOnly)) return 1;
    const QJsonObject recorded = QJsonDocument::fromJson(file.readAll()).object();
    const int bets = recorded[QStringLiteral("bets")].toInt();

    // Every request with every kind when full; otherwise every kind for a placement, one kind for each
    // of the bookmaker's requests and one for each shape of the others. A budget runs the low ranks
    // first: a placement with every kind, then what a sampling sweep runs, then a second kind for
    // each of those and so on, and last the requests that repeat a shape.
    QList<Replay> replays;
    QList<QString> paths;
    QHash<QString, int> shapeSeen;
    int picked = 0;
    for (const QJsonValue request : recorded[QStringLiteral("requests")].toArray()) {
        Replay r;
        r.method = request[QStringLiteral("method")].toString();
        r.path = request[QStringLiteral("path")].toString();
        for (const QString& earlier : paths)
            if (earlier.startsWith(r.path)) ++r.nth;
        paths << r.path;
        const QString shape = shapeOf(r.method, r.path);
        const int repeat = shapeSeen[shape]++;
        const bool every = options.full || isBetting(r.path);
        if (!every && !isBookmaker(r.path) && repeat > 0) continue;
        // The kind a sampling sweep gives this request, picked by its place, comes first.
        const int first = int((options.seed + quint32(picked++)) % quint32(kKinds.size()));
        for (int round = 0; round < (every ? int(kKinds.size()) : 1); ++round) {
            r.kind = kKinds[(first + round) % kKinds.size()];
            const int tier = isBookmaker(r.path) || repeat == 0 ? round : int(kKinds.size()) + round;
            r.rank = isBetting(r.path) ? round : (1 + tier) * 10 + urgency(r);
            replays << r;
        }
    }
    std::stable_sort(replays.begin(), replays.end(),
                     [](const Replay& a, const Replay& b) { return a.rank < b.rank; });
    std::printf("sweep %s: %lld requests, %lld replays%s\n", qPrintable(options.journey),
                qlonglong(paths.size()), qlonglong(replays.size()), options.full ? " (full)" : "");
    std::fflush(stdout);

    QStringList failures;
    std::list<Child> running;
    int next = 0, done = 0;
    while (next < replays.size() || !running.empty()) {
        const bool inBudget = clock.elapsed() < options.budgetSeconds * 1000;
        while (inBudget && next < replays.size() && int(running.size()) < std::max(1, options.jobs)) {
            Child& child = running.emplace_back();
            child.replay = replays[next++];
            child.process = std::make_unique<QProcess>();
            child.process->setProcessChannelMode(QProcess::MergedChannels);
            child.process->start(
                childProgram(),
                options.childArguments +
                    QStringList{QStringLiteral("--fault-body"), QString::fromUtf8(child.replay.faultBody()),
                                QStringLiteral("--allowed-bets"), QString::number(bets),
                                QStringLiteral("--clean-record"), recordFile, options.journey});
            child.timer.start();
        }
        if (!inBudget && next < replays.size()) {
            std::printf("sweep: time is up; %lld replays not run\n", qlonglong(replays.size() - next));
            next = int(replays.size());
        }
        for (auto it = running.begin(); it != running.end();) {
            Child& child = *it;
            const bool finished =
                child.process->waitForFinished(0) || child.process->state() == QProcess::NotRunning;
            const bool timedOut = !finished && child.timer.elapsed() > kChildLimitMs;
            if (!finished && !timedOut) {
                ++it;
                continue;
            }
            if (timedOut) {
                child.process->kill();
                child.process->waitForFinished(5000);
            }
            const QString output = QString::fromUtf8(child.process->readAll());
            const QString result = outcome(*child.process, timedOut);
            ++done;
            if (result.isEmpty()) {
                // What the replay met and did: where it stopped, and how the user tried again.
                static const QRegularExpression notes(
                    QStringLiteral(":\\d+: ((stopped|tries again): [^\\n]*)"));
                QStringList met;
                for (auto m = notes.globalMatch(output); m.hasNext();)
                    met << m.next().captured(1);
                std::printf("  ok      %s%s\n", qPrintable(child.replay.describe()),
                            met.isEmpty() ? ""
                                          : qPrintable(QStringLiteral(" (") + met.join(QLatin1String("; ")) +
                                                       QLatin1Char(')')));
            } else {
                failures << child.replay.describe() + QStringLiteral(": ") + result;
                std::printf(
                    "  FAILED  %s: %s\n%s\n  replay: hoofnote-drive %s --fault-body '%s' --allowed-bets "
                    "%d --clean-record %s %s\n",
                    qPrintable(child.replay.describe()), qPrintable(result), qPrintable(output.trimmed()),
                    qPrintable(options.childArguments.join(QLatin1Char(' '))),
                    child.replay.faultBody().constData(), bets, qPrintable(recordFile),
                    qPrintable(options.journey));
                // The replay's command names the clean run's record: keep it.
                work.setAutoRemove(false);
            }
            std::fflush(stdout);
            it = running.erase(it);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    std::printf("sweep %s: %d replays in %.0f s, %lld failed\n", qPrintable(options.journey), done,
                clock.elapsed() / 1000.0, qlonglong(failures.size()));
    for (const QString& failure : failures)
        std::printf("  %s\n", qPrintable(failure));
    return failures.isEmpty() ? 0 : 1;
}
