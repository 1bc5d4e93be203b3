#pragma once
// One runner's posed horse and jockey as Quick 3D geometry, and the runner's painted texture atlas.
#include "simulation/horse/RunnerFigure.h"

#include <QImage>
#include <QtQml/qqmlregistration.h>
#include <QtQuick3D/QQuick3DGeometry>
#include <QtQuick3D/QQuick3DTextureData>
#include <memory>

namespace hn::sim {

class RunnerGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
  public:
    explicit RunnerGeometry(QQuick3DObject* parent = nullptr);
    // Rebuilds the vertices for the motion; cheap enough to do every frame for a full field.
    void setPose(Motion motion, float cycles);

  private:
    RunnerFigure m_figure;
    QByteArray m_vertices;
};

class AtlasTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    // One of the course's pictures by name ("Turf", "Sky", ...); runners' atlases are set from C++.
    Q_PROPERTY(QString picture READ picture WRITE setPicture NOTIFY pictureChanged)
    // Or the atlas of the runner in a row of the feed's keys, such as a view is handed.
    Q_PROPERTY(QVariantMap runner READ runner WRITE setRunner NOTIFY runnerChanged)
  public:
    explicit AtlasTexture(QQuick3DObject* parent = nullptr);
    void setImage(const QImage& image);
    QVariantMap runner() const { return m_runner; }
    void setRunner(const QVariantMap& row);
    QString picture() const { return m_picture; }
    void setPicture(const QString& name);

  signals:
    void pictureChanged();
    void runnerChanged();

  private:
    // A course picture ready for upload, shared by every texture that shows it.
    struct Upload {
        QSize size;
        QByteArray bytes;
        bool transparent = false;
    };
    static Upload upload(const QImage& image);
    void show(const Upload& u);

    QString m_picture;
    QVariantMap m_runner;
    std::shared_ptr<const Upload> m_shared;
};

} // namespace hn::sim
