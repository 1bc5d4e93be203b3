#pragma once
// What the replay's 3D view shows, mirrored once from the data's left-handed axes into the scene's:
// runners' places, headings and poses, the chasing camera, and the course furniture.
#include "core/PropertyNotifier.h"
#include "simulation/BroadcastDirector.h"
#include "simulation/CourseLayout.h"
#include "simulation/FigureScene.h"
#include "simulation/SimulationRun.h"
#include "simulation/horse/RunnerGeometry.h"

#include <QObject>
#include <QQuaternion>
#include <QStringList>
#include <QVariantList>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace hn::sim {

class ReplayScene : public FigureScene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the simulation's owner")
    Q_PROPERTY(int runnerCount READ runnerCount NOTIFY runnerCountChanged)
    Q_PROPERTY(QVector3D cameraPosition READ cameraPosition NOTIFY cameraPositionChanged)
    Q_PROPERTY(QQuaternion cameraRotation READ cameraRotation NOTIFY cameraRotationChanged)
    Q_PROPERTY(bool allWeather READ allWeather NOTIFY allWeatherChanged)
    Q_PROPERTY(float courseStart READ courseStart NOTIFY courseStartChanged)
    Q_PROPERTY(float courseEnd READ courseEnd NOTIFY courseEndChanged)
    Q_PROPERTY(float innerRailX READ innerRailX CONSTANT)
    Q_PROPERTY(float outerRailX READ outerRailX CONSTANT)
    Q_PROPERTY(QList<QVector3D> innerPosts READ innerPosts NOTIFY innerPostsChanged)
    Q_PROPERTY(QList<QVector3D> outerPosts READ outerPosts NOTIFY outerPostsChanged)
    Q_PROPERTY(QList<QVector3D> brandBoards READ brandBoards NOTIFY brandBoardsChanged)
    Q_PROPERTY(QList<QVector3D> bookmakerBoards READ bookmakerBoards NOTIFY bookmakerBoardsChanged)
    Q_PROPERTY(QList<QVector3D> thirdBoards READ thirdBoards NOTIFY thirdBoardsChanged)
    Q_PROPERTY(QList<QVector3D> trees READ trees NOTIFY treesChanged)
    Q_PROPERTY(QVector3D finish READ finish NOTIFY finishChanged)
    Q_PROPERTY(float courseYaw READ courseYaw NOTIFY courseYawChanged)
    Q_PROPERTY(QVector3D stand READ stand NOTIFY standChanged)
    Q_PROPERTY(QVector3D furlong1 READ furlong1 NOTIFY furlong1Changed)
    Q_PROPERTY(QVector3D furlong2 READ furlong2 NOTIFY furlong2Changed)
    Q_PROPERTY(QVariantList furlongMarkers READ furlongMarkers NOTIFY furlongMarkersChanged)
    Q_PROPERTY(QVariantList jumps READ jumps NOTIFY jumpsChanged)
    Q_PROPERTY(QStringList clipSources READ clipSources NOTIFY clipSourcesChanged)
    Q_PROPERTY(QVariantList clipsPlaying READ clipsPlaying NOTIFY clipsChanged)
    Q_PROPERTY(QList<QVector3D> strideMarkers READ strideMarkers NOTIFY strideMarkersChanged)
    Q_PROPERTY(QStringList strideTexts READ strideTexts NOTIFY strideTextsChanged)
    Q_PROPERTY(int qualityLevel READ qualityLevel NOTIFY qualityChanged)
  public:
    explicit ReplayScene(SimulationRun& run, QObject* parent = nullptr);

    // Each runner's figure and atlas, made by the view, painted and posed from here.
    void attachRunner(int index, RunnerGeometry* geometry, AtlasTexture* texture) override;
    QVector3D runnerPosition(int index) const override;
    float runnerYaw(int index) const override;
    bool runnerHighlighted(int index) const override;

    // The one mirror between the data's axes and the scene's.
    static QVector3D toScene(QVector3D v) { return {v.x(), v.y(), -v.z()}; }

    int runnerCount() const;
    QVector3D cameraPosition() const { return m_cameraPosition; }
    QQuaternion cameraRotation() const { return m_cameraRotation; }
    bool allWeather() const { return m_course.surface == 'A'; }
    float courseStart() const;
    float courseEnd() const;
    float innerRailX() const { return -1.3f; }
    float outerRailX() const { return 11.0f; }
    QList<QVector3D> innerPosts() const { return m_innerPosts; }
    QList<QVector3D> outerPosts() const { return m_outerPosts; }
    QList<QVector3D> brandBoards() const { return m_boards[0]; }
    QList<QVector3D> bookmakerBoards() const { return m_boards[1]; }
    QList<QVector3D> thirdBoards() const { return m_boards[2]; }
    QList<QVector3D> trees() const { return m_trees; }
    QVector3D finish() const { return toScene(m_course.finish); }
    // The turn that points a piece of furniture's +z along the course, towards the post.
    float courseYaw() const { return m_course.sign > 0 ? 180.0f : 0.0f; }
    // The grandstand's front, beyond the boards on the far side, mostly short of the line.
    QVector3D stand() const;
    static constexpr float kStandLength = 36.0f;
    QVector3D furlong1() const { return toScene(m_course.furlong1); }
    QVector3D furlong2() const { return toScene(m_course.furlong2); }
    // Every marker along the rail, the two above first: each a "position" and its board's "picture".
    QVariantList furlongMarkers() const { return m_furlongMarkers; }
    QVariantList jumps() const { return m_jumps; }
    // The developer's markers at every track row, shown only when asked for.
    void setStrideMarkersShown(bool shown);
    QList<QVector3D> strideMarkers() const;
    QStringList strideTexts() const;
    // -1 leaves the view as it is; 0, 1 and 2 draw without, with some and with most smoothing.
    void setQualityLevel(int level);
    int qualityLevel() const { return m_qualityLevel; }
    // The ring under the runner the insight speaks of; a picture shown without the insight's words
    // leaves it out.
    void setInsightRingShown(bool shown) { m_insightRingShown = shown; }

    // The commentary: one source per clip the data names (empty when we bundle no such clip), and
    // whether each plays now, by the leader's stride.
    QStringList clipSources() const { return m_clipSources; }
    QVariantList clipsPlaying() const;
    // The bundled clip of that name; names are looked up among our own clips only.
    static QString commentarySource(const QString& name);

    // The shot the director shows now.
    BroadcastDirector::Shot shot() const { return m_shot; }

  signals:
    void runnerCountChanged();
    void allWeatherChanged();
    void courseStartChanged();
    void courseEndChanged();
    void innerPostsChanged();
    void outerPostsChanged();
    void brandBoardsChanged();
    void bookmakerBoardsChanged();
    void thirdBoardsChanged();
    void treesChanged();
    void finishChanged();
    void courseYawChanged();
    void standChanged();
    void furlong1Changed();
    void furlong2Changed();
    void furlongMarkersChanged();
    void jumpsChanged();
    void clipSourcesChanged();
    void strideMarkersChanged();
    void strideTextsChanged();
    void cameraPositionChanged();
    void cameraRotationChanged();
    void clipsChanged();
    void qualityChanged();

  private:
    void rebuildCourse();
    void updateFrame();
    void placeTrees(float cameraAlong);

    SimulationRun& m_run;
    std::vector<std::pair<RunnerGeometry*, AtlasTexture*>> m_figures;
    CourseLayout m_course;
    const StrideRace* m_dressedFor = nullptr;
    QList<QVector3D> m_innerPosts, m_outerPosts, m_trees;
    QList<QVector3D> m_boards[3];
    QVariantList m_jumps, m_furlongMarkers;
    QStringList m_clipSources;
    std::vector<bool> m_clipsPlaying;
    QVector3D m_cameraPosition, m_cameraTarget;
    QQuaternion m_cameraRotation;
    BroadcastDirector m_director;
    BroadcastDirector::Shot m_shot = BroadcastDirector::Shot::Field;
    double m_lastFrame = -1;
    float m_treesAt = -1e9f;
    bool m_strideMarkersShown = false;
    int m_qualityLevel = -1;
    bool m_insightRingShown = true;

  private:
    hn::PropertyNotifier m_notify{
        this,
        {"runnerCount",   "allWeather",      "courseStart",    "courseEnd",      "innerPosts", "outerPosts",
         "brandBoards",   "bookmakerBoards", "thirdBoards",    "trees",          "finish",     "courseYaw",
         "stand",         "furlong1",        "furlong2",       "furlongMarkers", "jumps",      "clipSources",
         "strideMarkers", "strideTexts",     "cameraPosition", "cameraRotation"}};
};

} // namespace hn::sim
