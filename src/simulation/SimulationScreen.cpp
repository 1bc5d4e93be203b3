/*
 * Drives the screen around one replay: it gathers the chosen race's inputs, hands them to
 * SimulationRun and turns the run's callbacks into state the view reads through properties. open()
 * resets that state before it starts the run, because unusable data calls back during the start;
 * the race's own callbacks are attached afterwards, once the race exists. Then onStarted brings in
 * the race view and onFinished the end screen, while timers refresh the leaderboard and the
 * progress. Fades, waits and timers share one clock, so a time scale of zero holds them together.
 */
#include "simulation/SimulationScreen.h"

#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "data/RacesJS.h"
#include "platform/Log.h"
#include "simulation/ReplayScene.h"
#include "simulation/horse/SilkPainter.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace hn::sim {

// Sorts runner indices, not the depths themselves, so the result can index the runner list. Depths
// -10, -30, -20 with direction 'R' give 1, 2, 0: the runner at -30 leads. With 'L' they give 0, 2,
// 1.
std::vector<int> leaderboardOrder(const std::vector<float>& depths, char direction) {
    std::vector<int> order(depths.size());
    std::iota(order.begin(), order.end(), 0);
    // A straight course is laid out as a right-handed one, so it sorts the same way.
    const bool descending = direction == 'L';
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const float za = depths[static_cast<std::size_t>(a)], zb = depths[static_cast<std::size_t>(b)];
        return descending ? za > zb : za < zb;
    });
    return order;
}

std::array<TipRow, 3> tipRows(const std::vector<RunnerInfo>& runners) {
    std::array<TipRow, 3> rows{TipRow{QStringLiteral("Selection"), {}, {}},
                               TipRow{QStringLiteral("Alternative"), {}, {}},
                               TipRow{QStringLiteral("Each-way"), {}, {}}};
    for (const RunnerInfo& r : runners) {
        for (TipRow& row : rows) {
            if (r.chance != row.caption || !row.number.isEmpty()) continue;
            // The point also marks the row as taken: a tipped runner without a number leaves ".",
            // which is not empty, so no later runner can claim the row.
            row.number = r.number.value_or(QString()) + QLatin1Char('.');
            row.horse = r.horseName.value_or(QString());
        }
    }
    return rows;
}

double Fade::at(double now) const {
    // Testing the end first lets a fade of zero seconds answer `to` from its start on, so the
    // division below is reached only when seconds is above zero. A fade from 1 to 0 begun at 10
    // and lasting 0.25 gives 1 - 0.1 / 0.25 = 0.6 at 10.1.
    if (now >= start + seconds) return to;
    if (now <= start) return from;
    return from + (to - from) * (now - start) / seconds;
}

void SpeedBar::frame(const QString& speed, float maxSpeed, double dt, double now) {
    if (speed.isEmpty() || maxSpeed == 0) return;
    if (m_holding && now >= m_holdEnds) m_holding = false;
    // At nine tenths of the maximum speed the target is 1 - (0.9 - 0.22) = 0.32, which the sweep
    // from 1 reaches after about 1.36 seconds.
    const float target = 1 - (speed.toFloat() / maxSpeed - 0.22f);
    // The sweep comes before the hold: a target that drops below m_sweep, as when the leader goes
    // faster than before, sets it moving again even during a hold. Nothing here raises m_sweep, so
    // for a slower leader the cut-off changes only in the branch below.
    if (m_sweep > target) {
        m_cutoff = m_sweep;
        m_sweep -= static_cast<float>(0.5 * dt);
    } else if (!m_holding) {
        m_cutoff = target;
        m_holding = true;
        m_holdEnds = now + kHold;
    }
}

SimulationScreen::SimulationScreen(AppContext& context, SceneHost& host, QObject* parent)
    : SceneScreen(context, host, SceneKind::Simulation, parent),
      m_run(std::make_unique<SimulationRun>(*context.services().clock)) {
    m_scene = new ReplayScene(*m_run, this);
    // Can be called from inside open(), while start() reads the data. The cover has to go here,
    // since no onStarted will follow to lift it.
    m_run->onProblem = [this](const QString& message) {
        m_simCover = false;
        m_notify.announce();
        showMessage(QStringLiteral("Simulation"), message);
    };
    m_run->onStarted = [this] { m_tasks.start(QStringLiteral("FadeTitle"), fadeTitle()); };
    m_run->onOver = [this] {
        // The progress timer writes only while the race is Running, so this full value stays.
        m_progress = 1;
        m_over = true;
        m_notify.announce();
        // The developer overlay logs the finishing order; nothing else wants it.
        if (m_switches.slider && m_run->race()) m_run->race()->finalPositions();
    };
    m_run->onFinished = [this] { m_tasks.start(QStringLiteral("FadeSimOut"), fadeEnd()); };
    m_notify.start();
}

