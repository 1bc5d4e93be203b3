#include "simulation/horse/PositionInstancing.h"

#include <QQuaternion>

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

QByteArray PositionInstancing::getInstanceBuffer(int* instanceCount) {
    QByteArray buffer;
    const QQuaternion rotation = QQuaternion::fromEulerAngles(0, m_yaw, 0);
    for (const QVector3D& p : m_positions) {
        const auto entry =
            calculateTableEntry(p, QVector3D(1, 1, 1), rotation.toEulerAngles(), QColor(Qt::white));
        buffer.append(reinterpret_cast<const char*>(&entry), sizeof(entry));
    }
    if (instanceCount) *instanceCount = static_cast<int>(m_positions.size());
    return buffer;
}

} // namespace hn::sim
