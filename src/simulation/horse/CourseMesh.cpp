#include "simulation/horse/CourseMesh.h"

#include <QColor>
#include <QMatrix4x4>
#include <QRandomGenerator>
#include <QVector2D>
#include <QVector3D>
#include <algorithm>
#include <cmath>
#include <vector>

namespace hn::sim {

namespace {
constexpr float kPi = 3.14159265f;

struct Vertex {
    float px, py, pz, nx, ny, nz, u, v, r, g, b, a;
};

class Builder {
  public:
    void vertex(QVector3D p, QVector3D n, QVector2D uv, const QColor& c) {
        vertices.push_back({p.x(), p.y(), p.z(), n.x(), n.y(), n.z(), uv.x(), uv.y(), c.redF(), c.greenF(),
                            c.blueF(), 1.0f});
        grow(p);
    }
    // A flat face a, b, c, d (counter-clockwise seen from outside), its texture over (0,0)-(u,v).
    void quad(QVector3D a, QVector3D b, QVector3D c, QVector3D d, const QColor& colour, float u = 1,
              float v = 1) {
        a = moved.map(a);
        b = moved.map(b);
        c = moved.map(c);
        d = moved.map(d);
        const QVector3D n = QVector3D::crossProduct(b - a, d - a).normalized();
        const auto base = static_cast<quint16>(vertices.size());
        vertex(a, n, {0, 0}, colour);
        vertex(b, n, {u, 0}, colour);
        vertex(c, n, {u, v}, colour);
        vertex(d, n, {0, v}, colour);
        indices.insert(indices.end(), {base, static_cast<quint16>(base + 1), static_cast<quint16>(base + 2),
                                       base, static_cast<quint16>(base + 2), static_cast<quint16>(base + 3)});
    }
    // An axis-aligned box, moved by `transform`; its top is a touch lighter and its underside darker.
    void box(QVector3D lo, QVector3D hi, const QColor& colour) { box(lo, hi, colour, QMatrix4x4()); }
    void box(QVector3D lo, QVector3D hi, const QColor& colour, const QMatrix4x4& transform) {
        moved = transform;
        const float x0 = lo.x(), y0 = lo.y(), z0 = lo.z(), x1 = hi.x(), y1 = hi.y(), z1 = hi.z();
        quad({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, colour.lighter(108)); // top
        quad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, colour.darker(130));  // bottom
        quad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, colour);              // +x
        quad({x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}, colour.darker(112));  // -x
        quad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, colour);              // +z
        quad({x1, y0, z0}, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, colour.darker(106));  // -z
        moved = QMatrix4x4();
    }
    // A clump of foliage: a lumpy ellipsoid, flatter and darker underneath where the light does not
    // reach, each facet a touch lighter or darker than the next so the leaves read as leaves.
    void clump(QVector3D centre, QVector3D radius, const QColor& colour, float seed) {
        constexpr int kAround = 6, kUp = 4;
        const auto base = static_cast<quint16>(vertices.size());
        QRandomGenerator rng(static_cast<quint32>(seed * 1000));
        for (int j = 0; j <= kUp; ++j) {
            const float lat = kPi * (static_cast<float>(j) / kUp - 0.5f);
            for (int i = 0; i <= kAround; ++i) {
                const float lon = 2 * kPi * static_cast<float>(i % kAround) / kAround + seed;
                const QVector3D n(std::cos(lat) * std::cos(lon), std::sin(lat),
                                  std::cos(lat) * std::sin(lon));
                // The pole and the seam share one lump, so the clump stays closed.
                const float lump = j == 0 || j == kUp ? 1.0f
                                                      : 1.0f + 0.22f * std::sin(3 * lon + seed * 2.3f) *
                                                                   std::cos(2.5f * lat + seed);
                const float under = n.y() < 0 ? 0.55f : 1.0f;
                const QVector3D p =
                    centre +
                    QVector3D(n.x() * radius.x(), n.y() * radius.y() * under, n.z() * radius.z()) * lump;
                const float shade = (0.5f + 0.5f * (n.y() + 1) / 2) *
                                    (0.9f + 0.2f * static_cast<float>(rng.generateDouble()));
                vertex(p, n, {0, 0},
                       QColor::fromRgbF(std::min(1.0f, colour.redF() * shade),
                                        std::min(1.0f, colour.greenF() * shade),
                                        std::min(1.0f, colour.blueF() * shade)));
            }
        }
        for (int j = 0; j < kUp; ++j)
            for (int i = 0; i < kAround; ++i) {
                const auto a = static_cast<quint16>(base + j * (kAround + 1) + i);
                const auto b = static_cast<quint16>(a + kAround + 1);
                indices.insert(indices.end(), {a, b, static_cast<quint16>(a + 1), static_cast<quint16>(a + 1),
                                               b, static_cast<quint16>(b + 1)});
            }
    }
    // A tapering limb from `a` to `b`, six-sided, for trunks and boughs.
    void limb(QVector3D a, QVector3D b, float r0, float r1, const QColor& colour) {
        constexpr int kSides = 6;
        const QVector3D axis = (b - a).normalized();
        QVector3D side = QVector3D::crossProduct(axis, QVector3D(0, 0, 1));
        if (side.lengthSquared() < 1e-4f) side = QVector3D(1, 0, 0);
        side.normalize();
        const QVector3D other = QVector3D::crossProduct(axis, side);
        const auto base = static_cast<quint16>(vertices.size());
        for (int end = 0; end < 2; ++end)
            for (int i = 0; i <= kSides; ++i) {
                const float t = 2 * kPi * static_cast<float>(i) / kSides;
                const QVector3D n = side * std::cos(t) + other * std::sin(t);
                const QColor c = colour.darker(end ? 100 : 125); // darker at the foot
                vertex((end ? b : a) + n * (end ? r1 : r0), n, {0, 0}, c);
            }
        for (int i = 0; i < kSides; ++i) {
            const auto p = static_cast<quint16>(base + i), q = static_cast<quint16>(base + i + kSides + 1);
            indices.insert(indices.end(), {p, static_cast<quint16>(p + 1), q, static_cast<quint16>(p + 1),
                                           static_cast<quint16>(q + 1), q});
        }
    }
    // A drooping skirt of needles round `centre`: a cone from its tip `height` above, its rim ragged.
    void tier(QVector3D centre, float radius, float height, const QColor& colour, float seed) {
        constexpr int kAround = 12;
        const auto base = static_cast<quint16>(vertices.size());
        const QVector3D tip = centre + QVector3D(0, height, 0);
        vertex(tip, {0, 1, 0}, {0, 0}, colour.lighter(118));
        for (int i = 0; i <= kAround; ++i) {
            const float t = 2 * kPi * static_cast<float>(i % kAround) / kAround + seed;
            const float r = radius * (i % 2 ? 0.78f : 1.0f);
            const float droop = i % 2 ? 0.0f : -0.12f * height;
            const QVector3D rim = centre + QVector3D(r * std::cos(t), droop, r * std::sin(t));
            const QVector3D n = QVector3D(std::cos(t) * height, radius, std::sin(t) * height).normalized();
            vertex(rim, n, {0, 0}, colour.darker(i % 2 ? 125 : 100));
        }
        // The dark underside, seen from below the lowest boughs.
        const auto under = static_cast<quint16>(vertices.size());
        vertex(centre + QVector3D(0, 0.25f * height, 0), {0, -1, 0}, {0, 0}, colour.darker(190));
        for (int i = 0; i < kAround; ++i) {
            const auto a = static_cast<quint16>(base + 1 + i);
            indices.insert(indices.end(), {base, static_cast<quint16>(a + 1), a});
            indices.insert(indices.end(), {under, a, static_cast<quint16>(a + 1)});
        }
    }
    void grow(QVector3D p) {
        if (vertices.size() == 1) lo = hi = p;
        lo = QVector3D(std::min(lo.x(), p.x()), std::min(lo.y(), p.y()), std::min(lo.z(), p.z()));
        hi = QVector3D(std::max(hi.x(), p.x()), std::max(hi.y(), p.y()), std::max(hi.z(), p.z()));
    }

