#pragma once
// Many copies of one model at the given positions, turned alike: rail panels, boards, trees.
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
    // Each copy a little bigger or smaller and turned its own way, the same every time (trees).
    Q_PROPERTY(bool varied READ varied WRITE setVaried NOTIFY variedChanged)
    // Only the places whose lot, drawn from the place itself, falls in [shareFrom, shareTo): so that
    // several kinds of tree can plant one list of places between them, each place one kind.
    Q_PROPERTY(float shareFrom READ shareFrom WRITE setShareFrom NOTIFY shareFromChanged)
    Q_PROPERTY(float shareTo READ shareTo WRITE setShareTo NOTIFY shareToChanged)
  public:
    explicit PositionInstancing(QQuick3DObject* parent = nullptr) : QQuick3DInstancing(parent) {
        m_notify.start();
    }
    QList<QVector3D> positions() const { return m_positions; }
    void setPositions(const QList<QVector3D>& p);
    float yaw() const { return m_yaw; }
    void setYaw(float y);
    bool varied() const { return m_varied; }
    void setVaried(bool v);
    float shareFrom() const { return m_shareFrom; }
    void setShareFrom(float from);
    float shareTo() const { return m_shareTo; }
    void setShareTo(float to);

  signals:
    void shareFromChanged();
    void shareToChanged();
    void yawChanged();
    void variedChanged();
    void positionsChanged();

  protected:
    QByteArray getInstanceBuffer(int* instanceCount) override;

  private:
    QList<QVector3D> m_positions;
    float m_yaw = 0;
    bool m_varied = false;
    float m_shareFrom = 0, m_shareTo = 1;

  private:
    hn::PropertyNotifier m_notify{this, {"positions", "yaw", "varied"}};
};

} // namespace hn::sim
