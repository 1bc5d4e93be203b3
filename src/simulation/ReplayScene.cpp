/*
 * Feeds the view from the running race: each frame of the run comes in through `onFrame`, which
 * poses the figures, asks the director for a shot and publishes the camera. The furniture lists
 * are built once per race and kept in scene axes, while `m_course` stays in the data's axes, so
 * values pass through `toScene` on their way out. When the run holds a different race, the course
 * is dressed again before that frame is worked out.
 */
#include "simulation/ReplayScene.h"

#include "simulation/horse/RunnerGeometry.h"
#include "simulation/horse/SilkPainter.h"

#include <QFile>
#include <QRegularExpression>
#include <QVariantMap>
#include <cmath>

namespace hn::sim {

ReplayScene::ReplayScene(SimulationRun& run, QObject* parent)
    : FigureScene(parent), m_run(run), m_director({}) {
    // The director was made with an empty frame above; `rebuildCourse` gives it the real one, so
    // it has to run before the first `updateFrame`.
    m_run.onFrame = [this] { updateFrame(); };
    rebuildCourse();
    updateFrame();
    m_notify.start();
}

void ReplayScene::setStrideMarkersShown(bool shown) {
    if (shown == m_strideMarkersShown) return;
    m_strideMarkersShown = shown;
    m_notify.announce();
}

// Empty unless the markers are asked for and a race is dressed. `strideTexts` makes the same
// checks and walks the same list, so text i belongs to marker i.
QList<QVector3D> ReplayScene::strideMarkers() const {
    QList<QVector3D> out;
    if (!m_strideMarkersShown || !m_dressedFor) return out;
    for (const StrideMark& m : m_course.strideMarks)
        out.append(toScene(QVector3D(innerRailX() - 0.8f, 0, m.position.z())));
    return out;
}

QStringList ReplayScene::strideTexts() const {
    QStringList out;
    if (!m_strideMarkersShown || !m_dressedFor) return out;
    for (const StrideMark& m : m_course.strideMarks)
        out.append(m.text);
    return out;
}

void ReplayScene::setQualityLevel(int level) {
    if (level == m_qualityLevel) return;
    m_qualityLevel = level;
    emit qualityChanged();
}

void ReplayScene::rebuildCourse() {
    // Cleared before the race is looked at, so that a run without a race leaves no furniture of
    // the last one in these lists.
    m_innerPosts.clear();
    m_outerPosts.clear();
    m_trees.clear();
    m_jumps.clear();
    m_furlongMarkers.clear();
    m_clipSources.clear();
    m_clipsPlaying.clear();
    for (auto& b : m_boards)
        b.clear();
    StrideRace* race = m_run.race();
    m_dressedFor = race;
    if (!race) return;
    // The course runs along the data's z in the race's direction; the cameras stand on the outer
    // rail's side.
    const float sign = race->directionSign();
    // Data running towards +z gives a forward of (0, 0, -1) in the scene. A new director holds no
    // earlier view, and the negative `m_lastFrame` makes the next time step 0, so nothing is eased
    // over from the previous race.
    m_director = BroadcastDirector({.origin = {}, .forward = toScene({0, 0, sign}), .side = {1, 0, 0}});
    m_lastFrame = -1;
    m_course = CourseLayout::dress(race->document(), m_run.descriptor().direction, m_run.descriptor().surface,
                                   QVector3D(innerRailX(), 0, 0), QVector3D(innerRailX() - 3.5f, 0, 0));
    for (const QVector3D& p : m_course.posts) {
        m_innerPosts.append(toScene(p));
        m_outerPosts.append(toScene(QVector3D(outerRailX(), p.y(), p.z())));
    }
    for (std::size_t i = 0; i < m_course.boards.size(); ++i) {
        const bool last = i + 1 == m_course.boards.size();
        // The last board goes to the brand's list whatever its index: of five boards, 0, 3 and 4
        // land in list 0, 1 in list 1 and 2 in list 2.
        m_boards[last ? 0 : i % 3].append(toScene(m_course.boards[i]));
    }
    // A planting place this far off makes `placeTrees` plant at once instead of returning early
    // because the camera has hardly moved.
    m_treesAt = -1e9f;
    placeTrees(0);
    for (const Jump& j : m_course.jumps) {
        QVariantMap m;
        m[QStringLiteral("position")] = toScene(j.position);
        m[QStringLiteral("hurdle")] = j.kind == Jump::Kind::Hurdle;
        m[QStringLiteral("spruce")] = j.kind == Jump::Kind::SpruceFence;
        m_jumps.append(m);
    }
    auto marker = [this](QVector3D at, int furlongs) {
        m_furlongMarkers.append(
            QVariantMap{{QStringLiteral("position"), toScene(at)},
                        {QStringLiteral("picture"), QStringLiteral("Furlong%1").arg(furlongs)}});
    };
    marker(m_course.furlong1, 1);
    marker(m_course.furlong2, 2);
    for (std::size_t i = 0; i < m_course.furlongMarks.size(); ++i)
        marker(m_course.furlongMarks[i], static_cast<int>(i) + 3);
    // A clip without a bundled sound still adds an empty source, which keeps the indexes of the
    // sources and of `m_clipsPlaying` in step.
    for (const CommentaryClip& clip : race->document().sounds)
        m_clipSources.append(commentarySource(clip.sound));
    m_clipsPlaying.assign(static_cast<std::size_t>(m_clipSources.size()), false);
    m_notify.announce();
    emit clipsChanged();
}

// The pattern lets through no slash or dot, so a name from the data cannot lead out of the
// commentary folder. `QFile` takes the path with its leading colon, and putting `qrc` before it
// makes the URL form of the same resource.
QString ReplayScene::commentarySource(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    if (!plain.match(name).hasMatch()) return {};
    const QString path = QStringLiteral(":/hoofnote/commentary/") + name + QStringLiteral(".wav");
    return QFile::exists(path) ? QStringLiteral("qrc") + path : QString();
}

QVariantList ReplayScene::clipsPlaying() const {
    QVariantList list;
    for (bool playing : m_clipsPlaying)
        list.append(playing);
    return list;
}

int ReplayScene::runnerCount() const {
    return m_run.race() ? static_cast<int>(m_run.race()->runners().size()) : 0;
}

// Woods behind the stand and the boards and beyond the outer rail, a second line further back; only
// the stretch around the camera is planted, moved on as the camera goes, so a long course costs no
// more than a short one. Each tree keeps its place on the course, so none is seen to move.
void ReplayScene::placeTrees(float cameraAlong) {
    // Replanting waits for 30 units of travel, which the margins absorb: just before it, at least
    // 60 units behind the camera and 120 ahead are still planted, short of the ends of the woods.
    constexpr float kStep = 6.5f, kBehind = 90, kAhead = 150, kReplant = 30;
    if (std::abs(cameraAlong - m_treesAt) < kReplant) return;
    m_treesAt = cameraAlong;
    m_trees.clear();
    const float s = static_cast<float>(m_course.sign);
    const float postEnd = m_run.race() ? m_run.race()->postDistance() + 80 : 80;
    // Trees sit at whole multiples of the step, and their wobble comes from that place alone, so
    // overlapping stretches repeat the same trees. On a long course a camera at 100 plants k from
    // 1 (10 / 6.5 rounded down) to 39 (250 / 6.5 rounded up).
    const int first = static_cast<int>(std::floor(std::max(-60.0f, cameraAlong - kBehind) / kStep));
    const int last = static_cast<int>(std::ceil(std::min(postEnd, cameraAlong + kAhead) / kStep));
    for (int k = first; k <= last; ++k) {
        const float z = static_cast<float>(k) * kStep;
        const float wobble = std::sin(z * 0.37f) * 3;
        m_trees.append(toScene(QVector3D(innerRailX() - 26 + wobble, 0, s * z)));
        m_trees.append(toScene(QVector3D(outerRailX() + 24 - wobble, 0, s * (z + 3.1f))));
        if (k % 2 == 0) {
            m_trees.append(toScene(QVector3D(innerRailX() - 42 - wobble, 0, s * (z + 1.7f))));
            m_trees.append(toScene(QVector3D(outerRailX() + 40 + wobble, 0, s * (z + 4.9f))));
        }
    }
}

QVector3D ReplayScene::stand() const {
    const float along = m_run.race() ? m_run.race()->postDistance() - kStandLength * 0.3f : 0;
    return toScene(QVector3D(innerRailX() - 10.0f, 0, static_cast<float>(m_course.sign) * along));
}

// Start and end are scene z values and either may be the greater: with a sign of 1 the start is 40
// and the end is -(post + 40), with -1 the start is -40 and the end is post + 40.
float ReplayScene::courseStart() const {
    return toScene(QVector3D(0, 0, -m_course.sign * 40.0f)).z();
}

float ReplayScene::courseEnd() const {
    return m_run.race() ? toScene(QVector3D(0, 0, m_course.sign * (m_run.race()->postDistance() + 40))).z()
                        : 0;
}

// The run's runners give the look and the race's runners the pose, both by the same index. Either
// pointer may be null. The pair is kept for later frames, and attaching again at an index replaces
// it, after which the earlier geometry gets no more poses from here.
void ReplayScene::attachRunner(int index, RunnerGeometry* geometry, AtlasTexture* texture) {
    if (index < 0 || !m_run.race() || index >= runnerCount()) return;
    if (static_cast<int>(m_figures.size()) <= index) m_figures.resize(static_cast<std::size_t>(index) + 1);
    m_figures[static_cast<std::size_t>(index)] = {geometry, texture};
    if (texture) texture->setImage(paintAtlas(lookOf(m_run.runners()[static_cast<std::size_t>(index)])));
    if (geometry) {
        const SimRunner& r = m_run.race()->runners()[static_cast<std::size_t>(index)];
        geometry->setPose(motionOf(r.clip), r.clipTime);
    }
}

QVector3D ReplayScene::runnerPosition(int index) const {
    if (!m_run.race() || index < 0 || index >= runnerCount()) return {};
    return toScene(m_run.race()->runners()[static_cast<std::size_t>(index)].position);
}

float ReplayScene::runnerYaw(int) const {
    return -90.0f * static_cast<float>(m_course.sign);
}

bool ReplayScene::runnerHighlighted(int index) const {
    if (!m_insightRingShown || !m_run.race() || index < 0 || index >= runnerCount()) return false;
    return m_run.race()->runners()[static_cast<std::size_t>(index)].highlighted;
}

void ReplayScene::updateFrame() {
    StrideRace* race = m_run.race();
    if (!race) return;
    // Has to come before anything below reads `m_course` or the director, which would otherwise
    // still describe the previous race.
    if (race != m_dressedFor) rebuildCourse(); // a new start, perhaps of another race
    for (std::size_t i = 0; i < m_figures.size() && i < race->runners().size(); ++i) {
        const SimRunner& r = race->runners()[i];
        if (m_figures[i].first) m_figures[i].first->setPose(motionOf(r.clip), r.clipTime);
    }
    const float s = static_cast<float>(race->directionSign());
    BroadcastDirector::Input in;
    // Multiplying by the sign makes the distance grow towards the post in both directions: a
    // runner at z -50 on a course with sign -1 is 50 along.
    for (const SimRunner& r : race->runners())
        in.runners.emplace_back(s * r.position.z(), r.position.x());
    in.post = race->postDistance();
    in.off = race->state() != StrideRace::State::SettingUp;
    in.sinceOff = race->raceTime();
    in.finishing = race->state() == StrideRace::State::Over;
    in.aspect = aspect();
    in.coverLeft = coverLeft();
    in.coverRight = coverRight();
    for (const QVector3D& b : m_course.boards)
        in.boards.emplace_back(s * b.z(), b.x());
    m_run.setAspect(aspect());
    const double now = m_run.clock().time();
    // The first frame after a rebuild has no earlier time to measure from, so it takes a step of
    // 0.
    const float dt = m_lastFrame < 0 ? 0.0f : static_cast<float>(now - m_lastFrame);
    m_lastFrame = now;
    const BroadcastDirector::View view = m_director.frame(in, dt);
    m_shot = view.shot;
    m_cameraTarget = view.target;
    m_cameraPosition = view.position;
    m_cameraFov = view.verticalFov;
    // `fromDirection` turns the +z axis to the direction given, while a camera looks along its -z,
    // hence position minus target.
    m_cameraRotation = QQuaternion::fromDirection(m_cameraPosition - m_cameraTarget, QVector3D(0, 1, 0));
    // `toScene` undoes itself, so this takes the camera back to the data's axes, and the sign then
    // gives its distance from the start.
    placeTrees(s * toScene(m_cameraPosition).z());
    if (race->commentaryPlaying() != m_clipsPlaying) {
        m_clipsPlaying = race->commentaryPlaying();
        emit clipsChanged();
    }
    m_notify.announce();
    // Comes last because it places the figures and compares `m_cameraFov` with the value last
    // shown, so both must already be this frame's.
    nextFrame();
}

} // namespace hn::sim