    std::vector<Vertex> vertices;
    std::vector<quint16> indices;
    QVector3D lo, hi;
    QMatrix4x4 moved;
};

void rail(Builder& b, float length) {
    const QColor white(0xf4f4ef);
    // The plastic rail on its posts, about a metre high.
    b.box({-0.04f, 0.37f, 0}, {0.04f, 0.44f, length}, white);
    const int posts = std::max(1, static_cast<int>(std::round(length / 1.9f)));
    for (int i = 0; i < posts; ++i) {
        const float z = length * static_cast<float>(i) / static_cast<float>(posts);
        b.box({-0.025f, 0, z - 0.025f}, {0.025f, 0.38f, z + 0.025f}, QColor(0xe6e6e0));
    }
}

void stand(Builder& b, float length) {
    const float half = length / 2;
    const QColor cream(0xe9e2cf), stone(0xb9b4a6), roof(0x2f4a3a), glass(0x3a4a5a), steel(0xd8d8d2);
    // The course's colours: its green, and white.
    const QColor green(0x2f5f22), white(0xf4f4ef);
    constexpr float kFrontY = CourseMesh::kTerraceFrontY;
    // The front wall under the terraces in the course's green, capped in white; the boards along it
    // are drawn over it by the scene.
    b.box({-0.7f, 0, -half}, {0, kFrontY - 0.07f, half}, green);
    b.box({-0.74f, kFrontY - 0.07f, -half}, {0.04f, kFrontY, half}, white);
    b.box({-8.0f, 0, -half}, {-7.0f, 6.4f, half}, stone);                // the back
    b.box({-6.95f, 4.7f, -half}, {-6.9f, 6.3f, half}, glass);            // boxes behind glass
    b.box({-8.2f, 6.4f, -half - 0.4f}, {0.6f, 6.7f, half + 0.4f}, roof); // the roof
    b.box({-8.2f, 6.7f, -half - 0.4f}, {-7.6f, 7.3f, half + 0.4f}, roof.darker(115));
    // The roof's front edge: a white fascia with a green band along it, over a dark shadow line.
    b.box({0.45f, 6.1f, -half - 0.4f}, {0.7f, 6.85f, half + 0.4f}, white);
    b.box({0.7f, 6.32f, -half - 0.4f}, {0.73f, 6.6f, half + 0.4f}, green);
    b.box({-0.4f, 6.02f, -half - 0.4f}, {0.45f, 6.12f, half + 0.4f}, QColor(0x3a3a36));
    for (float z : {-half, half}) // the ends
        b.box({-8.0f, 0, z - 0.3f}, {-0.7f, 6.4f, z + 0.3f}, cream.darker(104));
    const int pillars = std::max(2, static_cast<int>(length / 7));
    for (int i = 0; i <= pillars; ++i) {
        const float z = -half + length * static_cast<float>(i) / static_cast<float>(pillars);
        b.box({-0.2f, kFrontY, z - 0.09f}, {-0.02f, 6.1f, z + 0.09f}, steel);
    }
    // The rail along the terraces' front, and crush barriers across the terraces, a few rows apart,
    // standing at the people's waists.
    const QVector2D front(CourseMesh::kTerraceFrontX, kFrontY),
        back(CourseMesh::kTerraceBackX, CourseMesh::kTerraceBackY);
    for (const float f : {0.0f, 0.3f, 0.6f}) {
        const QVector2D at = front + (back - front) * f;
        const float x = at.x() + (f == 0 ? 0.5f : 0.0f), y = at.y();
        b.box({x - 0.03f, y + 0.5f, -half}, {x + 0.03f, y + 0.56f, half}, white);
        for (float z = -half + 1.5f; z < half; z += 3.0f)
            b.box({x - 0.025f, y, z - 0.025f}, {x + 0.025f, y + 0.5f, z + 0.025f}, white);
    }
    // The lawn's rail in front of the stand.
    b.box({1.2f, 0.36f, -half}, {1.26f, 0.42f, half}, steel);
}

