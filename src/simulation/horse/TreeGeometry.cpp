/*
 * Builds a closed, sphere-like triangle mesh once, in the constructor, and hands it to Qt Quick 3D
 * as raw bytes. One loop lays rings of vertices from the bottom pole to the top, a second joins
 * neighbouring rings into triangles, and the attribute calls describe the layout of both buffers.
 */
#include "simulation/horse/TreeGeometry.h"

#include <QVector3D>
#include <cmath>
#include <vector>

namespace hn::sim {

TreeGeometry::TreeGeometry(QQuick3DObject* parent) : QQuick3DGeometry(parent) {
    constexpr int kAround = 9, kUp = 6;
    std::vector<float> vertices;
    std::vector<quint16> indices;
    for (int j = 0; j <= kUp; ++j) {
        const float lat = 3.14159265f * (static_cast<float>(j) / kUp - 0.5f);
        // The last column lands on the first one's angle again, so a ring has 10 vertices for 9
        // segments and the triangles need no wrap-around.
        for (int i = 0; i <= kAround; ++i) {
            const float lon = 2 * 3.14159265f * static_cast<float>(i) / kAround;
            // A little lumpy, so a row of them does not look turned on a lathe.
            const float r = 1.0f + 0.08f * std::sin(3.0f * lon + 2.0f * lat);
            const QVector3D n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
            const QVector3D p = n * r * 50;
            vertices.insert(vertices.end(), {p.x(), p.y(), p.z(), n.x(), n.y(), n.z()});
        }
    }
    for (int j = 0; j < kUp; ++j)
        for (int i = 0; i < kAround; ++i) {
            // With 10 vertices a ring, j = 1 and i = 2 give a = 12 and, one ring up, b = 22.
            const auto a = static_cast<quint16>(j * (kAround + 1) + i);
            const auto b = static_cast<quint16>(a + kAround + 1);
            indices.insert(indices.end(), {a, static_cast<quint16>(a + 1), b, static_cast<quint16>(a + 1),
                                           static_cast<quint16>(b + 1), b});
        }
    setVertexData(QByteArray(reinterpret_cast<const char*>(vertices.data()),
                             static_cast<qsizetype>(vertices.size() * sizeof(float))));
    setIndexData(QByteArray(reinterpret_cast<const char*>(indices.data()),
                            static_cast<qsizetype>(indices.size() * sizeof(quint16))));
    setStride(6 * sizeof(float));
    setPrimitiveType(PrimitiveType::Triangles);
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, 3 * sizeof(float), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U16Type);
    // The largest radius is 1.08 * 50 = 54, so this box holds every vertex; change it together
    // with the size or the lumps.
    setBounds({-55, -55, -55}, {55, 55, 55});
}

} // namespace hn::sim
