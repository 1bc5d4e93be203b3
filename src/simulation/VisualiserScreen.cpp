/*
 * Runs one visit to the live race as a chain of coroutines. open() clears the state and starts
 * startTheRace(), which awaits the runner list and then the replay document, builds the race and
 * sets frames() going. Each turn of frames() gives the poller's feed state to the race, then
 * carries the result to the runner bar and the scene. The scene holds a plain pointer to the race
 * owned here, so it is given null before the race is destroyed. A failed runner list or a failing
 * poller ends in quitRace() and the no-internet panel.
 */
#include "simulation/VisualiserScreen.h"

#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "data/RacesJS.h"
#include "data/RunnerJSON.h"
#include "platform/Log.h"
#include "simulation/VisualiserScene.h"
#include "simulation/horse/SilkPainter.h"

#include <QVariantMap>
#include <algorithm>

namespace hn::sim {

// Versions 3 and 6 read from production, 4 from test and any other from stage. The production root
// must end in a slash, since none is added, while the other two get theirs here. nonBetting counts
// only for version 6: race 42 then gives the production root plus
// version/4-nb/quorvel/runners/lists/0/42.
QByteArray runnerListUrl(const FeedHosts& hosts, int apiVersion, bool nonBetting, int raceId) {
    const QByteArray id = QByteArray::number(raceId);
    switch (apiVersion) {
    case 3:
        return hosts.production + "version/3/quorvel/runners/lists/0/" + id;
    case 6:
        return hosts.production + (nonBetting ? "version/4-nb" : "version/4") + "/quorvel/runners/lists/0/" +
               id;
    case 4:
        return hosts.test + "/version/4/quorvel/runners/lists/0/" + id;
    default:
        return hosts.stage + "/version/4/quorvel/runners/lists/0/" + id;
    }
}

// The root is production for any version, even where the runner list comes from test or stage. Day
// code 2 and race 42 end the path in data/2/42.
QByteArray simulationDataUrl(const QByteArray& production, int apiVersion, bool nonBetting, int dayCode,
                             int raceId) {
    const char* path = apiVersion == 3                 ? "version/3/quorvel/simulation/data/"
                       : apiVersion == 6 && nonBetting ? "version/4-nb/quorvel/simulation/data/"
                                                       : "version/4/quorvel/simulation/data/";
    return production + path + QByteArray::number(dayCode) + '/' + QByteArray::number(raceId);
}

VisualiserScreen::VisualiserScreen(AppContext& context, SceneHost& host, QObject* parent)
    : SceneScreen(context, host, SceneKind::Visualiser, parent) {
    m_scene = new VisualiserScene(this);
    m_notify.start();
}

VisualiserScreen::~VisualiserScreen() = default;

FeedHosts VisualiserScreen::hosts() const {
    const Settings& s = *m_context.services().settings;
    return {s.text(QStringLiteral("dataRoot")).toUtf8(), s.text(QStringLiteral("dataTestRoot")).toUtf8(),
            s.text(QStringLiteral("dataStageRoot")).toUtf8()};
}

void VisualiserScreen::open() {
    // Every visit starts with an empty runner bar and no race.
    m_scene->setRace(nullptr, {});
    // Only now that the scene has dropped its pointer to the race.
    m_race.reset();
    m_runners.clear();
    m_barRows.clear();
    // Otherwise a first bar equal to the last one of the previous visit would be taken as already
    // drawn.
    m_lastBar.clear();
    m_panel = m_raceRunning = m_overPanel = false;
    m_winner.clear();
    m_elapsed.clear();
    m_waitingCover = true;
    const SingletonDataClass& d = m_context.data();
    // Made before the race's task starts, because frames() ends at once when it finds no poller.
    m_poller = std::make_unique<VisualiserPoller>(*m_context.services().http, hosts(), d.APIVERSION,
                                                  d.IsAndroidNonBetting);
    m_poller->onRunningTime = [this](const QString& text) {
        m_elapsed = text;
        emit elapsedChanged();
    };
    m_poller->onFailed = [this] {
        quitRace();
        bringInNoInternetPanel(3);
    };
    SceneScreen::open();
    // The index has to be set first, as the race id is read from the row it selects.
    m_context.races().SetIndex(d.m_RaceCondJsIndex());
    // toInt() gives 0 for text that is no number, so a malformed id is treated like a missing one.
    m_raceId = m_context.races().GetRaceId().value_or(QString()).trimmed().toInt();
    m_notify.announce();
    emit barChanged();
    // A race row without an id starts no race; the waiting cover stays.
    if (m_raceId != 0) m_tasks.start(QStringLiteral("StartTheRace"), startTheRace(m_raceId));
}

void VisualiserScreen::leave() {
    // Needs the race and the scene still joined, so it comes before either is let go.
    quitRace();
    SceneScreen::leave();
    m_scene->setRace(nullptr, {});
    m_race.reset();
    m_poller.reset();
}

// Returns false only when the request fails, after showing the panel itself; the caller just
// stops. A parse error is logged and the race goes on with the runners that were read.
Task<bool> VisualiserScreen::loadRunnerList(int raceId) {
    const SingletonDataClass& d = m_context.data();
    const QByteArray url = runnerListUrl(hosts(), d.APIVERSION, d.IsAndroidNonBetting, raceId);
    Log::info(QStringLiteral("Visualiser Runner List : ") + QString::fromUtf8(url));
    HttpRequest request = HttpRequest::get(url);
    request.header("Accept", "application/json");
    const HttpResult result = co_await m_context.services().http->send(std::move(request));
    if (result.failed()) {
        m_context.data().EventTriggered.endAny();
        quitRace();
        bringInNoInternetPanel(3);
        co_return false;
    }
    // The JSON store and m_runners are filled from the same reply: the winner's name is later
    // looked up in the first by a runner index of the race built from the second.
    m_context.runners().SetRunnerJSON(result.text());
    QString error;
    m_runners = readRunnerList(result.body(), &error);
    if (!error.isEmpty()) Log::info(QStringLiteral("err ") + error);
    co_return true;
}

// The replay's document is fetched here and kept with the race it belongs to.
Task<> VisualiserScreen::loadSimulation(int raceId) {
    const SingletonDataClass& d = m_context.data();
    const QByteArray url =
        simulationDataUrl(hosts().production, d.APIVERSION, d.IsAndroidNonBetting, d.m_RaceDayCode, raceId);
    Log::info(QStringLiteral("Simulation URL : ") + QString::fromUtf8(url));
    HttpRequest request = HttpRequest::get(url);
    request.header("Accept", "application/json");
    const HttpResult result = co_await m_context.services().http->send(std::move(request));
    // Only the replay needs this document, so a failure is passed over and the live race still
    // starts.
    if (result.failed()) co_return;
    m_context.data().jsnSimData = result.text();
    m_host.storeSimulation({raceId, result.body()});
}

Task<> VisualiserScreen::startTheRace(int raceId) {
    Log::info(QStringLiteral("start race"));
    if (!co_await loadRunnerList(raceId)) co_return;
    co_await loadSimulation(raceId);
    m_race = std::make_unique<VisualiserRace>(m_runners);
    // Until the first hand-over the rows stand in card order, with marker 2 for a kept place.
    for (std::size_t i = 0; i < m_runners.size(); ++i)
        m_barRows.append(barRow(static_cast<int>(i), m_runners[i].horseName.value_or(QString()), 2));
    emit barChanged();
    m_scene->setRace(m_race.get(), m_runners);
    // setRace() dropped the old figures; a frame passes, still under the waiting cover, before the
    // race starts.
    co_await m_context.services().clock->nextFrame();
    m_race->start(m_context.races().GetRaceStatus());
    m_waitingCover = false;
    m_panel = true;
    m_raceRunning = true;
    m_notify.announce();
    m_tasks.start(QStringLiteral("frames"), frames());
}

Task<> VisualiserScreen::frames() {
    Clock& clock = *m_context.services().clock;
    double last = clock.time();
    for (;;) {
        co_await clock.nextFrame();
        const double now = clock.time();
        // The whole of a long frame is run, in steps below one stride: the live race has gone on.
        const double dt = now - last;
        last = now;
        // leave() may have destroyed both during the wait, so they are checked after each frame.
        if (!m_race || !m_poller) co_return;
        // The poller goes first so that the race works on this frame's feed state; bar and scene
        // follow once the runners have moved.
        m_poller->frame(dt, m_raceId, m_race->raceReady(), m_race->raceOver());
        m_race->frame(dt, m_poller->state());
        repaintBar();
        m_scene->update(static_cast<float>(dt));
        // The race-over panel names a winner only of a race the feed has finished.
        if (m_race->finished() && !m_overPanel) {
            m_overPanel = true;
            m_raceRunning = false;
            m_winner = m_context.runners().GetHorseNameForRunnerIndex(m_race->leader()).value_or(QString());
            m_notify.announce();
        }
        // Tested after the panel, so a race that finishes and is over in the same frame still
        // names its winner. One that is over without finishing ends the loop with no panel.
        if (m_race->raceOver()) co_return;
    }
}

QVariantMap VisualiserScreen::barRow(int runnerIndex, const QString& name, int frame) const {
    QVariantMap m;
    m[QStringLiteral("name")] = name;
    m[QStringLiteral("marker")] = frame;
    putSilkColours(m, m_runners, runnerIndex);
    return m;
}

// After each hand-over the bar shows the feed's order, smallest value first, row by row.
void VisualiserScreen::repaintBar() {
    if (!m_race || m_race->bar().empty()) return;
    // Most frames fall between hand-overs and leave the bar as it was; this comparison spares them
    // the sort and the signal.
    auto same = [](const BarEntry& a, const BarEntry& b) {
        return a.runnerIndex == b.runnerIndex && a.value == b.value && a.direction == b.direction;
    };
    const std::vector<BarEntry>& bar = m_race->bar();
    if (bar.size() == m_lastBar.size() && std::equal(bar.begin(), bar.end(), m_lastBar.begin(), same)) return;
    m_lastBar = bar;
    std::vector<BarEntry> sorted = bar;
    // Stable, so equal values keep their order in the bar: values 5, 3, 5 give the second entry,
    // then the first, then the third.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BarEntry& a, const BarEntry& b) { return a.value < b.value; });
    // Rows are replaced, never added, so nothing is written back once quitRace() has emptied them.
    for (std::size_t k = 0; k < sorted.size() && k < static_cast<std::size_t>(m_barRows.size()); ++k) {
        const BarEntry& e = sorted[k];
        // Lost ground (1) stays marker 1, a kept place (0) becomes 2 and gained ground (2) becomes
        // 0.
        const int frame = e.direction == 1 ? 1 : e.direction == 0 ? 2 : 0;
        m_barRows[static_cast<qsizetype>(k)] = barRow(e.runnerIndex, e.runnerName, frame);
    }
    emit barChanged();
}

// Works with or without a race. The race object is kept, since the scene still points to it; with
// its runners gone, the update shows the empty track by the rig.
void VisualiserScreen::quitRace() {
    if (m_race) m_race->quitRace();
    m_barRows.clear();
    emit barChanged();
    m_scene->update();
}

void VisualiserScreen::refreshClicked() {
    quitRace();
    m_host.loadScene(SceneKind::Visualiser);
}

} // namespace hn::sim
