#include "paddock/RunnerDrawing.h"

#include "simulation/SimulationData.h"
#include "simulation/horse/RunnerFigure.h"
#include "simulation/horse/SilkPainter.h"

#include <QMatrix4x4>
#include <QPainter>
#include <QPolygonF>
#include <QQuaternion>
#include <QQuickWindow>
#include <QVector3D>
#include <algorithm>
#include <cmath>
#include <vector>

namespace hn {

namespace {

// The portrait's shot: the camera's place and lens, the horse's turn, and the two lights, as the 3D
// view sets them; the grounds' colours as that view draws them in its light.
const QVector3D kCamera(0.02f, 0.84f, 3.36f);
constexpr float kFovDegrees = 30.0f, kNear = 0.1f;
constexpr float kTurnDegrees = -22.0f, kShiftX = 0.06f;
const QColor kSky(0xc7, 0xde, 0xf0), kGrassFar(143, 191, 97), kGrassNear(127, 171, 85), kHedge(93, 127, 69),
    kRail(226, 228, 227), kPostSide(200, 203, 204);
constexpr float kAmbient[3] = {0.36f, 0.38f, 0.42f};
constexpr float kKeyBrightness = 1.1f, kFillBrightness = 0.3f;
// Drawn at twice the size and halved, which smooths the edges as the 3D view's multisampling does.
constexpr int kSupersample = 2;

QVector3D lightDirection(float pitch, float yaw) {
    return QQuaternion::fromEulerAngles(pitch, yaw, 0).rotatedVector(QVector3D(0, 0, -1)).normalized();
}

struct Projection {
    float width, height, focal; // focal: pixels per unit at unit depth, vertically

    // Screen x, y and the depth in front of the camera; depth <= kNear is behind the lens.
    QVector3D operator()(const QVector3D& p) const {
        const QVector3D v = p - kCamera;
        const float depth = -v.z();
        if (depth <= kNear) return {0, 0, depth};
        return {width / 2 + v.x() / depth * focal, height / 2 - v.y() / depth * focal, depth};
    }
    QPointF point(const QVector3D& p) const {
        const QVector3D s = (*this)(p);
        return {s.x(), s.y()};
    }
};

// The ground and the paddock's rail, far to near, each face flat in its colour.
void drawGrounds(QPainter& p, const Projection& project) {
    p.fillRect(QRectF(0, 0, project.width, project.height), kSky);
    // The grass runs from the far hedge to under the camera, lighter towards the horizon.
    const QPointF horizon = project.point({0, 0, -30});
    QLinearGradient grass(0, horizon.y(), 0, project.height);
    grass.setColorAt(0, kGrassFar);
    grass.setColorAt(1, kGrassNear);
    p.fillRect(QRectF(0, horizon.y(), project.width, project.height - horizon.y()), grass);
    auto quad = [&](QVector3D a, QVector3D b, QVector3D c, QVector3D d, const QColor& colour) {
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({project.point(a), project.point(b), project.point(c), project.point(d)}));
    };
    p.setPen(Qt::NoPen);
    quad({-40, 0, -20}, {40, 0, -20}, {40, 1.6f, -20}, {-40, 1.6f, -20}, kHedge);
    constexpr float railZ = -2.2f + 0.03f;
    for (int i = 0; i < 9; ++i) {
        const float x = -6 + i * 1.5f;
        quad({x - 0.06f, 0, railZ}, {x + 0.06f, 0, railZ}, {x + 0.06f, 1.0f, railZ}, {x - 0.06f, 1.0f, railZ},
             kRail);
        // The side towards the camera's line of sight, a shade darker.
        const float side = x < kCamera.x() ? x + 0.06f : x - 0.06f;
        quad({side, 0, railZ}, {side, 0, railZ - 0.12f}, {side, 1.0f, railZ - 0.12f}, {side, 1.0f, railZ},
             kPostSide);
    }
    for (int i = 0; i < 2; ++i) {
        const float y = 0.55f + i * 0.45f;
        quad({-10, y - 0.06f, railZ}, {10, y - 0.06f, railZ}, {10, y + 0.06f, railZ}, {-10, y + 0.06f, railZ},
             kRail);
    }
}

struct Vertex {
    QVector3D screen; // x, y in pixels, z the depth
    QVector3D normal;
    float u, v;
};

// Fills one triangle into the colour and depth buffers, with its normal and atlas place interpolated
// for perspective, lit by the two lights over the ambient light.
void fillTriangle(QImage& out, std::vector<float>& depth, const QImage& atlas, const Vertex (&t)[3],
                  const QVector3D& key, const QVector3D& fill) {
    const float minX =
        std::max(0.0f, std::floor(std::min({t[0].screen.x(), t[1].screen.x(), t[2].screen.x()})));
    const float maxX = std::min(float(out.width() - 1),
                                std::ceil(std::max({t[0].screen.x(), t[1].screen.x(), t[2].screen.x()})));
    const float minY =
        std::max(0.0f, std::floor(std::min({t[0].screen.y(), t[1].screen.y(), t[2].screen.y()})));
    const float maxY = std::min(float(out.height() - 1),
                                std::ceil(std::max({t[0].screen.y(), t[1].screen.y(), t[2].screen.y()})));
    const auto edge = [](const QVector3D& a, const QVector3D& b, float x, float y) {
        return (b.x() - a.x()) * (y - a.y()) - (b.y() - a.y()) * (x - a.x());
    };
    const float area = edge(t[0].screen, t[1].screen, t[2].screen.x(), t[2].screen.y());
    if (std::abs(area) < 1e-6f) return;
    const float inv[3] = {1 / t[0].screen.z(), 1 / t[1].screen.z(), 1 / t[2].screen.z()};
    const int aw = atlas.width(), ah = atlas.height();
    for (int y = int(minY); y <= int(maxY); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = int(minX); x <= int(maxX); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            float w[3] = {edge(t[1].screen, t[2].screen, px, py) / area,
                          edge(t[2].screen, t[0].screen, px, py) / area,
                          edge(t[0].screen, t[1].screen, px, py) / area};
            if (w[0] < 0 || w[1] < 0 || w[2] < 0) continue;
            const float persp = w[0] * inv[0] + w[1] * inv[1] + w[2] * inv[2];
            const float z = 1 / persp;
            float& stored = depth[std::size_t(y) * std::size_t(out.width()) + std::size_t(x)];
            if (z >= stored) continue;
            for (int k = 0; k < 3; ++k)
                w[k] *= inv[k] * z;
            const float u = w[0] * t[0].u + w[1] * t[1].u + w[2] * t[2].u;
            const float v = w[0] * t[0].v + w[1] * t[1].v + w[2] * t[2].v;
            const QRgb texel =
                atlas.pixel(std::clamp(int(u * aw), 0, aw - 1), std::clamp(int(v * ah), 0, ah - 1));
            if (qAlpha(texel) < 128) continue;
            stored = z;
            const QVector3D n = (w[0] * t[0].normal + w[1] * t[1].normal + w[2] * t[2].normal).normalized();
            const float lit = kKeyBrightness * std::max(0.0f, QVector3D::dotProduct(n, -key)) +
                              kFillBrightness * std::max(0.0f, QVector3D::dotProduct(n, -fill));
            const auto channel = [&](int c, int value) {
                return std::clamp(int(value * (kAmbient[c] + lit)), 0, 255);
            };
            row[x] = qRgb(channel(0, qRed(texel)), channel(1, qGreen(texel)), channel(2, qBlue(texel)));
        }
    }
}

} // namespace

