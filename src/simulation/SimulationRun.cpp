/*
 * Turns one replay's inputs into a race and drives it two ways: a once-a-second timer calls tick()
 * and reports the finish, while the run() coroutine waits out the opening and advances the race
 * each frame. Both use m_race, so start() calls stop() before it replaces the race. With unusable
 * data neither is started and race() stays null.
 */
#include "simulation/SimulationRun.h"

#include "platform/Log.h"

#include <utility>

namespace hn::sim {

SimulationRun::SimulationRun(Clock& clock) : m_clock(clock) {}

// Keeps m_race and the runner list, so race() still answers after a stop; start() is what replaces
// them.
void SimulationRun::stop() {
    m_tasks.stopAll();
    if (m_tick) m_clock.cancel(m_tick);
    m_tick = 0;
}

void SimulationRun::start(const Inputs& inputs) {
    stop();
    m_race.reset();
    m_descriptor = inputs.race;
    QString error;
    m_runners = readRunnerList(inputs.runnerList, &error);
    if (!error.isEmpty()) Log::info(QStringLiteral("err ") + error);
    m_descriptor.numberOfRunners = static_cast<int>(m_runners.size());

    SimulationLoad load =
        readSimulation(inputs.simulation, m_descriptor.raceId, static_cast<int>(m_runners.size()));
    if (!load.document) {
        Log::info(QStringLiteral("err ") + load.error);
        if (onProblem) onProblem(simulationProblemText(load.problem));
        return;
    }
    m_race = std::make_unique<StrideRace>(std::move(*load.document), m_runners, m_descriptor.direction);
    m_finished = false;
    m_tick = m_clock.every(1.0, [this] {
        if (!m_race) return;
        m_race->tick();
        if (m_race->state() == StrideRace::State::Over && !m_finished) {
            m_finished = true;
            if (onFinished) onFinished();
        }
    });
    m_tasks.start(QStringLiteral("StartTheSimulation"), run());
}

Task<> SimulationRun::run() {
    const bool preRace = std::exchange(m_preRace, false);
    co_await m_clock.wait(kDressingWait);
    co_await m_clock.wait(kStartWait);
    if (preRace) co_await m_clock.wait(kPreRaceWait); // the runners idle at the start meanwhile
    m_race->start();
    if (onStarted) onStarted();
    // Taken after the waits, so the first step covers one frame and not the four or nine seconds
    // before it.
    double last = m_clock.time();
    bool reportedOver = false;
    // Steps and onFrame go on after the race is over, until stop() ends the task.
    for (;;) {
        co_await m_clock.nextFrame();
        const double now = m_clock.time();
        m_race->advance(static_cast<float>(now - last), m_aspect);
        last = now;
        if (onFrame) onFrame();
        if (m_race->state() == StrideRace::State::Over && !reportedOver) {
            reportedOver = true;
            if (onOver) onOver();
        }
    }
}

} // namespace hn::sim