void crowd(Builder& b, float length) {
    const float half = length / 2;
    const QVector3D front(CourseMesh::kTerraceFrontX, CourseMesh::kTerraceFrontY, 0);
    const QVector3D back(CourseMesh::kTerraceBackX, CourseMesh::kTerraceBackY, 0);
    // The picture holds a strip of people eight rows deep, some fifty to a row; it repeats every
    // twelve units along, so each stands a shoulder's width.
    b.quad({front.x(), front.y(), half}, {front.x(), front.y(), -half}, {back.x(), back.y(), -half},
           {back.x(), back.y(), half}, Qt::white, length / 12.0f, 1);
}

// A steeplechase fence: packed birch on a sloping face, dressed on top, an orange take-off board
// at its foot and a white wing at each end.
void fence(Builder& b, float span, bool spruce) {
    const float half = span / 2;
    const QColor brush = spruce ? QColor(0x35582c) : QColor(0x6e5a3c);
    const QColor top = spruce ? QColor(0x2c4a25) : QColor(0x3e6a2e);
    // The brush in narrow bundles of slightly different shades, leaning back from the take-off side.
    QRandomGenerator rng(spruce ? 5 : 3);
    for (float x = -half; x < half; x += 0.16f) {
        const QColor shade = brush.lighter(92 + static_cast<int>(rng.bounded(20)));
        const float w = std::min(0.16f, half - x);
        b.quad({x, 0, 0.42f}, {x + w, 0, 0.42f}, {x + w, 0.5f, 0.12f}, {x, 0.5f, 0.12f}, shade);
        b.quad({x + w, 0, -0.3f}, {x, 0, -0.3f}, {x, 0.5f, -0.12f}, {x + w, 0.5f, -0.12f}, shade.darker(115));
    }
    b.box({-half, 0.47f, -0.16f}, {half, 0.55f, 0.16f}, top);
    b.box({-half, 0, 0.5f}, {half, 0.12f, 0.62f}, QColor(0xf47920));
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (half + 0.05f);
        b.box({std::min(x, x + side * 0.7f), 0, -0.35f}, {std::max(x, x + side * 0.7f), 0.62f, 0.35f},
              QColor(0xf2f2ee));
        b.box({std::min(x, x + side * 0.7f), 0.62f, -0.36f}, {std::max(x, x + side * 0.7f), 0.7f, 0.36f},
              QColor(0x2f6a2a));
    }
}

