/*
 * Keeps the paddock's 3D scene as plain state, advanced by one frame call at a time. ProfileHorse
 * runs a timed idle clip, chooses layers by orientation and builds a list of material assignments
 * from its appearance. PadHorse reads the clip's running flag to decide whether to walk, so the
 * profile horse should be advanced first if both are to stop in the same frame. Device types are
 * compared as exact strings.
 */
#include "paddock/PaddockHorses.h"

#include <QtMath>

namespace hn::paddock {

namespace {
// The textures the paddock scene bundles: coats, head and leg markings, silks markings over the
// jockey's own body, sleeves and cap, and the two blanks.
const char* const kTextures[] = {
    "Coats/Bay",        "Coats/DarkBay", "Coats/Brown",   "Coats/Chestnut",     "Coats/Grey",
    "Coats/Black",      "Marks/Star",    "Marks/Blaze",   "Marks/Stripe",       "Marks/Snip",
    "Socks/short",      "Socks/long",    "Silks/stripes", "Silks/hoops",        "Silks/chevrons",
    "Silks/quartered",  "Silks/spots",   "Silks/sash",    "Silks/diamond",      "Silks/cross",
    "Silks/armlets",    "Silks/stars",   "Silks/star",    "Jockey/jockey_Body", "Jockey/jockey_sleeves",
    "Jockey/jockeyCap", "Shared/blank",  "blank",
};
} // namespace

bool ProfileHorse::textureBundled(const QString& path) {
    for (const char* t : kTextures)
        if (path == QLatin1String(t)) return true;
    return false;
}

QString ProfileHorse::LoadTexture(const QString& path) {
    return textureBundled(path) ? path : QStringLiteral("Shared/blank");
}

QString ProfileHorse::LoadTex(const QString& path) {
    return textureBundled(path) ? path : QStringLiteral("blank");
}

// Scans to the end on purpose: when a slot was assigned more than once, the last assignment wins.
QVariant HorseDressing::at(MaterialSlot::Renderer renderer, const QString& slot) const {
    QVariant value;
    for (const MaterialSlot& s : assignments)
        if (s.renderer == renderer && s.slot == slot) value = s.value;
    return value;
}

// Builds a fresh list without changing the horse. The silks' colours do not follow the slot
// numbers: marking colours 0, 1 and 2 go to _Color3, _Color2 and _Color4, and 3 and 4 to the cap.
HorseDressing ProfileHorse::InitHorse() const {
    const HorseAppearance& a = appearance;
    HorseDressing d;
    // Every texture passes through LoadTexture, so a path outside the bundled table is recorded as
    // "Shared/blank" and the slot is still assigned.
    auto texture = [&](MaterialSlot::Renderer r, const char* slot, const QString& path) {
        d.assignments.push_back({r, QString::fromLatin1(slot), LoadTexture(path)});
    };
    auto colour = [&](MaterialSlot::Renderer r, const char* slot, const QColor& c) {
        d.assignments.push_back({r, QString::fromLatin1(slot), c});
    };
    using R = MaterialSlot;
    texture(R::Horse, "_Texture2", a.bodyColor);
    texture(R::Horse, "_MainTex", a.headMark);
    const char* const feet[] = {"_Texture3", "_Texture4", "_Texture5", "_Texture6"};
    for (std::size_t i = 0; i < 4; ++i)
        texture(R::Horse, feet[i], a.footMarkings[i]);
    colour(R::Jockey, "_Color1", a.jokyColor);
    colour(R::Jockey, "_Color4", a.jMarkingColors[2]);
    texture(R::Jockey, "_Texture1", QStringLiteral("Jockey/jockey_Body"));
    texture(R::Jockey, "_Texture3", QStringLiteral("Jockey/jockey_sleeves"));
    texture(R::Jockey, "_Texture2", a.jokyMarkings[0]);
    texture(R::Jockey, "_Texture4", a.jokyMarkings[1]);
    colour(R::Jockey, "_Color3", a.jMarkingColors[0]);
    colour(R::Jockey, "_Color2", a.jMarkingColors[1]);
    // The cap is painted on the jockey and on the cap's own renderer alike.
    for (R::Renderer r : {R::Jockey, R::Cap}) {
        texture(r, "_Texture5", QStringLiteral("Jockey/jockeyCap"));
        texture(r, "_Texture6", a.jokyMarkings[2]);
        colour(r, "_Color5", a.jMarkingColors[3]);
        colour(r, "_Color6", a.jMarkingColors[4]);
    }
    d.leftSaddleCloth = d.rightSaddleCloth = a.clothnmbr;
    return d;
}

void ProfileHorse::StartProfileHorseAnim(const SceneState& state) {
    if (state.deviceType != QLatin1String("IPAD")) return;
    renderCameraFound = true; // looked up once, then kept
    renderCameraEnabled = true;
}

void ProfileHorse::activate(const SceneState& state) {
    if (state.deviceType == QLatin1String("5")) StartPadAnim();
}

void ProfileHorse::StartPadAnim() {
    bPadAnim = true;
    clipTime = 0;
    m_stopIn = kIdleSeconds; // a start within the 20 s restarts them
}

// Leaves clipTime where it stopped; only the next start sets it back to 0.
void ProfileHorse::StopPadAnim() {
    bPadAnim = false;
    m_stopIn = -1;
}

void ProfileHorse::frame(double seconds, const SceneState& state, std::optional<float> landscapeX,
                         std::optional<float> portraitX) {
    // The frame that uses up the time is still counted in full, so clipTime can end slightly above
    // kIdleSeconds.
    if (bPadAnim) {
        clipTime += seconds;
        m_stopIn -= seconds;
        if (m_stopIn <= 0) StopPadAnim();
    }
    // Until the orientation is known, both layers stay as they are.
    if (state.deviceType != QLatin1String("5") || !state.landscape) return;
    // Only the current orientation's layer is updated, and an absent horse leaves it unchanged.
    // The bounds are inclusive: in portrait, x = 400 gives layer 12 and x = 401 gives layer 0.
    if (*state.landscape) {
        if (landscapeX)
            landscapeLayer = *landscapeX >= -1000 && *landscapeX <= 1000 ? kLandscapeLayer : kDefaultLayer;
    } else if (portraitX) {
        portraitLayer = *portraitX >= -400 && *portraitX <= 400 ? kPortraitLayer : kDefaultLayer;
    }
}

// The direction is normalised so that spd alone sets the pace, in scene units per second.
PadHorse::PadHorse(Design design, QVector3D ground, QVector3D start, QVector3D forward)
    : position(start), spd(design.baseSpeed), m_design(std::move(design)), m_ground(ground),
      m_forward(forward.normalized()) {}

void PadHorse::frame(double seconds, const SceneState& state, const ProfileHorse& profile) {
    walking = state.paddockPresent && profile.bPadAnim;
    // At a speed of 1500, a frame of 0.02 s moves the horse 30 units.
    if (walking) position += m_forward * float(spd * seconds);
}

// At its end node the horse jumps back to the start of the walkway and moves at three times its
// speed, 1500 becoming 4500, until a collision with another object restores the base speed. The
// restart height is absolute, whereas x and z are offsets from the ground.
void PadHorse::collide(const QString& other) {
    if (other == m_design.endNode) {
        position = {m_ground.x() - m_design.x, m_design.restartHeight, m_ground.z() - m_design.z};
        spd *= 3;
    } else {
        spd = m_design.baseSpeed;
    }
}

// Height is ignored. A target straight along +z gives 0 degrees and one along +x gives 90.
float lookAtYaw(QVector3D from, QVector3D to) {
    const QVector3D d = to - from;
    return float(qRadiansToDegrees(std::atan2(d.x(), d.z())));
}

} // namespace hn::paddock
