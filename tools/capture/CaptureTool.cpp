/*
 * Loads the race list, replays a chosen race for an outside recorder, and files the recording that
 * results. Capturing and loading form a loop: capture() notes the target file and starts replay(),
 * which ends by calling refresh(); the load then files the recording and, during a Capture All
 * run, captures the next row. m_done is true while a replay is under way and turns refresh(),
 * capture() and captureAll() away. m_fileName carries the target from capture() to the next load.
 */
#include "CaptureTool.h"

#include "platform/Log.h"
#include "simulation/VisualiserScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QVariantMap>

namespace hn::capture {

CaptureTool::CaptureTool(Clock& clock, HttpClient& http, CaptureOptions options, QObject* parent)
    : QObject(parent), m_clock(clock), m_http(http), m_options(std::move(options)),
      m_run(std::make_unique<sim::SimulationRun>(clock)) {
    // Without the "/", "D:/clips" and the date "2024-05-01" would join to "D:/clips2024-05-01",
    // which dateFolder() rejects as outside the folder.
    if (!m_options.folder.endsWith(QLatin1Char('/'))) m_options.folder += QLatin1Char('/');
    if (m_options.listPath.isEmpty()) m_options.listPath = QStringLiteral("quorvel/races/lists");
    m_scene = new sim::ReplayScene(*m_run, this);
    m_run->onProblem = [this](const QString& message) { setStatus(message); };
    refresh();
}

CaptureTool::~CaptureTool() {
    m_run->stop();
}

QVariantList CaptureTool::rows() const {
    QVariantList out;
    QString lastDate;
    for (std::size_t i = 0; i < m_races.size(); ++i) {
        const CaptureRow& r = m_races[i];
        const std::optional<QString> file = videoFile(m_options.folder, r);
        QVariantMap m;
        // The date shows on the first row of each stretch of equal dates: dates A, A, B give
        // headings A, empty, B.
        m[QStringLiteral("heading")] = i == 0 || r.raceDate != lastDate ? r.raceDate : QString();
        m[QStringLiteral("raceId")] = r.raceId;
        m[QStringLiteral("name")] = r.time + QLatin1Char(' ') + r.course;
        // Looked up on disk at each read, so the rowsChanged after a load brings newly filed
        // videos into view.
        m[QStringLiteral("recorded")] = file && QFile::exists(*file);
        m[QStringLiteral("capturable")] = file.has_value();
        out.append(m);
        lastDate = r.raceDate;
    }
    return out;
}

void CaptureTool::setStatus(const QString& s) {
    m_status = s;
    emit statusChanged();
}

void CaptureTool::refresh() {
    if (m_done) return;
    m_tasks.start(QStringLiteral("GetRaces"), getRaces());
}

Task<> CaptureTool::getRaces() {
    // A finished recording is filed under its race first.
    if (!m_fileName.isEmpty()) {
        // Filing must come before the clearWorkFolder() below, which would delete the recording
        // just made. The name is cleared even when the move fails, so a later load does not try
        // again.
        if (!renameRecording(m_options.folder, m_fileName))
            Log::info(QStringLiteral("No recording to file as ") + m_fileName);
        m_fileName.clear();
    }
    co_await m_clock.nextFrame();
    const QByteArray url = (m_options.apiDomain + QStringLiteral("/version/") + m_options.apiVersion +
                            QLatin1Char('/') + m_options.listPath)
                               .toUtf8();
    const HttpResult reply = co_await m_http.send(HttpRequest::get(url));
    co_await m_clock.nextFrame();
    if (reply.failed()) {
        // A failed load keeps the old rows and leaves an active run active, so the next load that
        // succeeds goes on with it.
        setStatus(QStringLiteral("The race list could not be loaded"));
        co_return;
    }
    if (!QDir().mkpath(m_options.folder))
        Log::info(QStringLiteral("The process failed: cannot open ") + m_options.folder);
    m_races = readRaceList(reply.body());
    for (const CaptureRow& r : m_races)
        if (const std::optional<QString> date = dateFolder(m_options.folder, r)) QDir().mkpath(*date);
    setStatus(QString());
    emit rowsChanged();
    if (m_all.active()) {
        // The index counts into the list just loaded, not the one the run began with.
        if (const std::optional<int> next = m_all.next(static_cast<int>(m_races.size()))) {
            clearWorkFolder(m_options.folder);
            capture(*next);
        }
    }
}

void CaptureTool::capture(int row) {
    if (m_done || row < 0 || row >= static_cast<int>(m_races.size())) return;
    const std::optional<QString> file = videoFile(m_options.folder, m_races[static_cast<std::size_t>(row)]);
    if (!file) {
        setStatus(QStringLiteral("This race's name cannot be a file in the capture folder"));
        return;
    }
    // Both are set before the task starts, so replay() finds its target named and further requests
    // are refused from here on.
    m_fileName = *file;
    m_done = true;
    m_tasks.start(QStringLiteral("Replay"), replay(row));
}

void CaptureTool::captureAll() {
    if (m_done) return;
    m_all.begin();
    if (const std::optional<int> next = m_all.next(static_cast<int>(m_races.size()))) {
        // Recordings left from before could otherwise be filed under the first race.
        clearWorkFolder(m_options.folder);
        capture(*next);
    }
}

void CaptureTool::exit() {
    QCoreApplication::quit();
}

Task<> CaptureTool::replay(int index) {
    // Copied, because a list load already waiting for its reply can replace m_races while this
    // task is suspended.
    const CaptureRow row = m_races[static_cast<std::size_t>(index)];
    setStatus(QStringLiteral("Loading ") + row.raceLabel());
    const QString base = m_options.apiDomain + QStringLiteral("/version/") + m_options.apiVersion;
    const HttpRequest listRequest =
        HttpRequest::get((base + QStringLiteral("/quorvel/runners/lists/") +
                          QString::number(m_options.dayCode) + QLatin1Char('/') + row.raceId)
                             .toUtf8());
    const HttpResult runners = co_await m_http.send(listRequest);
    // Text that is not a whole number gives 0.
    const int raceId = row.raceId.trimmed().toInt();
    const HttpRequest simRequest = HttpRequest::get(sim::simulationDataUrl(
        m_options.apiDomain.toUtf8(), m_options.apiVersion.toInt(), false, m_options.dayCode, raceId));
    const HttpResult simulation = co_await m_http.send(simRequest);

    co_await m_clock.wait(kFade);
    sim::SimulationRun::Inputs inputs;
    inputs.race.raceId = raceId;
    inputs.race.surface = row.surfaceCode();
    inputs.race.direction = row.directionCode();
    inputs.race.course = row.raceLabel();
    inputs.race.title = row.title;
    inputs.race.raceTime = row.time;
    inputs.race.raceAbbr = row.courseShort.toUpper();
    // A failed request is passed on as empty or unset data; whether race() exists after start()
    // then decides if there is a replay to wait for.
    inputs.runnerList = runners.failed() ? QByteArray() : runners.body();
    if (!simulation.failed()) inputs.simulation = {raceId, simulation.body()};
    m_replaying = true;
    emit replayingChanged();
    m_run->start(inputs);
    if (m_run->race()) {
        setStatus(row.raceLabel());
        co_await m_clock.wait(kStartDelay); // the recorder's start
        while (m_run->race()->state() != sim::StrideRace::State::Over)
            co_await m_clock.nextFrame();
        co_await m_clock.wait(kStopDelay); // the recorder's stop
    } else {
        // No race started, so the target is dropped and the refresh below files nothing.
        co_await m_clock.wait(kStopDelay);
        m_fileName.clear();
    }
    m_run->stop();
    m_replaying = false;
    // Must be false before refresh(), which otherwise returns at once, leaving the recording
    // unfiled and a Capture All run stuck on this race.
    m_done = false;
    emit replayingChanged();
    refresh();
}

} // namespace hn::capture
