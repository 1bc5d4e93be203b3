#include "simulation/ReplayScene.h"

#include "simulation/horse/RunnerGeometry.h"
#include "simulation/horse/SilkPainter.h"

#include <QFile>
#include <QRegularExpression>
#include <QVariantMap>
#include <cmath>

namespace hn::sim {

ReplayScene::ReplayScene(SimulationRun& run, QObject* parent) : FigureScene(parent), m_run(run) {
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
    m_innerPosts.clear();
    m_outerPosts.clear();
    m_trees.clear();
    m_jumps.clear();
    m_clipSources.clear();
    m_clipsPlaying.clear();
    for (auto& b : m_boards)
        b.clear();
    StrideRace* race = m_run.race();
    m_dressedFor = race;
    if (!race) return;
    m_course = CourseLayout::dress(race->document(), m_run.descriptor().direction, m_run.descriptor().surface,
                                   QVector3D(innerRailX(), 0, 0), QVector3D(innerRailX() - 3.5f, 0, 0));
    for (const QVector3D& p : m_course.posts) {
        m_innerPosts.append(toScene(p));
        m_outerPosts.append(toScene(QVector3D(outerRailX(), p.y(), p.z())));
    }
    for (std::size_t i = 0; i < m_course.boards.size(); ++i) {
        const bool last = i + 1 == m_course.boards.size();
        m_boards[last ? 0 : i % 3].append(toScene(m_course.boards[i]));
    }
    // A line of trees behind the boards and beyond the outer rail, for a horizon.
    const float s = static_cast<float>(m_course.sign);
    const float length = race->postDistance() + 60;
    for (float z = -40; z < length; z += 7.5f) {
        const float wobble = std::sin(z * 0.37f) * 3;
        m_trees.append(toScene(QVector3D(innerRailX() - 22 + wobble, 0, s * z)));
        m_trees.append(toScene(QVector3D(outerRailX() + 30 - wobble, 0, s * (z + 3.7f))));
    }
    for (const Jump& j : m_course.jumps) {
        QVariantMap m;
        m[QStringLiteral("position")] = toScene(j.position);
        m[QStringLiteral("hurdle")] = j.kind == Jump::Kind::Hurdle;
        m[QStringLiteral("spruce")] = j.kind == Jump::Kind::SpruceFence;
        m_jumps.append(m);
    }
    for (const CommentaryClip& clip : race->document().sounds)
        m_clipSources.append(commentarySource(clip.sound));
    m_clipsPlaying.assign(static_cast<std::size_t>(m_clipSources.size()), false);
    m_notify.announce();
    emit clipsChanged();
}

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

float ReplayScene::courseStart() const {
    return toScene(QVector3D(0, 0, -m_course.sign * 40.0f)).z();
}

float ReplayScene::courseEnd() const {
    return m_run.race() ? toScene(QVector3D(0, 0, m_course.sign * (m_run.race()->postDistance() + 40))).z()
                        : 0;
}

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
    if (!m_run.race() || index < 0 || index >= runnerCount()) return false;
    return m_run.race()->runners()[static_cast<std::size_t>(index)].highlighted;
}

void ReplayScene::updateFrame() {
    StrideRace* race = m_run.race();
    if (!race) return;
    if (race != m_dressedFor) rebuildCourse(); // a new start, perhaps of another race
    for (std::size_t i = 0; i < m_figures.size() && i < race->runners().size(); ++i) {
        const SimRunner& r = race->runners()[i];
        if (m_figures[i].first) m_figures[i].first->setPose(motionOf(r.clip), r.clipTime);
    }
    const float s = static_cast<float>(race->directionSign());
    const QVector3D aim = race->cameraAim();
    const QVector3D offset(m_cameraOffset.x(), m_cameraOffset.y(), m_cameraOffset.z() * s);
    m_cameraTarget = toScene(aim);
    m_cameraPosition = toScene(aim + offset);
    m_cameraRotation = QQuaternion::fromDirection(m_cameraPosition - m_cameraTarget, QVector3D(0, 1, 0));
    if (race->commentaryPlaying() != m_clipsPlaying) {
        m_clipsPlaying = race->commentaryPlaying();
        emit clipsChanged();
    }
    m_notify.announce();
    nextFrame();
}

} // namespace hn::sim