// A line of hurdle panels: birch woven in a wooden frame, leaning away from the take-off side.
void hurdle(Builder& b, float span) {
    const int panels = std::max(1, static_cast<int>(std::round(span / 1.8f)));
    const float width = span / static_cast<float>(panels);
    QMatrix4x4 lean;
    lean.rotate(-18, 1, 0, 0);
    for (int i = 0; i < panels; ++i) {
        const float x0 = -span / 2 + width * static_cast<float>(i) + 0.03f, x1 = x0 + width - 0.06f;
        b.box({x0, 0.05f, -0.04f}, {x1, 0.4f, 0.04f}, QColor(0x7a6444), lean);
        b.box({x0, 0.38f, -0.06f}, {x1, 0.44f, 0.06f}, QColor(0x9a7a4e), lean);
        for (float x : {x0, x1 - 0.05f})
            b.box({x, 0, -0.05f}, {x + 0.05f, 0.44f, 0.05f}, QColor(0x9a7a4e), lean);
    }
    b.box({-span / 2, 0, 0.4f}, {span / 2, 0.08f, 0.48f}, QColor(0xf2f2ee));
}

// A broadleaf park tree, oak or beech: a short trunk forking into boughs under a broad dome of
// clumps in a few greens.
void broadleaf(Builder& b) {
    const QColor bark(0x4a3b2c);
    b.limb({0, 0, 0}, {0, 2.0f, 0}, 0.24f, 0.16f, bark);
    b.limb({0, 1.7f, 0}, {1.1f, 3.0f, 0.3f}, 0.12f, 0.06f, bark);
    b.limb({0, 1.8f, 0}, {-0.9f, 3.2f, -0.5f}, 0.12f, 0.06f, bark);
    b.limb({0, 1.9f, 0}, {0.2f, 3.6f, 0.8f}, 0.1f, 0.05f, bark);
    const QColor greens[] = {QColor(0x4b7a33), QColor(0x3f6d2b), QColor(0x567f36), QColor(0x446f30)};
    // A dark core fills the crown between the clumps round it, so no sky shows through its middle.
    b.clump({0, 3.9f, 0}, {1.8f, 1.35f, 1.8f}, QColor(0x3a6427), 0.6f);
    const float ring = 1.45f;
    for (int i = 0; i < 6; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 6 + 0.4f;
        const float h = 3.4f + 0.35f * std::sin(static_cast<float>(i) * 2.1f);
        b.clump({ring * std::cos(a), h, ring * std::sin(a)}, {1.25f, 1.05f, 1.25f}, greens[i % 4],
                1.3f + static_cast<float>(i));
    }
    b.clump({0.1f, 4.8f, 0}, {1.5f, 1.1f, 1.5f}, QColor(0x5a8639), 8.2f);
}

// A conifer: a straight trunk in tiers of drooping, ragged boughs, narrowing to a spire.
void conifer(Builder& b) {
    b.limb({0, 0, 0}, {0, 1.2f, 0}, 0.16f, 0.12f, QColor(0x3f3024));
    const QColor needles(0x2b4b2e);
    constexpr int kTiers = 5;
    for (int i = 0; i < kTiers; ++i) {
        const float t = static_cast<float>(i) / kTiers;
        b.tier({0, 1.0f + 1.2f * static_cast<float>(i), 0}, 2.0f * (1 - 0.72f * t), 2.1f - 0.2f * t,
               needles.lighter(100 + 5 * i), 0.7f * static_cast<float>(i));
    }
}

