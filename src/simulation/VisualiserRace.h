#pragma once
// The live race: one runner per horse of the card moves in four-second steps towards the positions the
// feed reports, the leader is followed by the camera rig, and the runner bar is kept in feed order.
// Coordinates are the data's: runners run towards -x, each in its own lane along z.
#include "simulation/SimulationData.h"
#include "simulation/VisualiserFeed.h"

#include <QVector3D>
#include <optional>
#include <vector>

namespace hn::sim {

struct LiveRunner {
    int horseID = 0;
    QString runnerId, clothNumber, horseName;
    QVector3D position;
    bool gateOpen = false, dataReady = false, stopped = false, lastDataset = false;
    int stride = 0; // ten per step
    float nextStrideDistance = 0, distanceLeft = 0, actualDistance = 0;
    float currentPosition = 0, nextPosition = 0; // feed position values
    float currentStepTime = 4, nextStepTime = 4;
    float stepStartTime = -1, timeLeft = 0, timeAdj = 0, newDelayTime = 0;
    QString clip = QStringLiteral("ridden"), nextClip = QStringLiteral("ridden");
    bool queuedClip = false;
    float clipSpeed = 1; // cycles per second
    float clipTime = 0;
    bool animating = true;
};

struct BarEntry {
    int runnerIndex = -1;
    QString runnerName;
    float value = 0;
    // Against the field: 0 kept its place, 1 lost ground (its value grew more than the field's), 2
    // gained ground.
    int direction = 0;
};

class VisualiserRace {
  public:
    static constexpr float kLaneWidth = 0.6f;
    static constexpr float kLaneOffset = -3.0f;
    static constexpr double kHandOverInterval = 2.0;
    // Ten strides of 7.33 yards, covered in a four-second step by a runner that keeps its place.
    static constexpr float kBaseStep = 10 * 7.33f * kUnitConversion;

    // Changes within the feed's precision (hundredths of a unit) count as no change.
    static constexpr float kSamePlace = 0.005f;

    explicit VisualiserRace(std::vector<RunnerInfo> runners);

    static constexpr double kMaxStep = 0.1;
    static constexpr float kSection = 30.0f;

    // Opens every gate; the race is ready and the poller starts.
    void start(const QString& raceStatus);
    // One frame of `dt` scaled seconds, however long: hands the feed over every two seconds, moves
    // the runners, follows the leader. The race keeps its own time from these frames, so a runner's
    // steps are timed by the same seconds that move it.
    void frame(double dt, const FeedState& feed);
    // Ends or abandons the race: the runners go and the rig returns to its stand.
    void quitRace();

    bool raceReady() const { return m_ready; }
    bool raceOver() const { return m_over; }
    // The race has been run to the end after the feed said "Finished"; only then is there a winner.
    bool finished() const { return m_finished; }
    const std::vector<LiveRunner>& runners() const { return m_runners; }
    const std::vector<BarEntry>& bar() const { return m_bar; }
    int leader() const { return m_leader; }
    QVector3D cameraRig() const { return m_rig; }
    int findRunner(const QString& runnerId) const;
    double time() const { return m_time; }
    // The race clock when the first runner began to move on the feed's positions: the race is
    // under way on screen from then. Nothing while the runners stand waiting for the feed.
    std::optional<double> movedAt() const { return m_movedAt; }

    // The x of the track sections worth drawing around the camera rig: three ahead of it (the
    // runners run towards -x) and six behind.
    static std::vector<float> sectionsAround(float rigX);

  private:
    // The bar's direction for a change of position value beyond the field's.
    static int directionOf(float change);
    void step(double dt, const FeedState& feed);
    void handOver(const FeedState& feed);
    void move(LiveRunner& r, double now, float dt, const FeedState& feed);
    void findLeader(bool now, float dt);

    std::vector<RunnerInfo> m_info;
    std::vector<LiveRunner> m_runners;
    std::vector<BarEntry> m_bar;
    bool m_ready = false, m_over = false, m_finished = false, m_forceFocus = false;
    bool m_adjustNext = false;
    float m_prevCameraDiff = 0;
    double m_sinceHandOver = 999;
    double m_time = 0;
    std::optional<double> m_movedAt;
    int m_leader = 0;
    QVector3D m_rig{-10, 1.4f, 0};
};

} // namespace hn::sim
