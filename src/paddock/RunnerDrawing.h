#pragma once
// The paddock's runner drawn on the CPU from the scenes' own horse, jockey and atlas, for windows that
// draw without GL (the software scene graph draws a 3D view blank): the same shot as the 3D portrait,
// its light, its shadow on the grass and its rail, into a picture.
#include <QImage>
#include <QQuickPaintedItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace hn {

// The runner in a row of the feed's keys, standing in the paddock, `size` pixels.
QImage DrawPaddockRunner(const QVariantMap& runner, QSize size);

class RunnerDrawing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap runner READ runner WRITE setRunner NOTIFY runnerChanged)
  public:
    explicit RunnerDrawing(QQuickItem* parent = nullptr);
    QVariantMap runner() const { return m_runner; }
    void setRunner(const QVariantMap& runner);
    void paint(QPainter* painter) override;

  signals:
    void runnerChanged();

  private:
    QVariantMap m_runner;
    QImage m_drawn; // drawn once for the runner and size it shows
};

} // namespace hn
