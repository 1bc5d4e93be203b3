#pragma once
// The stride replay: runners move along their stride tables on the race clock, the leader is tracked
// with the camera aim, and the race ends when the winner reaches the post. Coordinates are the data's:
// the course runs along z from the start line, towards +z in a left-handed race and -z otherwise.
#include "simulation/SimulationData.h"

#include <QString>
#include <QVector3D>
#include <functional>
#include <vector>

namespace hn::sim {

// One simulated runner.
struct SimRunner {
    int horseID = 0;
    QString runnerId, clothNumber, horseName;
    std::vector<Stride> strides;
    std::vector<float> strideTime, strideDistance; // from stride i to i+1; yards for distance

    QVector3D position;
    float maxDist = 0; // final distance from the start line, in units
    bool started = false;
    float delay = 0; // race clock time at which it sets off
    int stride = 0;
    float strideStartTime = -1, timeLeft = 0, distanceLeft = 0, nextStrideDistance = 0;
    float timeAdj = 0, newDelayTime = 0;
    float sLaneX = 0, fLaneX = 0, laneChangeStartTime = 0;
    bool highlighted = false;

    // What the figure plays: the clip, how far through it is (cycles), and whether it stands still.
    QString clip = QStringLiteral("Idle Stand");
    QString nextClip;
    bool queuedAction = false;
    float clipSpeed = 1;
    float clipTime = 0;
    bool animating = true;

    float rct(int i) const;
};

class StrideRace {
  public:
    enum class State { SettingUp, Running, Over };
    static constexpr float kLaneWidth = 0.55f;
    static constexpr float kLaneOffset = -0.9f;

    StrideRace(SimulationDocument document, std::vector<RunnerInfo> runners, char direction);

    // The race clock starts at the first runner's start; each runner sets off at its own first time.
    void start();
    // Moves the race on by `dt` seconds of the scaled clock, in steps shorter than any stride.
    void advance(float dt, float aspect = 16.0f / 9.0f);
    // The once-a-second tick: commentary windows by the leader's stride.
    void tick();

    // Re-places every runner for a point of the race given in yards.
    void seek(float yards);
    // Runner indices by final depth, ascending (the list's stable sort).
    std::vector<int> finalPositions() const;
    // Runner indices from first to last along the course.
    std::vector<int> finishingOrder() const;

    State state() const { return m_state; }
    float raceTime() const { return m_raceTime; }
    int directionSign() const { return m_sign; }
    const std::vector<SimRunner>& runners() const { return m_runners; }
    const SimulationDocument& document() const { return m_doc; }
    int leader() const { return m_leader; }
    int leaderStrideValue() const { return m_leaderStrideValue; }
    float leaderSpeed() const { return m_leaderSpeed; }
    QVector3D cameraAim() const { return m_cameraAim; }
    // The leader as the camera takes it: raised a quarter unit and held 1.3 units back towards the
    // start. The progress bar and the seek slider read their yards from it.
    QVector3D leadPoint() const { return m_vLead; }
    bool cameraFollowing() const { return m_cameraFollowing; }
    const std::vector<bool>& commentaryPlaying() const { return m_soundPlaying; }
    float postDistance() const { return yardsConversion(m_doc.simulatorDistance()); }
    float laneX(int lane) const { return kLaneOffset + lane * kLaneWidth; }
    float progress() const; // 0..1 of the course covered by the leader

    // Called whenever the leader is found again, every frame of the running race.
    std::function<void()> onLeader;
    // Called when the leader's stride carries an insight: runner id and comment.
    std::function<void(const QString&, const std::optional<QString>&)> onInsight;

  private:
    void moveRunner(SimRunner& r, float dt);
    void findLeader(bool now, float frameTime, float aspect);
    void setClip(SimRunner& r, const QString& clip, float duration);

    SimulationDocument m_doc;
    std::vector<SimRunner> m_runners;
    int m_sign = -1;
    State m_state = State::SettingUp;
    float m_raceTime = 0;
    float m_winnerTime = 0;
    float m_maxStep = 1.0f / 30.0f;
    int m_ttlStrds = 0;
    int m_leader = 0;
    int m_leaderStrideValue = 0;
    float m_leaderSpeed = 0;
    QVector3D m_cameraAim;
    QVector3D m_vLead;
    bool m_cameraFollowing = false;
    bool m_forceFocus = false;
    std::vector<bool> m_soundPlaying;
};

} // namespace hn::sim
