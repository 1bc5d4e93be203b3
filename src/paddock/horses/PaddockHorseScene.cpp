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
      m_endX{kEnd0, kEnd1}, m_gateX{m_walkers[0].position.x() + 600, m_walkers[1].position.x() + 600} {
    // The profile horse's looks as this scene sets them: a chestnut with a blaze and two socks, in
    // royal blue silks with white hoops, yellow armlets and a white star on the cap.
    paddock::HorseAppearance& a = m_profile.appearance;
    a.bodyColor = QStringLiteral("Coats/Chestnut");
    a.headMark = QStringLiteral("Marks/Blaze");
    a.footMarkings = {QStringLiteral("Socks/short"), QString(), QStringLiteral("Socks/long"), QString()};
    a.jokyMarkings = {QStringLiteral("Silks/hoops"), QStringLiteral("Silks/armlets"),
                      QStringLiteral("Silks/star"), QString(), QString()};
    const QColor blue(0x1f, 0x4e, 0x9c);
    a.jokyColor = blue;
    a.jMarkingColors = {QColor(Qt::white), QColor(0xf2, 0xc5, 0x00), blue, blue, QColor(Qt::white)};
    a.clothnmbr = QStringLiteral("1");
    m_notify.start();
}

paddock::SceneState PaddockHorseScene::state() const {
    return {m_deviceType, m_landscape, m_paddockPresent};
}

QVariant PaddockHorseScene::landscape() const {
    return m_landscape ? QVariant(*m_landscape) : QVariant();
}

void PaddockHorseScene::setLandscape(const QVariant& value) {
    m_landscape = value.isValid() && !value.isNull() ? std::optional<bool>(value.toBool()) : std::nullopt;
    m_notify.announce();
}

void PaddockHorseScene::attach(int figure, sim::RunnerGeometry* geometry, sim::AtlasTexture* atlas) {
    if (figure < 0 || figure > 2) return;
    m_geometry[std::size_t(figure)] = geometry;
    m_atlas[std::size_t(figure)] = atlas;
    paint(figure);
    pose();
}

void PaddockHorseScene::paint(int figure) {
    sim::AtlasTexture* atlas = m_atlas[std::size_t(figure)];
    if (!atlas) return;
    atlas->setImage(
        sim::paintAtlas(figure == 0 && m_dressing ? sim::lookOf(runnerOf(*m_dressing)) : look(figure)));
}

void PaddockHorseScene::InitHorse() {
    m_dressing = m_profile.InitHorse();
    paint(0);
    m_notify.announce();
}

void PaddockHorseScene::StartProfileHorseAnim() {
    m_profile.StartProfileHorseAnim(state());
    m_notify.announce();
}

sim::RunnerInfo PaddockHorseScene::runnerOf(const paddock::HorseDressing& dressing) {
    using Slot = paddock::MaterialSlot;
    // The name under a bundled texture's folder; nothing for a blank or another folder's texture.
    auto named = [&](Slot::Renderer r, const char* slot, QLatin1String folder) -> std::optional<QString> {
        const QString path = dressing.at(r, QString::fromLatin1(slot)).toString();
        if (!path.startsWith(folder)) return std::nullopt;
        return path.mid(folder.size());
    };
    auto hex = [&](Slot::Renderer r, const char* slot) -> std::optional<QString> {
        const QColor c = dressing.at(r, QString::fromLatin1(slot)).value<QColor>();
        if (!c.isValid() || c.alpha() == 0) return std::nullopt;
        return c.name().mid(1).toUpper();
    };
    // A marking shows only with a texture and a colour that can be seen.
    auto marking = [&](Slot::Renderer r, const char* texture, const char* colour,
                       std::optional<QString>& name, std::optional<QString>& markingColour) {
        markingColour = hex(r, colour);
        name = markingColour ? named(r, texture, QLatin1String("Silks/")) : std::nullopt;
    };
    sim::RunnerInfo runner;
    runner.colour = named(Slot::Horse, "_Texture2", QLatin1String("Coats/"));
    runner.headMarking = named(Slot::Horse, "_MainTex", QLatin1String("Marks/"));
    const char* const feet[] = {"_Texture3", "_Texture4", "_Texture5", "_Texture6"};
    for (int leg = 0; leg < 4; ++leg)
        runner.legs[leg] = named(Slot::Horse, feet[leg], QLatin1String("Socks/"));
    runner.bodyColour = hex(Slot::Jockey, "_Color1");
    marking(Slot::Jockey, "_Texture2", "_Color3", runner.bodyPattern, runner.bodyPatternColour);
    runner.sleevesColour = hex(Slot::Jockey, "_Color4");
    marking(Slot::Jockey, "_Texture4", "_Color2", runner.sleevesPattern, runner.sleevesPatternColour);
    runner.capColour = hex(Slot::Cap, "_Color5");
    marking(Slot::Cap, "_Texture6", "_Color6", runner.capPattern, runner.capPatternColour);
    runner.number = dressing.leftSaddleCloth;
    return runner;
}

void PaddockHorseScene::activate() {
    m_profile.activate(state());
    m_notify.announce();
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
    m_notify.announce();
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
