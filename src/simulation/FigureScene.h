#pragma once
// What a runner figure asks of the scene it stands in: its place, heading and pose each frame, and
// its painting once it is made.
#include "simulation/horse/RunnerGeometry.h"

#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <algorithm>
#include <vector>

namespace hn::sim {

class FigureScene : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a scene's base")
    Q_PROPERTY(int frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(float cameraFov READ cameraFov NOTIFY cameraFovChanged)
  public:
    using QObject::QObject;

    Q_INVOKABLE virtual void attachRunner(int index, hn::sim::RunnerGeometry* geometry,
                                          hn::sim::AtlasTexture* texture) = 0;
    Q_INVOKABLE virtual QVector3D runnerPosition(int index) const = 0;
    Q_INVOKABLE virtual float runnerYaw(int index) const = 0;
    Q_INVOKABLE virtual bool runnerHighlighted(int) const { return false; }
    // A figure's node and its highlight ring, which the scene places, turns and shows each frame
    // itself (a binding that only reads `frame` to be evaluated again is compiled away). A runner
    // may have a figure in more than one view at once, as while a screen is turned.
    Q_INVOKABLE void placeRunner(int index, QObject* node, QObject* highlight) {
        if (index < 0 || !node) return;
        m_placed.push_back({index, node, highlight});
        placeAll();
    }

    int frame() const { return m_frame; }
    // The director's vertical field of view, in degrees.
    float cameraFov() const { return m_cameraFov; }
    // The view's size, which the director frames the field for.
    Q_INVOKABLE void setViewSize(qreal width, qreal height) {
        if (width > 0 && height > 0) {
            m_aspect = static_cast<float>(width / height);
            m_width = static_cast<float>(width);
            m_height = static_cast<float>(height);
        }
    }
    float aspect() const { return m_aspect; }
    // How much of the view's width, in its own units, plates cover at its left and right edges.
    Q_INVOKABLE void setViewCover(qreal left, qreal right) {
        m_coverLeft = static_cast<float>(std::max(0.0, left));
        m_coverRight = static_cast<float>(std::max(0.0, right));
    }
    float coverLeft() const { return m_width > 0 ? m_coverLeft / m_width : 0; }
    float coverRight() const { return m_width > 0 ? m_coverRight / m_width : 0; }
    // A plate elsewhere over the view, in its own units; an empty one for none.
    Q_INVOKABLE void setViewPlate(const QRectF& plate) { m_plate = plate; }
    // That plate in fractions of the view's width and height, when there is one.
    std::vector<QRectF> plates() const {
        if (m_plate.isEmpty() || m_width <= 0 || m_height <= 0) return {};
        return {QRectF(m_plate.x() / m_width, m_plate.y() / m_height, m_plate.width() / m_width,
                       m_plate.height() / m_height)};
    }

  signals:
    void frameChanged();
    void cameraFovChanged();

  protected:
    float m_cameraFov = 30;
    float m_aspect = 16.0f / 9.0f;
    float m_width = 0, m_height = 0, m_coverLeft = 0, m_coverRight = 0;
    QRectF m_plate;
    void nextFrame() {
        placeAll();
        ++m_frame;
        emit frameChanged();
        if (m_cameraFov != m_shownFov) {
            m_shownFov = m_cameraFov;
            emit cameraFovChanged();
        }
    }

  private:
    struct Placed {
        int index;
        QPointer<QObject> node, highlight;
    };
    static void write(QObject* object, const char* name, const QVariant& value) {
        const QMetaObject* meta = object->metaObject();
        const int i = meta->indexOfProperty(name);
        if (i >= 0) meta->property(i).write(object, value);
    }
    void placeAll() {
        std::erase_if(m_placed, [](const Placed& p) { return !p.node; });
        for (const Placed& p : m_placed) {
            write(p.node, "position", runnerPosition(p.index));
            write(p.node, "eulerRotation", QVector3D(0, runnerYaw(p.index), 0));
            if (p.highlight) write(p.highlight, "visible", runnerHighlighted(p.index));
        }
    }

    std::vector<Placed> m_placed;
    int m_frame = 0;
    float m_shownFov = 30;
};

} // namespace hn::sim