SimulationScreen::~SimulationScreen() {
    if (m_run) m_run->stop();
}

RaceDescriptor SimulationScreen::descriptorOfRace() const {
    RacesJS& races = m_context.races();
    // The getters read the race at the index set on the shared object, so the index comes first.
    // An id that is missing or not a number becomes 0.
    races.SetIndex(m_context.data().m_RaceCondJsIndex());
    RaceDescriptor race;
    race.raceId = races.GetRaceId().value_or(QString()).trimmed().toInt();
    race.surface = RaceDescriptor::surfaceOf(races.GetSurface());
    race.direction = races.GetRaceDirection();
    race.course = races.GetCourse().value_or(QString());
    race.title = races.GetTitle().value_or(QString());
    race.raceTime = races.GetRaceTime().value_or(QString());
    race.raceAbbr = races.GetCourseShort().value_or(QString()).toUpper();
    return race;
}

void SimulationScreen::open() {
    // Every visit starts afresh: no insight, no rows, nothing paused.
    m_simCover = true;
    m_holding = true;
    m_end = m_raceView = m_panel = m_paused = m_over = m_boardBuilt = false;
    m_progress = 0.22;
    m_timesUpdated = 0;
    // Zero seconds from 1 to 1 reads as 1 at any time, which keeps the holding screen opaque until
    // fadeTitle() starts the real fade; the default fades read as 0.
    m_holdingFade = {.from = 1, .to = 1};
    m_viewFade = {};
    m_tipFades = {};
    m_rows = {};
    m_standings.clear();
    m_insight.clear();
    m_speedBar = {};
    SceneScreen::open();
    m_scene->setStrideMarkersShown(m_switches.debug);
    if (m_qualityLevel >= 0) m_scene->setQualityLevel(m_qualityLevel);

    SimulationRun::Inputs inputs;
    inputs.race = descriptorOfRace();
    inputs.simulation = m_host.storedSimulation();
    inputs.runnerList = m_context.data().jsnRunnersList;
    m_run->setPreRace(std::exchange(m_switches.preRace, false));
    m_run->start(inputs);
    m_tips = tipRows(m_run->runners());
    // start() builds a new race each time, so these callbacks are attached again on every visit;
    // there is no race if the data was unusable. The race itself holds onLeader, so the captured
    // pointer lasts as long as the callback.
    if (StrideRace* race = m_run->race()) {
        race->onInsight = [this](const QString&, const std::optional<QString>& comment) {
            // An insight without a comment leaves the last one showing.
            if (!comment) return;
            m_insight = *comment;
            m_notify.announce();
        };
        // The speed read-out and the seek slider follow the leader frame by frame.
        race->onLeader = [this, race] {
            m_context.data().LeaderHorseSpeed = QString::number(race->leaderSpeed());
            m_notify.announce();
        };
    }
    Clock& clock = *m_context.services().clock;
    // One id serves the one-shot delay and then the repeating timer that replaces it, so leave()
    // cancels whichever is live.
    m_boardTimer = clock.after(kBoardDelay, [this] {
        m_boardBuilt = true;
        m_notify.announce();
        m_boardTimer = m_context.services().clock->every(
            1.0, [this] { refreshBoard(); }, 0);
    });
    m_progressTimer = clock.every(1.0, [this] {
        StrideRace* race = m_run->race();
        if (!race || race->state() != StrideRace::State::Running) return;
        // Dividing by 0.375 turns world units into yards, and each thousand yards adds 1: a leader
        // 150 units along stands at 0.22 + 400 / 1000 = 0.62. The absolute value is needed because
        // the leader's depth grows on left-handed courses and falls on others.
        m_progress = 0.22 + std::abs(race->leadPoint().z()) / 0.375 / 1000.0;
        m_notify.announce();
    });
    if (speedBarShown()) m_tasks.start(QStringLiteral("Speed"), speedFrames());
    m_notify.announce();
    m_notify.announce();
    m_notify.announce();
    m_notify.announce();
    m_notify.announce();
}

