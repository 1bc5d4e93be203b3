#include "simulation/horse/PositionInstancing.h"

#include <cmath>

namespace hn::sim {

void PositionInstancing::setPositions(const QList<QVector3D>& p) {
    m_positions = p;
    markDirty();
    m_notify.announce();
}

void PositionInstancing::setYaw(float y) {
    m_yaw = y;
    markDirty();
    m_notify.announce();
}

void PositionInstancing::setVaried(bool v) {
    m_varied = v;
    markDirty();
    m_notify.announce();
}

QByteArray PositionInstancing::getInstanceBuffer(int* instanceCount) {
    QByteArray buffer;
    for (qsizetype i = 0; i < m_positions.size(); ++i) {
        const QVector3D& p = m_positions[i];
        float yaw = m_yaw, scale = 1;
        if (m_varied) {
            // From the place, not the place in the list, so that a copy keeps its look when the
            // list is planted again around a moving camera.
            const auto cell = static_cast<quint32>(static_cast<qint32>(std::lround(p.x() * 10))) * 73856093u ^
                              static_cast<quint32>(static_cast<qint32>(std::lround(p.z() * 10))) * 19349663u;
            yaw += static_cast<float>((cell * 2654435761u) % 1000) / 1000.0f * 360;
            scale = 0.75f + 0.55f * static_cast<float>((cell * 40503u >> 7) % 100) / 100.0f;
        }
        const auto entry =
            calculateTableEntry(p, QVector3D(scale, scale, scale), QVector3D(0, yaw, 0), QColor(Qt::white));
        buffer.append(reinterpret_cast<const char*>(&entry), sizeof(entry));
    }
    if (instanceCount) *instanceCount = static_cast<int>(m_positions.size());
    return buffer;
}

} // namespace hn::sim
