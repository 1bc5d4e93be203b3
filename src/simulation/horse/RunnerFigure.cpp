#include "simulation/horse/RunnerFigure.h"

#include <QVector2D>
#include <QVector4D>
#include <algorithm>
#include <cmath>

namespace hn::sim {

namespace {
constexpr float kPi = 3.14159265f;
float frac(float x) {
    return x - std::floor(x);
}
float smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
float deg(float radians) {
    return radians * 180.0f / kPi;
}

// A frame at `a` whose +y runs to `b`, scaled so a part one unit long spans the two.
QMatrix4x4 segment(const QMatrix4x4& parent, QVector3D a, QVector3D b) {
    QVector3D y = b - a;
    const float len = y.length();
    y /= std::max(len, 1e-5f);
    QVector3D x = QVector3D::crossProduct(y, QVector3D(0, 0, 1));
    if (x.lengthSquared() < 1e-6f) x = QVector3D(1, 0, 0);
    x.normalize();
    const QVector3D z = QVector3D::crossProduct(x, y);
    QMatrix4x4 m(x.x(), y.x() * len, z.x(), a.x(), x.y(), y.y() * len, z.y(), a.y(), x.z(), y.z() * len,
                 z.z(), a.z(), 0, 0, 0, 1);
    return parent * m;
}

// The walk's hoof path under its shoulder or hip, in the figure's frame: planted and moving back
// for the stance (62% of the cycle), lifted and carried forward for the rest.
constexpr float kWalkReach = 0.17f, kWalkStance = 0.62f, kWalkGround = -0.01f;
QVector2D walkHoof(float u, float pivotX, bool hind) {
    if (u < kWalkStance) return {pivotX + kWalkReach - 2 * kWalkReach * u / kWalkStance, kWalkGround};
    const float w = (u - kWalkStance) / (1 - kWalkStance);
    return {pivotX - kWalkReach + 2 * kWalkReach * smooth(w),
            kWalkGround + (hind ? 0.07f : 0.09f) * std::sin(kPi * w)};
}

// The legs: where each hangs from the body (fore left, fore right, hind left, hind right) and the
// lengths of its parts. A thoroughbred stands about as high at the withers as it is long.
constexpr float kStandHeight = 0.68f;
constexpr float kPivotX[4] = {0.32f, 0.32f, -0.36f, -0.36f};
constexpr float kPivotY[4] = {-0.04f, -0.04f, -0.02f, -0.02f};
constexpr float kUpper[4] = {0.27f, 0.27f, 0.295f, 0.295f};
constexpr float kLower[4] = {0.24f, 0.24f, 0.25f, 0.25f};
constexpr float kFoot = 0.08f, kHoof = 0.05f;

// The racing gallop on the right lead: left hind, right hind, left fore, right fore, then a moment
// of suspension with no hoof down. Each hoof is planted for 30% of the stride and moves back under
// its shoulder or hip as the body passes over it; in the air the fore folds high at the knee and
// reaches out, the hind swings through under the belly, and each comes down already moving back
// with the ground, so that it does not skid.
constexpr float kGallopFootfall[4] = {0.34f, 0.45f, 0.0f, 0.11f};
constexpr float kGallopStance = 0.3f, kGallopReach = 0.2f, kGallopGround = -0.012f;
static_assert(RunnerFigure::kGallopStride == 2 * kGallopReach / kGallopStance);
QVector2D gallopHoof(float u, float pivotX, bool hind) {
    const float centre = pivotX + (hind ? 0.03f : 0.04f);
    if (u < kGallopStance)
        return {centre + kGallopReach - 2 * kGallopReach * u / kGallopStance, kGallopGround};
    const float w = (u - kGallopStance) / (1 - kGallopStance);
    // A cubic from lift-off to touch-down that leaves and meets the ground at its speed.
    const float speed = -2 * kGallopReach * (1 - kGallopStance) / kGallopStance;
    const float w2 = w * w, w3 = w2 * w;
    const float x = centre - kGallopReach + 2 * kGallopReach * (3 * w2 - 2 * w3) + speed * (w3 - 2 * w2 + w) +
                    speed * (w3 - w2);
    // The fore lifts early and high, folded at the knee; the hind lower.
    const float up = hind ? 0.17f * std::sin(kPi * w) : 0.24f * std::sin(kPi * std::pow(w, 0.75f));
    return {x, kGallopGround + up};
}

// Upper angle from straight down (forward positive) and the joint's bend for a two-part leg whose
// end reaches `d` from its pivot; the fore knee folds back (bend < 0), the hind hock forward.
void reachLeg(QVector2D d, float upper, float lower, bool hind, float& a, float& b) {
    const float r = std::clamp(d.length(), std::abs(upper - lower) + 1e-3f, upper + lower - 1e-3f);
    const float line = std::atan2(d.x(), -d.y());
    const float atPivot =
        std::acos(std::clamp((upper * upper + r * r - lower * lower) / (2 * upper * r), -1.0f, 1.0f));
    const float atJoint =
        std::acos(std::clamp((upper * upper + lower * lower - r * r) / (2 * upper * lower), -1.0f, 1.0f));
    const float sign = hind ? 1.0f : -1.0f;
    a = line - sign * atPivot;
    b = sign * (kPi - atJoint);
}

// Stations: (along, sideways offset, radius across, radius sideways).
std::vector<QVector4D> limb(float r0, float r1) {
    return {{0, 0, r0, r0 * 0.9f}, {1, 0, r1, r1 * 0.9f}};
}
} // namespace

Motion motionOf(const QString& clip) {
    const QString c = clip.toLower();
    if (c == QLatin1String("fence") || c == QLatin1String("hurdles") || c == QLatin1String("drop fence"))
        return Motion::Jump;
    if (c == QLatin1String("fall")) return Motion::Fall;
    if (c == QLatin1String("idle stand")) return Motion::Stand;
    if (c == QLatin1String("idle horse head shake")) return Motion::HeadShake;
    if (c == QLatin1String("idle horse foot lift")) return Motion::FootLift;
    if (c == QLatin1String("idle jockey goggles")) return Motion::Goggles;
    if (c == QLatin1String("idle jockey fidget")) return Motion::Fidget;
    if (c == QLatin1String("start race")) return Motion::StartRace;
    if (c == QLatin1String("walk")) return Motion::Walk;
    if (c == QLatin1String("dunvar all out")) return Motion::AllOut;
    if (c.endsWith(QLatin1String("double whipping"))) return Motion::DoubleWhip;
    if (c.endsWith(QLatin1String("whipping"))) return Motion::Whip;
    if (c.endsWith(QLatin1String("waving"))) return Motion::Wave;
    if (c.endsWith(QLatin1String("pushing"))) return Motion::Push;
    return Motion::Gallop; // still, ridden and their styles
}

int RunnerFigure::addLoft(const std::vector<QVector4D>& stations, Region region, int ring, float flatten) {
    const QRectF uv = atlasRect(region);
    const int first = static_cast<int>(m_rest.size());
    const float along0 = stations.front().x(), along1 = stations.back().x();
    for (std::size_t s = 0; s < stations.size(); ++s) {
        const QVector4D& st = stations[s];
        const float v = (st.x() - along0) / std::max(along1 - along0, 1e-5f);
        for (int i = 0; i <= ring; ++i) {
            const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(ring);
            const float ra = st.z(), rb = st.w() * flatten;
            const QVector3D p(st.y() + ra * std::cos(t), st.x(), rb * std::sin(t));
            QVector3D n(std::cos(t) / std::max(ra, 1e-4f), 0, std::sin(t) / std::max(rb, 1e-4f));
            n.normalize();
            m_rest.push_back({p.x(), p.y(), p.z(), n.x(), n.y(), n.z(),
                              static_cast<float>(uv.left() + uv.width() * i / ring),
                              static_cast<float>(uv.top() + uv.height() * v)});
        }
    }
    for (std::size_t s = 0; s + 1 < stations.size(); ++s) {
        for (int i = 0; i < ring; ++i) {
            const auto a = static_cast<quint16>(first + s * (ring + 1) + i);
            const auto b = static_cast<quint16>(a + ring + 1);
            m_indices.insert(m_indices.end(), {a, b, static_cast<quint16>(a + 1), static_cast<quint16>(a + 1),
                                               b, static_cast<quint16>(b + 1)});
        }
    }
    m_parts.push_back({first, static_cast<int>(m_rest.size()) - first});
    return static_cast<int>(m_parts.size()) - 1;
}

int RunnerFigure::addQuad(QVector3D a, QVector3D b, QVector3D c, QVector3D d, Region region, bool flip) {
    const QRectF uv = atlasRect(region);
    const int first = static_cast<int>(m_rest.size());
    const QVector3D n = QVector3D::normal(a, b, c) * (flip ? -1.0f : 1.0f);
    const float u0 = static_cast<float>(flip ? uv.right() : uv.left()),
                u1 = static_cast<float>(flip ? uv.left() : uv.right());
    const float v0 = static_cast<float>(uv.bottom()), v1 = static_cast<float>(uv.top());
    m_rest.push_back({a.x(), a.y(), a.z(), n.x(), n.y(), n.z(), u0, v0});
    m_rest.push_back({b.x(), b.y(), b.z(), n.x(), n.y(), n.z(), u1, v0});
    m_rest.push_back({c.x(), c.y(), c.z(), n.x(), n.y(), n.z(), u1, v1});
    m_rest.push_back({d.x(), d.y(), d.z(), n.x(), n.y(), n.z(), u0, v1});
    const auto f = static_cast<quint16>(first);
    if (flip)
        m_indices.insert(m_indices.end(), {f, static_cast<quint16>(f + 2), static_cast<quint16>(f + 1), f,
                                           static_cast<quint16>(f + 3), static_cast<quint16>(f + 2)});
    else
        m_indices.insert(m_indices.end(), {f, static_cast<quint16>(f + 1), static_cast<quint16>(f + 2), f,
                                           static_cast<quint16>(f + 2), static_cast<quint16>(f + 3)});
    m_parts.push_back({first, 4});
    return static_cast<int>(m_parts.size()) - 1;
}

RunnerFigure::RunnerFigure() {
    // Horse: barrel from rump to chest, along +y here and turned to run along +x when placed.
    // The offset runs down: a rounded croup, the back dipping behind the withers, the belly tucked up
    // to the flank and a deep girth behind the elbow.
    m_id.body = addLoft({{-0.54f, -0.01f, 0.02f, 0.02f},
                         {-0.5f, -0.02f, 0.11f, 0.09f},
                         {-0.42f, -0.04f, 0.15f, 0.13f},
                         {-0.3f, -0.04f, 0.155f, 0.14f},
                         {-0.15f, -0.01f, 0.15f, 0.135f},
                         {0.02f, 0.02f, 0.165f, 0.13f},
                         {0.18f, 0.03f, 0.18f, 0.125f},
                         {0.32f, 0.0f, 0.165f, 0.115f},
                         {0.42f, -0.01f, 0.11f, 0.09f},
                         {0.47f, -0.01f, 0.03f, 0.03f}},
                        Region::Coat, 20);
    m_id.saddle = addLoft({{-0.1f, 0, 0.02f, 0.1f},
                           {-0.06f, 0, 0.035f, 0.14f},
                           {0.12f, 0, 0.035f, 0.14f},
                           {0.16f, 0, 0.02f, 0.1f}},
                          Region::Saddle, 8);
    m_id.clothR = addQuad({-0.14f, -0.06f, 0.152f}, {0.16f, -0.06f, 0.152f}, {0.16f, 0.12f, 0.152f},
                          {-0.14f, 0.12f, 0.152f}, Region::SaddleCloth, false);
    m_id.clothL = addQuad({-0.14f, -0.06f, -0.152f}, {0.16f, -0.06f, -0.152f}, {0.16f, 0.12f, -0.152f},
                          {-0.14f, 0.12f, -0.152f}, Region::SaddleCloth, true);
    m_id.neck = addLoft({{0, 0, 0.13f, 0.1f},
                         {0.12f, -0.01f, 0.11f, 0.085f},
                         {0.26f, -0.01f, 0.085f, 0.065f},
                         {0.42f, 0, 0.062f, 0.05f}},
                        Region::Coat, 14);
    m_id.mane = addLoft(
        {{0.02f, -0.11f, 0.02f, 0.012f}, {0.2f, -0.085f, 0.03f, 0.014f}, {0.42f, -0.06f, 0.02f, 0.01f}},
        Region::Points, 6);
    m_id.head = addLoft({{0, 0, 0.065f, 0.058f},
                         {0.08f, 0, 0.075f, 0.055f},
                         {0.2f, 0.005f, 0.056f, 0.043f},
                         {0.28f, 0.005f, 0.047f, 0.036f},
                         {0.315f, 0.005f, 0.02f, 0.02f}},
                        Region::Head, 12);
    m_id.earL = addLoft({{0, 0, 0.02f, 0.013f}, {0.07f, 0, 0.004f, 0.004f}}, Region::Head, 6);
    m_id.earR = addLoft({{0, 0, 0.02f, 0.013f}, {0.07f, 0, 0.004f, 0.004f}}, Region::Head, 6);
    // The tail falls away from the dock in a curve and spreads before it thins to its end.
    m_id.tail = addLoft({{0, 0, 0.035f, 0.03f},
                         {0.1f, 0.01f, 0.05f, 0.035f},
                         {0.24f, 0.035f, 0.06f, 0.03f},
                         {0.38f, 0.07f, 0.045f, 0.022f},
                         {0.48f, 0.1f, 0.012f, 0.01f}},
                        Region::Points, 8);
    for (int leg = 0; leg < 4; ++leg) {
        const bool hind = leg >= 2;
        m_id.legUpper[leg] = addLoft(hind ? std::vector<QVector4D>{{0, 0, 0.1f, 0.06f},
                                                                   {0.5f, 0, 0.062f, 0.04f},
                                                                   {1, 0, 0.032f, 0.027f}}
                                          : std::vector<QVector4D>{{0, 0, 0.065f, 0.05f},
                                                                   {0.5f, 0, 0.045f, 0.036f},
                                                                   {1, 0, 0.03f, 0.027f}},
                                     Region::Coat, 8);
        m_id.legLower[leg] =
            addLoft(limb(0.028f, 0.021f), static_cast<Region>(static_cast<int>(Region::Leg0Lower) + leg), 8);
        m_id.legFoot[leg] =
            addLoft(limb(0.026f, 0.022f), static_cast<Region>(static_cast<int>(Region::Leg0Foot) + leg), 8);
        m_id.hoof[leg] = addLoft({{0, 0, 0.03f, 0.028f}, {0.6f, 0, 0.037f, 0.033f}, {1, 0, 0.006f, 0.006f}},
                                 Region::Hoof, 8);
    }
    // Jockey.
    m_id.torso = addLoft(
        {{0, 0, 0.07f, 0.08f}, {0.3f, 0, 0.085f, 0.095f}, {0.75f, 0, 0.085f, 0.1f}, {1, 0, 0.05f, 0.065f}},
        Region::SilkBody, 10);
    m_id.jHead = addLoft({{0, 0, 0.012f, 0.012f},
                          {0.25f, 0, 0.052f, 0.048f},
                          {0.6f, 0, 0.058f, 0.052f},
                          {0.9f, 0, 0.04f, 0.04f},
                          {1, 0, 0.01f, 0.01f}},
                         Region::Skin, 8);
    m_id.capTop = addLoft({{0.45f, 0, 0.064f, 0.058f},
                           {0.75f, 0, 0.06f, 0.056f},
                           {1.02f, 0, 0.03f, 0.03f},
                           {1.08f, 0, 0.005f, 0.005f}},
                          Region::Cap, 10);
    m_id.capPeak = addLoft({{0, 0, 0.012f, 0.05f}, {1, 0, 0.006f, 0.04f}}, Region::Cap, 6);
    m_id.goggles = addLoft({{0, 0, 0.012f, 0.046f}, {1, 0, 0.012f, 0.046f}}, Region::Dark, 6);
    for (int side = 0; side < 2; ++side) {
        m_id.armUpper[side] = addLoft(limb(0.032f, 0.027f), Region::Sleeves, 8);
        m_id.armLower[side] = addLoft(limb(0.026f, 0.022f), Region::Sleeves, 8);
        m_id.hand[side] = addLoft(limb(0.022f, 0.018f), Region::Skin, 6);
        m_id.thigh[side] = addLoft(limb(0.05f, 0.038f), Region::Breeches, 8);
        m_id.shin[side] = addLoft(limb(0.034f, 0.028f), Region::Boots, 8);
        m_id.boot[side] = addLoft(limb(0.026f, 0.02f), Region::Boots, 6);
    }
    m_id.whip = addLoft(limb(0.006f, 0.003f), Region::Dark, 4);
    m_posed = m_rest;
    pose(Motion::Stand, 0);
}

QVector3D RunnerFigure::hoofTip(int leg) const {
    // The centre of the hoof's last ring of vertices, where the leg ends.
    const Part& p = m_parts[static_cast<std::size_t>(m_id.hoof[std::clamp(leg, 0, 3)])];
    constexpr int kRing = 9;
    QVector3D sum;
    for (int i = p.first + p.count - kRing; i < p.first + p.count; ++i) {
        const FigureVertex& v = m_posed[static_cast<std::size_t>(i)];
        sum += QVector3D(v.px, v.py, v.pz);
    }
    return sum / kRing;
}

void RunnerFigure::place(int part, const QMatrix4x4& m) {
    const Part& p = m_parts[static_cast<std::size_t>(part)];
    const QMatrix3x3 nm = m.normalMatrix();
    for (int i = p.first; i < p.first + p.count; ++i) {
        const FigureVertex& r = m_rest[static_cast<std::size_t>(i)];
        FigureVertex& o = m_posed[static_cast<std::size_t>(i)];
        const QVector3D pos = m.map(QVector3D(r.px, r.py, r.pz));
        QVector3D n(nm(0, 0) * r.nx + nm(0, 1) * r.ny + nm(0, 2) * r.nz,
                    nm(1, 0) * r.nx + nm(1, 1) * r.ny + nm(1, 2) * r.nz,
                    nm(2, 0) * r.nx + nm(2, 1) * r.ny + nm(2, 2) * r.nz);
        n.normalize();
        o = {pos.x(), pos.y(), pos.z(), n.x(), n.y(), n.z(), r.u, r.v};
    }
}

void RunnerFigure::pose(Motion motion, float cycles) {
    const float phase = frac(cycles);
    const float once = std::clamp(cycles, 0.0f, 1.0f);
    const bool walking = motion == Motion::Walk;
    const bool moving = motion != Motion::Stand && motion != Motion::HeadShake &&
                        motion != Motion::FootLift && motion != Motion::Goggles && motion != Motion::Fidget &&
                        motion != Motion::Idle && !walking;

    // Horse: body bob and pitch, leg angles (upper from vertical, lower and foot relative), in radians.
    float lift = 0, pitch = 0, roll = 0, neckBend = 0, headBend = 0, neckYaw = 0, tailAngle = 140;
    float a[4], b[4], c[4];
    float bodyY = kStandHeight;
    for (int leg = 0; leg < 4; ++leg) {
        const bool hind = leg >= 2;
        a[leg] = hind ? -0.3f : 0.02f;
        b[leg] = hind ? 0.42f : 0.0f;
        c[leg] = hind ? -0.1f : -0.05f;
    }
    if (moving) {
        // The body sinks as the leading fore takes the weight and rises into the moment of
        // suspension, when all four legs are gathered under it; the neck stretches down with each
        // fore stance and comes up through the flight.
        bodyY = kStandHeight - 0.06f;
        lift = 0.028f * std::cos(2 * kPi * (phase - 0.86f));
        pitch = 3.0f * std::sin(2 * kPi * (phase - 0.1f));
        neckBend = 16 + 7 * std::cos(2 * kPi * (phase - 0.42f));
        headBend = -4 * std::cos(2 * kPi * (phase - 0.42f));
        tailAngle = 118 + 8 * std::sin(2 * kPi * (phase - 0.2f));
        // The legs hang from the pitched body; their hooves are placed on the level ground.
        const float cp = std::cos(pitch * kPi / 180), sp = std::sin(pitch * kPi / 180);
        for (int leg = 0; leg < 4; ++leg) {
            const bool hind = leg >= 2;
            const QVector2D pivot(kPivotX[leg] * cp - kPivotY[leg] * sp,
                                  bodyY + lift + kPivotX[leg] * sp + kPivotY[leg] * cp);
            const float u = frac(phase - kGallopFootfall[leg]);
            const QVector2D reach = gallopHoof(u, pivot.x(), hind) - pivot;
            reachLeg({reach.x() * cp + reach.y() * sp, -reach.x() * sp + reach.y() * cp}, kUpper[leg],
                     kLower[leg] + kFoot + kHoof, hind, a[leg], b[leg]);
            // The hoof flips up as the leg folds.
            c[leg] = u < kGallopStance
                         ? 0.0f
                         : (hind ? -0.7f : -1.3f) * std::sin(kPi * (u - kGallopStance) / (1 - kGallopStance));
        }
    }
    if (walking) {
        // A quarter cycle between footfalls; the head nods and the back dips with each fore step.
        bodyY = kStandHeight - 0.02f;
        lift = 0.004f * std::cos(4 * kPi * phase);
        const float walkOffsets[4] = {0.25f, 0.75f, 0.0f, 0.5f};
        for (int leg = 0; leg < 4; ++leg) {
            const bool hind = leg >= 2;
            const QVector2D pivot(kPivotX[leg], bodyY + lift + kPivotY[leg]);
            const QVector2D hoof = walkHoof(frac(phase - walkOffsets[leg]), pivot.x(), hind);
            reachLeg(hoof - pivot, kUpper[leg], kLower[leg] + kFoot + kHoof, hind, a[leg], b[leg]);
            c[leg] = 0;
        }
        neckBend = 10 + 4 * std::sin(4 * kPi * (phase - 0.25f));
        headBend = -3 * std::sin(4 * kPi * (phase - 0.25f));
        tailAngle = 148 + 3 * std::sin(2 * kPi * phase);
    }
    switch (motion) {
    case Motion::Jump: {
        const float q = std::clamp((once - 0.22f) / 0.56f, 0.0f, 1.0f);
        if (q > 0 && q < 1) {
            lift = 0.5f * std::sin(kPi * q);
            pitch = 20.0f * std::cos(kPi * q);
            for (int leg = 0; leg < 2; ++leg) {
                a[leg] = 1.0f;
                b[leg] = -2.3f;
                c[leg] = -0.6f;
            }
            for (int leg = 2; leg < 4; ++leg) {
                a[leg] = lerp(-1.1f, 0.2f, q);
                b[leg] = lerp(0.5f, 1.3f, q);
                c[leg] = -0.3f;
            }
            neckBend = -10;
            tailAngle = 100;
        }
        break;
    }
    case Motion::Fall: {
        const float q = std::clamp(once * 1.6f, 0.0f, 1.0f);
        pitch = -35.0f * std::sin(kPi * std::min(q, 0.5f));
        roll = 80.0f * smooth(q);
        bodyY = lerp(kStandHeight - 0.06f, 0.2f, smooth(q));
        lift = 0;
        for (int leg = 0; leg < 4; ++leg) {
            a[leg] = lerp(a[leg], (leg % 2 ? 0.5f : -0.3f), q);
            b[leg] = lerp(b[leg], leg >= 2 ? 0.3f : -0.4f, q);
        }
        neckBend = 20 * q;
        break;
    }
    case Motion::StartRace:
        pitch += 12;
        break;
    case Motion::HeadShake:
        neckYaw = 18 * std::sin(2 * kPi * 2 * cycles);
        headBend = 10 * std::sin(2 * kPi * 4 * cycles);
        break;
    case Motion::Idle: {
        // One cycle is a look round that starts and ends in the standing pose: the head goes down
        // and comes up again, turns to one side and then the other; the tail swishes three times
        // and the weight comes off the right hind and back. The other hooves stay where they stand.
        const float w = 2 * kPi * phase;
        neckBend = 12 - 12 * std::cos(w);
        headBend = -8 * std::sin(w);
        neckYaw = 16 * std::sin(2 * w);
        tailAngle = 140 + 12 * std::sin(3 * w);
        const float rest = 0.5f - 0.5f * std::cos(w);
        a[3] += 0.12f * rest;
        b[3] += 0.3f * rest;
        c[3] -= 0.45f * rest;
        break;
    }
    case Motion::FootLift: {
        const float s = std::max(0.0f, std::sin(2 * kPi * cycles));
        a[1] = 0.35f * s;
        b[1] = -1.5f * s;
        c[1] = -0.6f * s;
        break;
    }
    default:
        break;
    }

    QMatrix4x4 root;
    root.translate(0, bodyY + lift, 0);
    root.rotate(roll, 1, 0, 0);
    root.rotate(pitch, 0, 0, 1);

    QMatrix4x4 body = root;
    body.rotate(-90, 0, 0, 1);
    place(m_id.body, body);
    QMatrix4x4 saddle = root;
    saddle.translate(0.0f, 0.15f, 0);
    saddle.rotate(-90, 0, 0, 1);
    place(m_id.saddle, saddle);
    place(m_id.clothR, root);
    place(m_id.clothL, root);

    QMatrix4x4 neck = root;
    neck.translate(0.36f, 0.06f, 0);
    neck.rotate(neckYaw, 0, 1, 0);
    neck.rotate(-(48 + neckBend), 0, 0, 1);
    place(m_id.neck, neck);
    place(m_id.mane, neck);
    QMatrix4x4 head = neck;
    head.translate(0, 0.4f, 0);
    head.rotate(-(80 + headBend), 0, 0, 1);
    place(m_id.head, head);
    for (int side = 0; side < 2; ++side) {
        QMatrix4x4 ear = head;
        ear.translate(-0.045f, 0.03f, side ? 0.03f : -0.03f);
        ear.rotate(95, 0, 0, 1);
        ear.rotate(side ? 12.0f : -12.0f, 1, 0, 0);
        place(side ? m_id.earR : m_id.earL, ear);
    }
    QMatrix4x4 tail = root;
    tail.translate(-0.5f, 0.06f, 0);
    tail.rotate(tailAngle, 0, 0, 1);
    place(m_id.tail, tail);

    for (int leg = 0; leg < 4; ++leg) {
        const float side = leg % 2 ? 0.085f : -0.085f;
        QMatrix4x4 m = root;
        m.translate(kPivotX[leg], kPivotY[leg], side);
        m.rotate(180 + deg(a[leg]), 0, 0, 1);
        QMatrix4x4 upper = m;
        upper.scale(1, kUpper[leg], 1);
        place(m_id.legUpper[leg], upper);
        m.translate(0, kUpper[leg], 0);
        m.rotate(deg(b[leg]), 0, 0, 1);
        QMatrix4x4 lower = m;
        lower.scale(1, kLower[leg], 1);
        place(m_id.legLower[leg], lower);
        m.translate(0, kLower[leg], 0);
        m.rotate(deg(c[leg]), 0, 0, 1);
        QMatrix4x4 foot = m;
        foot.scale(1, kFoot, 1);
        place(m_id.legFoot[leg], foot);
        m.translate(0, kFoot, 0);
        m.rotate(-deg(c[leg]) * 0.5f, 0, 0, 1);
        m.scale(1, kHoof, 1);
        place(m_id.hoof[leg], m);
    }

    // Jockey, crouched over the withers; hands at the reins unless the motion moves them.
    const float drive = std::sin(2 * kPi * phase);
    float lean = moving ? 15 : walking ? 56 : 48; // degrees of the back above the horizontal
    QVector3D hip(-0.03f, 0.3f + (moving ? 0.015f * drive : 0), 0);
    QVector3D hands[2] = {{0.36f, 0.2f, -0.055f}, {0.36f, 0.2f, 0.055f}};
    float whip = 0; // 0 at rest; >0 raised to strike
    bool waving = false;
    switch (motion) {
    case Motion::Push:
    case Motion::AllOut:
        for (auto& h : hands)
            h += QVector3D(0.07f * drive, 0.03f * drive, 0);
        hip += QVector3D(0.02f * drive, 0, 0);
        lean = 18;
        if (motion == Motion::AllOut) whip = std::max(0.0f, std::sin(kPi * frac(cycles * 0.5f) * 2));
        break;
    case Motion::Whip:
        whip = std::max(0.0f, std::sin(kPi * frac(cycles * 0.5f) * 2));
        hands[0] += QVector3D(0.05f * drive, 0.02f * drive, 0);
        break;
    case Motion::DoubleWhip:
        whip = std::max(0.0f, std::sin(kPi * frac(cycles * 0.5f) * 2));
        break;
    case Motion::Wave:
        waving = true;
        break;
    case Motion::Jump: {
        const float q = std::clamp((once - 0.22f) / 0.56f, 0.0f, 1.0f);
        const float air = std::sin(kPi * q);
        hip += QVector3D(0.04f * air, 0.06f * air, 0);
        for (auto& h : hands)
            h += QVector3D(0.1f * air, 0.06f * air, 0);
        lean = 14;
        break;
    }
    case Motion::Goggles:
        hands[1] = QVector3D(0.2f, 0.62f, 0.06f);
        break;
    case Motion::Idle: // sitting up, easing the back with the horse's look round
        lean = 48 + 6 * (0.5f - 0.5f * std::cos(2 * kPi * phase));
        break;
    case Motion::Fidget:
        hip += QVector3D(0, 0, 0.03f * std::sin(2 * kPi * cycles));
        lean = 40 + 6 * std::sin(2 * kPi * cycles);
        break;
    default:
        break;
    }
    QMatrix4x4 jockey = root;
    if (motion == Motion::Fall) {
        const float q = std::clamp(once * 1.3f, 0.0f, 1.0f);
        jockey.translate(0.8f * q, 0.25f * std::sin(kPi * q) - 0.2f * q, 0.25f * q);
        jockey.rotate(-100 * q, 0, 0, 1);
    }
    const float leanRad = lean * kPi / 180;
    const QVector3D shoulder = hip + QVector3D(0.27f * std::cos(leanRad), 0.27f * std::sin(leanRad), 0);
    place(m_id.torso, segment(jockey, hip, shoulder));
    const QVector3D neckTop = shoulder + QVector3D(0.05f, 0.05f, 0);
    QMatrix4x4 jHead = segment(jockey, neckTop, neckTop + QVector3D(0.07f, 0.13f, 0));
    place(m_id.jHead, jHead);
    place(m_id.capTop, jHead);
    QMatrix4x4 peak =
        segment(jockey, neckTop + QVector3D(0.06f, 0.11f, 0), neckTop + QVector3D(0.13f, 0.1f, 0));
    place(m_id.capPeak, peak);
    place(m_id.goggles,
          segment(jockey, neckTop + QVector3D(0.07f, 0.08f, -0.0f), neckTop + QVector3D(0.1f, 0.08f, 0)));

    for (int side = 0; side < 2; ++side) {
        const float sz = side ? 1.0f : -1.0f;
        const QVector3D sh = shoulder + QVector3D(-0.02f, -0.02f, 0.1f * sz);
        QVector3D hand = hands[side];
        const bool whipArm = side == 1 && (whip > 0 || motion == Motion::Whip || motion == Motion::AllOut);
        const bool bothWhip = motion == Motion::DoubleWhip;
        if ((whipArm || bothWhip) && whip > 0) {
            // Raised behind the shoulder, brought down towards the quarters.
            const float w =
                bothWhip && side == 0 ? std::max(0.0f, std::sin(kPi * frac(cycles * 0.5f + 0.5f) * 2)) : whip;
            hand = QVector3D(lerp(0.2f, -0.05f, w), lerp(0.3f, 0.72f, w), 0.16f * sz);
        }
        if (waving && side == 1) hand = sh + QVector3D(0.05f + 0.05f * drive, 0.3f, 0.08f + 0.08f * drive);
        const QVector3D elbow = (sh + hand) * 0.5f + QVector3D(-0.04f, 0.02f, 0.06f * sz);
        place(m_id.armUpper[side], segment(jockey, sh, elbow));
        place(m_id.armLower[side], segment(jockey, elbow, hand));
        const QVector3D handDir = (hand - elbow).normalized();
        place(m_id.hand[side], segment(jockey, hand, hand + handDir * 0.05f));
        if (side == 1) {
            const QVector3D tip = (whip > 0 || waving) ? hand + QVector3D(-0.25f, 0.12f, 0.02f)
                                                       : hand + QVector3D(-0.12f, -0.22f, 0.03f);
            place(m_id.whip, segment(jockey, hand, tip));
        }
        const QVector3D h = hip + QVector3D(0, -0.02f, 0.07f * sz);
        const QVector3D knee(0.14f, 0.12f, 0.17f * sz);
        const QVector3D ankle(0.02f, -0.06f, 0.17f * sz);
        place(m_id.thigh[side], segment(jockey, h, knee));
        place(m_id.shin[side], segment(jockey, knee, ankle));
        place(m_id.boot[side], segment(jockey, ankle, ankle + QVector3D(0.08f, -0.01f, 0)));
    }
}

} // namespace hn::sim
