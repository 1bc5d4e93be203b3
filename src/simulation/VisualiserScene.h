#pragma once
// What the live visualiser's 3D view shows, mirrored once from the data's axes: the runners in their
// lanes, the camera beside the leader, and the track sections around it.
#include "core/PropertyNotifier.h"
#include "simulation/BroadcastDirector.h"
#include "simulation/FigureScene.h"
#include "simulation/VisualiserRace.h"

#include <QList>
#include <QQuaternion>
#include <QVector3D>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace hn::sim {

class VisualiserScene : public FigureScene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the visualiser")
    Q_PROPERTY(int runnerCount READ runnerCount NOTIFY runnerCountChanged)
    Q_PROPERTY(QVector3D cameraPosition READ cameraPosition NOTIFY cameraPositionChanged)
    Q_PROPERTY(QQuaternion cameraRotation READ cameraRotation NOTIFY cameraRotationChanged)
    Q_PROPERTY(QList<QVector3D> sections READ sections NOTIFY sectionsChanged)
    Q_PROPERTY(float laneCentre READ laneCentre NOTIFY laneCentreChanged)
    Q_PROPERTY(float boardOffset READ boardOffset CONSTANT)
    // The winning line's x once the race is over (the winner stands on it); NaN before.
    Q_PROPERTY(float winningLine READ winningLine NOTIFY winningLineChanged)
  public:
    explicit VisualiserScene(QObject* parent = nullptr) : FigureScene(parent) { m_notify.start(); }

    // A new race (or none); the figures are made again.
    void setRace(const VisualiserRace* race, std::vector<RunnerInfo> runners);
    // One frame `dt` seconds of the race clock after the last.
    void update(float dt = 0);

    void attachRunner(int index, RunnerGeometry* geometry, AtlasTexture* texture) override;
    QVector3D runnerPosition(int index) const override;
    float runnerYaw(int) const override { return 0; }

    int runnerCount() const;
    QVector3D cameraPosition() const { return m_cameraPosition; }
    QQuaternion cameraRotation() const { return m_cameraRotation; }
    QList<QVector3D> sections() const { return m_sections; }
    float laneCentre() const;
    float winningLine() const {
        return m_winningLine ? -*m_winningLine : std::numeric_limits<float>::quiet_NaN();
    }
    // Where a section's board stands along it: at its end, so that none stands at the start, behind
    // the runners lined up there.
    static constexpr float kBoardOffset = VisualiserRace::kSection / 2;
    float boardOffset() const { return kBoardOffset; }
    static QVector3D toScene(QVector3D v) { return {v.x(), v.y(), -v.z()}; }

  signals:
    void runnerCountChanged();
    void laneCentreChanged();
    void winningLineChanged();
    void cameraPositionChanged();
    void cameraRotationChanged();
    void sectionsChanged();

  private:
    const VisualiserRace* m_race = nullptr;
    std::vector<RunnerInfo> m_info;
    std::vector<std::pair<RunnerGeometry*, AtlasTexture*>> m_figures;
    // The runners run towards -x, in lanes along z; the cameras stand on the +z side.
    BroadcastDirector m_director{{.origin = {}, .forward = {-1, 0, 0}, .side = {0, 0, 1}}};
    QVector3D m_cameraPosition{0, 3, 14};
    QQuaternion m_cameraRotation;
    QList<QVector3D> m_sections;
    float m_firstSection = 1e30f;
    // Along the course, where the leader stood when the race was over: the line the closing shot holds.
    std::optional<float> m_winningLine;

  private:
    hn::PropertyNotifier m_notify{
        this, {"runnerCount", "laneCentre", "cameraPosition", "cameraRotation", "winningLine"}};
};

} // namespace hn::sim