QImage DrawPaddockRunner(const QVariantMap& runner, QSize size) {
    if (size.isEmpty()) return {};
    const QSize big = size * kSupersample;
    QImage out(big, QImage::Format_RGB32);
    const Projection project{float(big.width()), float(big.height()),
                             float(big.height() / 2.0 / std::tan(kFovDegrees / 2 * M_PI / 180))};
    sim::RunnerFigure figure;
    figure.pose(sim::Motion::Stand, 0);
    QMatrix4x4 turn;
    turn.rotate(kTurnDegrees, 0, 1, 0);
    QMatrix4x4 place;
    place.translate(kShiftX, 0, 0);
    place *= turn;
    const QVector3D key = lightDirection(-40, -30), fill = lightDirection(-15, 160);

    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    drawGrounds(p, project);

    // The figure's shadow on the grass, cast along the key light, drawn small and spread so its edge
    // is soft, and laid over the grass at the 3D view's shadow strength.
    const auto& vertices = figure.vertices();
    const auto& indices = figure.indices();
    std::vector<QVector3D> world(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        world[i] = place.map(QVector3D(vertices[i].px, vertices[i].py, vertices[i].pz));
    {
        constexpr int shrink = 6;
        QImage shadow(big / shrink, QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.scale(1.0 / shrink, 1.0 / shrink);
        s.setPen(Qt::NoPen);
        s.setBrush(QColor(20, 40, 10));
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            QPolygonF tri;
            for (int k = 0; k < 3; ++k) {
                const QVector3D w = world[indices[i + std::size_t(k)]];
                tri << project.point(w - key * (w.y() / key.y()));
            }
            s.drawPolygon(tri);
        }
        s.end();
        p.setOpacity(0.4);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(big)), shadow);
        p.setOpacity(1);
    }
    p.end();

    const QImage atlas =
        sim::paintAtlas(sim::lookOf(sim::runnerOfRow(runner))).convertToFormat(QImage::Format_ARGB32);
    std::vector<float> depth(std::size_t(big.width()) * std::size_t(big.height()), 1e9f);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex tri[3];
        bool shown = true;
        for (int k = 0; k < 3; ++k) {
            const sim::FigureVertex& v = vertices[indices[i + std::size_t(k)]];
            tri[k].screen = project(world[indices[i + std::size_t(k)]]);
            shown &= tri[k].screen.z() > kNear;
            tri[k].normal = turn.mapVector(QVector3D(v.nx, v.ny, v.nz));
            tri[k].u = v.u;
            tri[k].v = v.v;
        }
        if (shown) fillTriangle(out, depth, atlas, tri, key, fill);
    }
    return out.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

RunnerDrawing::RunnerDrawing(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void RunnerDrawing::setRunner(const QVariantMap& runner) {
    if (runner == m_runner) return;
    m_runner = runner;
    m_drawn = {};
    update();
    emit runnerChanged();
}

void RunnerDrawing::paint(QPainter* painter) {
    const QSize size = (QSizeF(width(), height()) * (window() ? window()->devicePixelRatio() : 1.0)).toSize();
    if (m_drawn.size() != size) m_drawn = DrawPaddockRunner(m_runner, size);
    painter->drawImage(QRectF(0, 0, width(), height()), m_drawn);
}

} // namespace hn
