#pragma once
// Runs one replay on the scaled clock: reads the inputs, waits while the course is dressed and the
// holding screen shows, sets the runners off, and steps the race every frame until it is over.
#include "platform/Clock.h"
#include "platform/Task.h"
#include "simulation/StrideRace.h"

#include <functional>
#include <memory>

namespace hn::sim {

class SimulationRun {
  public:
    struct Inputs {
        StoredSimulation simulation;
        QByteArray runnerList;
        RaceDescriptor race;
    };

    explicit SimulationRun(Clock& clock);

    // Starts (or restarts) the replay. Unusable data ends it with `onProblem`'s message.
    void start(const Inputs& inputs);
    void stop();

    StrideRace* race() const { return m_race.get(); }
    const std::vector<RunnerInfo>& runners() const { return m_runners; }
    const RaceDescriptor& descriptor() const { return m_descriptor; }
    Clock& clock() const { return m_clock; }
    void setAspect(float aspect) { m_aspect = aspect; }
    // The next start holds the runners idling for five seconds more; the start takes the request.
    void setPreRace(bool on) { m_preRace = on; }
    bool preRace() const { return m_preRace; }

    std::function<void(const QString& message)> onProblem;
    std::function<void()> onFrame; // after every step of the race
    std::function<void()> onStarted;
    std::function<void()> onOver; // in the frame that ends the race
    // At the first once-a-second tick after the race is over, once: the commentary has stopped and
    // the closing fade may begin.
    std::function<void()> onFinished;

    static constexpr double kDressingWait = 3.0;
    static constexpr double kStartWait = 1.0;
    static constexpr double kPreRaceWait = 5.0;

  private:
    Task<> run();

    Clock& m_clock;
    TaskScope m_tasks;
    Clock::TimerId m_tick = 0;
    std::unique_ptr<StrideRace> m_race;
    std::vector<RunnerInfo> m_runners;
    RaceDescriptor m_descriptor;
    float m_aspect = 16.0f / 9.0f;
    bool m_preRace = false;
    bool m_finished = false;
};

} // namespace hn::sim
