#include "simulation/VisualiserScene.h"

#include "simulation/horse/RunnerFigure.h"
#include "simulation/horse/RunnerGeometry.h"
#include "simulation/horse/SilkPainter.h"

#include <cmath>

namespace hn::sim {

void VisualiserScene::setRace(const VisualiserRace* race, std::vector<RunnerInfo> runners) {
    m_race = race;
    m_info = std::move(runners);
    m_figures.clear();
    m_director.reset();
    m_winningLine.reset();
    m_notify.announce();
    update();
}

int VisualiserScene::runnerCount() const {
    return m_race ? static_cast<int>(m_race->runners().size()) : 0;
}

float VisualiserScene::laneCentre() const {
    const int n = std::max(1, runnerCount());
    return -(VisualiserRace::kLaneOffset + VisualiserRace::kLaneWidth * static_cast<float>(n - 1) / 2);
}

void VisualiserScene::attachRunner(int index, RunnerGeometry* geometry, AtlasTexture* texture) {
    if (index < 0 || index >= runnerCount()) return;
    if (static_cast<int>(m_figures.size()) <= index) m_figures.resize(static_cast<std::size_t>(index) + 1);
    m_figures[static_cast<std::size_t>(index)] = {geometry, texture};
    if (texture && static_cast<std::size_t>(index) < m_info.size())
        texture->setImage(paintAtlas(lookOf(m_info[static_cast<std::size_t>(index)])));
    update();
}

QVector3D VisualiserScene::runnerPosition(int index) const {
    if (index < 0 || index >= runnerCount()) return {};
    return toScene(m_race->runners()[static_cast<std::size_t>(index)].position);
}

void VisualiserScene::update(float dt) {
    if (m_race) {
        for (std::size_t i = 0; i < m_figures.size() && i < m_race->runners().size(); ++i) {
            const LiveRunner& r = m_race->runners()[i];
            if (m_figures[i].first) m_figures[i].first->setPose(motionOf(r.clip), r.clipTime);
        }
    }
    const QVector3D rig = m_race ? toScene(m_race->cameraRig()) : QVector3D(-10, 1.4f, 0);
    BroadcastDirector::Input in;
    if (m_race) {
        for (const LiveRunner& r : m_race->runners()) {
            const QVector3D p = toScene(r.position);
            in.runners.emplace_back(-p.x(), p.z());
        }
        // The field stays framed whole until the runners move, and for the first seconds after.
        const std::optional<double> moved = m_race->movedAt();
        in.off = m_race->raceReady() && moved.has_value();
        in.sinceOff = moved ? static_cast<float>(m_race->time() - *moved) : 0.0f;
        in.finishing = m_race->raceOver() || m_race->finished();
        // Once it is over the leader stands on the line, and the camera closes on it there.
        if (in.finishing && !m_winningLine && !in.runners.empty())
            m_winningLine = std::ranges::max(in.runners, {}, &QVector2D::x).x();
        in.post = m_winningLine;
    }
    in.aspect = aspect();
    in.coverLeft = coverLeft();
    in.coverRight = coverRight();
    in.plates = plates();
    // The board behind the far rail of each section drawn around the rig.
    for (float x : VisualiserRace::sectionsAround(rig.x()))
        in.boards.emplace_back(-(x + kBoardOffset), laneCentre() - 8.5f);
    if (in.runners.empty()) {
        // No field yet: the stand's view of the empty track by the rig.
        in.runners.emplace_back(-rig.x(), laneCentre());
    }
    const BroadcastDirector::View view = m_director.frame(in, dt);
    m_cameraPosition = view.position;
    m_cameraFov = view.verticalFov;
    m_cameraRotation = QQuaternion::fromDirection(view.position - view.target, QVector3D(0, 1, 0));
    // The runners go towards -x; only the sections around the camera are drawn.
    const std::vector<float> xs = VisualiserRace::sectionsAround(rig.x());
    if (xs.front() != m_firstSection) {
        m_firstSection = xs.front();
        m_sections.clear();
        for (float x : xs)
            m_sections.append(QVector3D(x, 0, 0));
        emit sectionsChanged();
    }
    m_notify.announce();
    nextFrame();
}

} // namespace hn::sim