// A lombardy poplar: tall and narrow, clumps stacked close up a slim trunk.
void poplar(Builder& b) {
    b.limb({0, 0, 0}, {0, 2.4f, 0}, 0.16f, 0.1f, QColor(0x5a4b3a));
    const QColor leaf(0x587f35);
    for (int i = 0; i < 5; ++i) {
        const float y = 2.7f + 1.0f * static_cast<float>(i);
        const float r = 0.95f * std::sin(kPi * (0.18f + 0.8f * static_cast<float>(i) / 5));
        b.clump({0.08f * std::sin(static_cast<float>(i) * 1.9f), y, 0}, {r, 1.2f, r},
                leaf.darker(100 + 6 * (i % 2)), 2.1f + static_cast<float>(i));
    }
}

// The far woods round the horizon: a ring of `radius`, its picture wrapping eight times round. It
// stands from well below the eye to a little above it, so the treetops meet the sky at the horizon
// from any camera height; the ground in front hides its foot.
void woodline(Builder& b, float radius) {
    constexpr int kAround = 64;
    constexpr float kHeight = CourseMesh::kWoodlineHeight;
    for (int i = 0; i < kAround; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / kAround,
                    a1 = 2 * kPi * static_cast<float>(i + 1) / kAround;
        const QVector3D p0(radius * std::cos(a0), -CourseMesh::kWoodlineEye, radius * std::sin(a0));
        const QVector3D p1(radius * std::cos(a1), -CourseMesh::kWoodlineEye, radius * std::sin(a1));
        const QVector3D up(0, kHeight, 0);
        const float u0 = 8.0f * static_cast<float>(i) / kAround,
                    u1 = 8.0f * static_cast<float>(i + 1) / kAround;
        const auto base = static_cast<quint16>(b.vertices.size());
        const QVector3D n0 = -p0.normalized(), n1 = -p1.normalized();
        b.vertex(p0, n0, {u0, 0}, Qt::white);
        b.vertex(p1, n1, {u1, 0}, Qt::white);
        b.vertex(p1 + up, n1, {u1, 1}, Qt::white);
        b.vertex(p0 + up, n0, {u0, 1}, Qt::white);
        // Facing inwards, towards the camera at the centre.
        b.indices.insert(b.indices.end(),
                         {base, static_cast<quint16>(base + 1), static_cast<quint16>(base + 2), base,
                          static_cast<quint16>(base + 2), static_cast<quint16>(base + 3)});
    }
}
} // namespace

CourseMesh::CourseMesh(QQuick3DObject* parent) : QQuick3DGeometry(parent) {
    rebuild();
}

void CourseMesh::setShape(Shape shape) {
    if (shape == m_shape) return;
    m_shape = shape;
    rebuild();
    emit shapeChanged();
}

void CourseMesh::setLength(float length) {
    if (length == m_length) return;
    m_length = length;
    rebuild();
    emit lengthChanged();
}

void CourseMesh::rebuild() {
    Builder b;
    switch (m_shape) {
    case Shape::Rail:
        rail(b, m_length);
        break;
    case Shape::Stand:
        stand(b, m_length);
        break;
    case Shape::Crowd:
        crowd(b, m_length);
        break;
    case Shape::Tree:
        broadleaf(b);
        break;
    case Shape::Conifer:
        conifer(b);
        break;
    case Shape::Poplar:
        poplar(b);
        break;
    case Shape::Woodline:
        woodline(b, m_length);
        break;
    case Shape::Fence:
    case Shape::SpruceFence:
        fence(b, m_length, m_shape == Shape::SpruceFence);
        break;
    case Shape::Hurdle:
        hurdle(b, m_length);
        break;
    }
    clear();
    setVertexData(QByteArray(reinterpret_cast<const char*>(b.vertices.data()),
                             static_cast<qsizetype>(b.vertices.size() * sizeof(Vertex))));
    setIndexData(QByteArray(reinterpret_cast<const char*>(b.indices.data()),
                            static_cast<qsizetype>(b.indices.size() * sizeof(quint16))));
    setStride(sizeof(Vertex));
    setPrimitiveType(PrimitiveType::Triangles);
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, 3 * sizeof(float), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, 6 * sizeof(float), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, 8 * sizeof(float), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U16Type);
    setBounds(b.lo, b.hi);
    update();
}

} // namespace hn::sim
