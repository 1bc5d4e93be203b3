#pragma once
// The course's furniture as generated meshes, each drawn in one call for every copy: a running-rail
// panel of posts under a top rail, the grandstand's frame and the crowd on its terraces, three kinds
// of tree, the far woods round the horizon and the jumps. Colours travel with the vertices, so one
// plain material serves.
#include <QtQml/qqmlregistration.h>
#include <QtQuick3D/QQuick3DGeometry>

namespace hn::sim {

class CourseMesh : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY shapeChanged)
    Q_PROPERTY(float length READ length WRITE setLength NOTIFY lengthChanged)
  public:
    // Rail: posts and rail along +z for `length`. Stand: the frame, its front on x = 0 facing +x,
    // `length` along z. Crowd: the terraces' people, one sloping face textured along z. Tree,
    // Conifer, Poplar: a broadleaf, a fir and a poplar standing on y = 0. Woodline: a ring of radius
    // `length` round the origin, facing in, for the far woods' picture. Fence, SpruceFence, Hurdle: a
    // jump `length` across along x, its take-off side towards +z.
    enum class Shape { Rail, Stand, Crowd, Tree, Conifer, Poplar, Woodline, Fence, SpruceFence, Hurdle };
    Q_ENUM(Shape)

    explicit CourseMesh(QQuick3DObject* parent = nullptr);
    Shape shape() const { return m_shape; }
    void setShape(Shape shape);
    float length() const { return m_length; }
    void setLength(float length);

    // The stand's terrace: from its front edge up to its back, in the stand's own frame (x, y).
    static constexpr float kTerraceFrontX = -0.6f, kTerraceFrontY = 0.85f;
    static constexpr float kTerraceBackX = -7.0f, kTerraceBackY = 4.6f;
    // The woodline ring runs from this far below the eye to its height above its foot.
    static constexpr float kWoodlineEye = 40.0f, kWoodlineHeight = 72.0f;

  signals:
    void shapeChanged();
    void lengthChanged();

  private:
    void rebuild();

    Shape m_shape = Shape::Rail;
    float m_length = 26.575f;
};

} // namespace hn::sim