bool SimulationScreen::tablet() const {
    return m_context.data().deviceType != QLatin1String("5");
}

bool SimulationScreen::speedBarShown() const {
    return m_context.data().deviceType == QLatin1String("IPAD");
}

// The speed bar moves every frame, on the scaled clock: it stands still with the replay.
Task<> SimulationScreen::speedFrames() {
    Clock& clock = *m_context.services().clock;
    double last = clock.time();
    for (;;) {
        co_await clock.nextFrame();
        const double now = clock.time();
        const SingletonDataClass& d = m_context.data();
        m_speedBar.frame(d.LeaderHorseSpeed, d.MaxLeaderHorseSpeed, now - last, now);
        last = now;
        m_notify.announce();
    }
}

void SimulationScreen::setSwitches(Switches switches) {
    m_switches = switches;
    m_notify.announce();
}

double SimulationScreen::seekMaximum() const {
    const StrideRace* race = m_run->race();
    return race ? race->document().simulatorDistance() : 0.0;
}

double SimulationScreen::seekValue() const {
    const StrideRace* race = m_run->race();
    return race ? std::abs(race->leadPoint().z()) / 0.375 : 0.0;
}

QStringList SimulationScreen::qualityLevels() const {
    return {QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High")};
}

void SimulationScreen::seekTo(double yards) {
    StrideRace* race = m_run->race();
    if (!race || race->state() != StrideRace::State::Running) return;
    if (!m_paused) {
        Log::info(QStringLiteral("Pause Sim (Slider)"));
        // Set before applyOrientation(), so that userPaused() already answers true there. Further
        // seeks find the replay paused and skip this block.
        m_paused = true;
        applyOrientation();
        m_context.services().clock->setTimeScale(0);
    }
    race->seek(static_cast<float>(yards));
    race->advance(0); // the camera finds the leader now, though the clock stands still
    m_notify.announce();
}

void SimulationScreen::raceTypeClicked(const QString& type) {
    m_raceType = type; // kept for the run; nothing reads it
    rebuildRace();
}

void SimulationScreen::qualityClicked(int level) {
    m_qualityLevel = level;
    rebuildRace();
}

void SimulationScreen::rebuildRace() {
    m_context.services().clock->setTimeScale(0);
    m_paused = false;
    m_notify.announce();
    m_host.loadScene(SceneKind::Simulation);
}

void SimulationScreen::leave() {
    m_run->stop();
    Clock& clock = *m_context.services().clock;
    if (m_boardTimer) clock.cancel(m_boardTimer);
    if (m_progressTimer) clock.cancel(m_progressTimer);
    // The ids are zeroed so that leaving again does not cancel them twice.
    m_boardTimer = m_progressTimer = 0;
    m_paused = false;
    SceneScreen::leave();
}

QString SimulationScreen::holdingDetails() const {
    const QString course = m_run->descriptor().course;
    return course.isEmpty() ? QStringLiteral("BUILDING RACE") : course;
}

QVariantList SimulationScreen::tips() const {
    QVariantList out;
    for (const TipRow& t : m_tips) {
        QVariantMap m;
        m[QStringLiteral("caption")] = t.caption;
        // A lone "." comes from a tipped runner without a number; the view gets empty text, while
        // m_tips keeps the point for fadeEnd(), which skips rows with an empty number.
        m[QStringLiteral("number")] = t.number == QLatin1String(".") ? QString() : t.number;
        m[QStringLiteral("horse")] = t.horse;
        out.append(m);
    }
    return out;
}

// The opacity is not stored: each read works it out from the clock, so fadeFrames() has to
// announce every frame for the view to read it again.
double SimulationScreen::holdingOpacity() const {
    return m_holdingFade.at(m_context.services().clock->time());
}

double SimulationScreen::raceViewOpacity() const {
    return m_viewFade.at(m_context.services().clock->time());
}

QList<qreal> SimulationScreen::tipAlphas() const {
    const double now = m_context.services().clock->time();
    QList<qreal> out;
    for (const Fade& f : m_tipFades)
        out.append(f.at(now));
    return out;
}

QList<qreal> SimulationScreen::rowAlphas() const {
    const double now = m_context.services().clock->time();
    QList<qreal> out;
    for (const Row& row : m_rows)
        out.append(row.nameAlpha.at(now));
    return out;
}

void SimulationScreen::begin(Fade& fade, double from, double to, double seconds) {
    fade = {.start = m_context.services().clock->time(), .seconds = seconds, .from = from, .to = to};
    m_notify.announce();
    // One task serves all the fades. It checks them all on each frame, so a fade begun while it
    // runs only has to be stored: in fadeTitle() the second call finds the task already running.
    if (!m_tasks.isRunning(m_fading)) m_fading = m_tasks.start(QStringLiteral("Fades"), fadeFrames());
}

// Frames for the view while something fades; the last one shows every fade at its end.
Task<> SimulationScreen::fadeFrames() {
    Clock& clock = *m_context.services().clock;
    for (;;) {
        co_await clock.nextFrame();
        m_notify.announce();
        const double now = clock.time();
        bool running = m_holdingFade.running(now) || m_viewFade.running(now);
        for (const Fade& f : m_tipFades)
            running = running || f.running(now);
        for (const Row& row : m_rows)
            running = running || row.nameAlpha.running(now);
        if (!running) co_return;
    }
}

QString SimulationScreen::speedText() const {
    return m_context.data().LeaderHorseSpeed;
}

QString SimulationScreen::boardTitle() const {
    return m_run->descriptor().raceTime + QLatin1Char(' ') + m_run->descriptor().raceAbbr;
}

QVariantList SimulationScreen::leaderRows() const {
    QVariantList out;
    const int count = std::min(5, m_run->descriptor().numberOfRunners);
    for (int i = 0; i < count; ++i) {
        const Row& row = m_rows[static_cast<std::size_t>(i)];
        QVariantMap m;
        m[QStringLiteral("name")] = row.name;
        m[QStringLiteral("placed")] = row.runner >= 0;
        putSilkColours(m, m_run->runners(), row.runner);
        out.append(m);
    }
    return out;
}

void SimulationScreen::refreshBoard() {
    StrideRace* race = m_run->race();
    if (!race || m_run->descriptor().numberOfRunners < 1) return;
    ++m_timesUpdated;
    std::vector<float> depths;
    for (const SimRunner& r : race->runners())
        depths.push_back(r.position.z());
    m_standings = leaderboardOrder(depths, m_run->descriptor().direction);
    const int count =
        std::min<int>({5, m_run->descriptor().numberOfRunners, static_cast<int>(m_standings.size())});
    // The rows' first runners come together. Then, while the race is run, one row changes at a time,
    // the highest first, and a row shows each new name for two whole refreshes before it may change
    // again: the board never loses its names when the field is bunched or the lead changes. Once the
    // race is over the order stands, and every row takes it at once.
    const bool over = race->state() == StrideRace::State::Over;
    bool changing = false;
    for (int i = 0; i < count; ++i)
        changing = changing || m_rows[static_cast<std::size_t>(i)].fading;
    for (int i = 0; i < count && m_timesUpdated > 2; ++i) {
        Row& row = m_rows[static_cast<std::size_t>(i)];
        const QString name =
            race->runners()[static_cast<std::size_t>(m_standings[static_cast<std::size_t>(i)])].horseName;
        const bool first = row.runner < 0;
        // A name settled at refresh 5 stands through 6 and 7 and may change at 8, when 8 - 5 = 3.
        const bool rested = m_timesUpdated - row.shownSince >= 3;
        if (row.name == name || row.fading || !(over || first || (rested && !changing))) continue;
        m_tasks.start(QStringLiteral("fade"), fadeRow(i));
        // A row's first runner does not count as a change, which lets all the rows fill in the
        // same refresh; any other change makes the rows below wait while the race is run.
        changing = changing || !first;
    }
}

// The name fades out, the row takes the runner now at its place with its silks, and the new name
// fades in. The row itself and its place stay.
Task<> SimulationScreen::fadeRow(int index) {
    Row& row = m_rows[static_cast<std::size_t>(index)];
    row.fading = true;
    Clock& clock = *m_context.services().clock;
    begin(row.nameAlpha, 1, 0, kNameFade);
    co_await clock.wait(kFadeOut);
    // The place is looked up only now, after the fade-out, so the row takes the runner who holds
    // it at this moment, not the one that set off the change. With no race or no such place, the
    // old name fades back in.
    StrideRace* race = m_run->race();
    if (race && static_cast<std::size_t>(index) < m_standings.size()) {
        row.runner = m_standings[static_cast<std::size_t>(index)];
        row.name = race->runners()[static_cast<std::size_t>(row.runner)].horseName;
    }
    m_notify.announce();
    begin(row.nameAlpha, 0, 1, kNameFade);
    co_await clock.wait(kNameFade);
    row.fading = false;
    // The rest is counted from here, when the new name is fully in, a second after the change
    // began.
    row.shownSince = m_timesUpdated;
}

Task<> SimulationScreen::fadeTitle() {
    Clock& clock = *m_context.services().clock;
    m_raceView = true;
    m_holding = false;
    begin(m_holdingFade, 1, 0, kHoldingFade);
    begin(m_viewFade, 0, 1, kHoldingFade);
    m_notify.announce();
    // The extra quarter second lets the holding fade end before the panel comes and the cover is
    // lifted.
    co_await clock.wait(kHoldingFade + 0.25);
    m_panel = true;
    m_context.races().SetIndex(m_context.data().m_RaceCondJsIndex());
    m_distance = m_context.races().GetTrueDistance().value_or(QString());
    m_simCover = false;
    m_notify.announce();
}

// The finish holds with the leaderboard, which goes a second before the end screen comes; then the
// holding screen returns over the race and the tips fade in.
Task<> SimulationScreen::fadeEnd() {
    Clock& clock = *m_context.services().clock;
    co_await clock.nextFrame();
    co_await clock.wait(kFinishHold);
    m_boardBuilt = false;
    m_notify.announce();
    co_await clock.wait(kViewFade);
    m_panel = false;
    m_end = true;
    m_holding = true;
    begin(m_holdingFade, 0, 1, kHoldingFade);
    m_notify.announce();
    // The end screen is half in before the race view starts to go, so the two overlap. Counted
    // from the start of the finish hold, the end screen begins at 5 seconds, the race view starts
    // to go at 5.5 and the first tip comes at 6.5.
    co_await clock.wait(0.5);
    m_raceView = false;
    begin(m_viewFade, 1, 0, kHoldingFade);
    m_notify.announce();
    co_await clock.wait(kHoldingFade);
    // The selection row always comes; the others only when a runner carries that tip.
    for (std::size_t i = 0; i < m_tips.size(); ++i) {
        // A skipped row costs no wait: with an Alternative but no Each-way tip, the second row
        // starts a second after the first and nothing follows it.
        if (i > 0 && m_tips[i].number.isEmpty()) continue;
        begin(m_tipFades[i], 0, 1, kTipFade);
        co_await clock.wait(kTipFade);
    }
}

void SimulationScreen::pauseClicked() {
    // The end sequence runs on the same clock, so a pause after the race would stop it short of
    // the end screen.
    if (m_over) return;
    m_paused = true;
    m_context.services().clock->setTimeScale(0);
    Log::info(QStringLiteral("Pause Sim"));
    m_notify.announce();
    report(QStringLiteral("Pause Button"));
    applyOrientation();
}

void SimulationScreen::playClicked() {
    if (m_paused) {
        m_paused = false;
        Log::info(QStringLiteral("Play Sim"));
        applyOrientation();
        // Outside landscape the clock is left as applyOrientation() set it, so clearing the pause
        // alone does not set the replay going here.
        if (landscape()) m_context.services().clock->setTimeScale(1);
    }
    m_notify.announce();
    report(QStringLiteral("Play Button"));
}

void SimulationScreen::refreshClicked() {
    // The cover goes up at once, because the reload waits until the request has been answered.
    m_simCover = true;
    m_notify.announce();
    m_tasks.start(QStringLiteral("CheckVisualizerAPICoroutine"), visualiserListRequest());
}

// Asks the data service for the race's visualiser list (the answer is not used), then reloads.
Task<> SimulationScreen::visualiserListRequest() {
    const SingletonDataClass& d = m_context.data();
    m_context.races().SetIndex(d.m_RaceCondJsIndex());
    const int raceId = m_context.races().GetRaceId().value_or(QString()).trimmed().toInt();
    const QString url =
        dataRoot() +
        (d.IsAndroidNonBetting ? QStringLiteral("/version/4-nb") : QStringLiteral("/version/4")) +
        QStringLiteral("/quorvel/visualiser/lists/") + QString::number(d.m_RaceDayCode) + QLatin1Char('/') +
        QString::number(raceId);
    HttpRequest request = HttpRequest::get(url.toUtf8());
    request.header("Accept", "application/json");
    co_await m_context.services().http->send(std::move(request));
    m_host.loadScene(SceneKind::Simulation);
}

} // namespace hn::sim
