#pragma once
// A low, rounded crown of a tree for the horizon: few enough triangles to line a whole course.
#include <QtQml/qqmlregistration.h>
#include <QtQuick3D/QQuick3DGeometry>

namespace hn::sim {

class TreeGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
  public:
    explicit TreeGeometry(QQuick3DObject* parent = nullptr);
};

} // namespace hn::sim
