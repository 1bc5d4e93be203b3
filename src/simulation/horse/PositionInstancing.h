#pragma once
// Many copies of one model at the given positions, turned alike: rail posts, boards, trees.
#include "core/PropertyNotifier.h"

#include <QList>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <QtQuick3D/QQuick3DInstancing>

namespace hn::sim {

class PositionInstancing : public QQuick3DInstancing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QVector3D> positions READ positions WRITE setPositions NOTIFY positionsChanged)
    Q_PROPERTY(float yaw READ yaw WRITE setYaw NOTIFY yawChanged)
  public:
    explicit PositionInstancing(QQuick3DObject* parent = nullptr) : QQuick3DInstancing(parent) {
        m_notify.start();
    }
    QList<QVector3D> positions() const { return m_positions; }
    void setPositions(const QList<QVector3D>& p);
    float yaw() const { return m_yaw; }
    void setYaw(float y);

  signals:
    void yawChanged();
    void positionsChanged();

  protected:
    QByteArray getInstanceBuffer(int* instanceCount) override;

  private:
    QList<QVector3D> m_positions;
    float m_yaw = 0;

  private:
    hn::PropertyNotifier m_notify{this, {"positions", "yaw"}};
};

} // namespace hn::sim
