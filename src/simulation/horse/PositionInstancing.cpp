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

void PositionInstancing::setShareFrom(float from) {
    if (from == m_shareFrom) return;
    m_shareFrom = from;
    markDirty();
    emit shareFromChanged();
}

void PositionInstancing::setShareTo(float to) {
    if (to == m_shareTo) return;
    m_shareTo = to;
    markDirty();
    emit shareToChanged();
}

QByteArray PositionInstancing::getInstanceBuffer(int* instanceCount) {
    QByteArray buffer;
    int count = 0;
    for (qsizetype i = 0; i < m_positions.size(); ++i) {
        const QVector3D& p = m_positions[i];
        // From the place, not the place in the list, so that a copy keeps its kind and look when the
        // list is planted again around a moving camera.
        const auto cell = static_cast<quint32>(static_cast<qint32>(std::lround(p.x() * 10))) * 73856093u ^
                          static_cast<quint32>(static_cast<qint32>(std::lround(p.z() * 10))) * 19349663u;
        const float lot = static_cast<float>((cell * 2246822519u >> 9) % 1000) / 1000.0f;
        if (lot < m_shareFrom || lot >= m_shareTo) continue;
        float yaw = m_yaw, scale = 1;
        QColor tint(Qt::white);
        if (m_varied) {
            yaw += static_cast<float>((cell * 2654435761u) % 1000) / 1000.0f * 360;
            scale = 0.75f + 0.55f * static_cast<float>((cell * 40503u >> 7) % 100) / 100.0f;
            // Leaves a little yellower or bluer, lighter or darker, from tree to tree.
            const int shade = static_cast<int>((cell * 2654435761u >> 11) % 24);
            const int warm = static_cast<int>((cell * 40503u >> 13) % 20);
            tint = QColor(232 + warm, 236 + shade / 2, 226 + shade - warm / 2);
        }
        const auto entry = calculateTableEntry(p, QVector3D(scale, scale, scale), QVector3D(0, yaw, 0), tint);
        buffer.append(reinterpret_cast<const char*>(&entry), sizeof(entry));
        ++count;
    }
    if (instanceCount) *instanceCount = count;
    return buffer;
}

} // namespace hn::sim
