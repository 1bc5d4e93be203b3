#include "paddock/horses/PaddockHorseScene.h"

#include "simulation/horse/RunnerFigure.h"
#include "simulation/horse/RunnerGeometry.h"
#include "simulation/horse/SilkPainter.h"

namespace hn {

namespace {
using paddock::PadHorse;

// The walkways, in the scene's units (millimetres): each walker starts again where its design puts
// it, behind its ground piece, walks along +x to its end node, and meets a gate on the way.
constexpr float kEnd0 = 7000, kEnd1 = 6000;
const QVector3D kGround0{9766 - 7000, -378, 13945 + 2600};
const QVector3D kGround1{4072 - 6000, -532, 5815 - 3200};
// Millimetres to a figure unit, which makes the horses about life size.
constexpr float kFigureScale = 1800;

sim::RunnerLook look(int figure) {
    sim::RunnerLook l;
    const QColor silks[] = {QColor(0x47, 0x75, 0x0f), QColor(0x1f, 0x4e, 0x9c), QColor(0xc8, 0x10, 0x2e)};
    l.body = l.sleeves = l.cap = silks[figure];
    l.bodyPattern = l.sleevesPattern = l.capPattern = Qt::white;
    l.coat = figure == 1 ? QColor(0x3b, 0x24, 0x16) : QColor(0x8a, 0x4b, 0x24);
    l.points = QColor(0x1c, 0x14, 0x10);
    l.number = QString::number(figure + 1);
    return l;
}
} // namespace

PaddockHorseScene::PaddockHorseScene(QObject* parent)
    : QObject(parent), m_walkers{PadHorse(PadHorse::first(), kGround0,
                                          {kGround0.x() - 9766, -378, kGround0.z() - 13945}, {1, 0, 0}),
                                 PadHorse(PadHorse::second(), kGround1,
                                          {kGround1.x() - 4072, -532, kGround1.z() - 5815}, {1, 0, 0})},
      m_endX{kEnd0, kEnd1}, m_gateX{m_walkers[0].position.x() + 600, m_walkers[1].position.x() + 600} {}

paddock::SceneState PaddockHorseScene::state() const {
    return {m_deviceType, m_landscape, m_paddockPresent};
}

QVariant PaddockHorseScene::landscape() const {
    return m_landscape ? QVariant(*m_landscape) : QVariant();
}

void PaddockHorseScene::setLandscape(const QVariant& value) {
    m_landscape = value.isValid() && !value.isNull() ? std::optional<bool>(value.toBool()) : std::nullopt;
    emit stateChanged();
}

void PaddockHorseScene::attach(int figure, sim::RunnerGeometry* geometry, sim::AtlasTexture* atlas) {
    if (figure < 0 || figure > 2) return;
    m_geometry[std::size_t(figure)] = geometry;
    if (atlas) atlas->setImage(sim::paintAtlas(look(figure)));
    pose();
}

void PaddockHorseScene::activate() {
    m_profile.activate(state());
    emit frameChanged();
}

void PaddockHorseScene::advance(double seconds) {
    const paddock::SceneState s = state();
    // Both placed horses stand at the middle of their sets.
    m_profile.frame(seconds, s, 0.0f, 0.0f);
    for (std::size_t i = 0; i < m_walkers.size(); ++i) {
        PadHorse& walker = m_walkers[i];
        const float before = walker.position.x();
        walker.frame(seconds, s, m_profile);
        // The walk's cycles follow the ground covered, so the hooves stay where they are put down.
        if (walker.walking)
            m_strides[i] += double(walker.spd) * seconds / (sim::RunnerFigure::kWalkStride * kFigureScale);
        const float after = walker.position.x();
        if (before < m_gateX[i] && after >= m_gateX[i]) walker.collide(QStringLiteral("gate"));
        if (after >= m_endX[i]) walker.collide(i == 0 ? QStringLiteral("node1") : QStringLiteral("node2"));
    }
    pose();
    emit frameChanged();
}

void PaddockHorseScene::pose() {
    if (m_geometry[0])
        m_geometry[0]->setPose(m_profile.bPadAnim ? sim::Motion::Idle : sim::Motion::Stand,
                               float(m_profile.clipTime / paddock::ProfileHorse::kIdleCycle));
    for (std::size_t i = 0; i < m_walkers.size(); ++i)
        if (m_geometry[i + 1])
            m_geometry[i + 1]->setPose(m_walkers[i].walking ? sim::Motion::Walk : sim::Motion::Stand,
                                       float(m_strides[i]));
}

float PaddockHorseScene::profileYaw() const {
    // The figure's nose is +x, a quarter turn from the forward axis the look-at turns.
    return paddock::lookAtYaw(profilePosition(), m_camera) - 90.0f;
}

bool PaddockHorseScene::railsShown() const {
    if (!m_landscape) return false;
    return *m_landscape ? m_profile.landscapeLayer == paddock::ProfileHorse::kLandscapeLayer
                        : m_profile.portraitLayer == paddock::ProfileHorse::kPortraitLayer;
}

} // namespace hn
