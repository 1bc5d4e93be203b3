#pragma once
// Draws one runner's silk, a 100-pixel cell of the race's silks strip, fitted to the item. The card
// hands every row the same strip, which keeps each cell packed apart; a row unpacks its own only to
// make its texture, so no picture address is built, parsed or cached per row.
#include "core/SilkStrip.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace hn {

class SilkImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(hn::silk::Strip strip READ strip WRITE setStrip NOTIFY stripChanged)
    // The cell to show, counted from 0, or one of silk::cellFor's other answers.
    Q_PROPERTY(int cell READ cell WRITE setCell NOTIFY cellChanged)

  public:
    explicit SilkImage(QQuickItem* parent = nullptr);

    silk::Strip strip() const { return m_strip; }
    void setStrip(const silk::Strip& strip);
    int cell() const { return m_cell; }
    void setCell(int cell);

  signals:
    void stripChanged();
    void cellChanged();

  protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  private:
    silk::Strip m_strip;
    int m_cell = -1;
    bool m_dirty = true;
    // The device pixels the cell was last scaled to; a new size scales it again.
    QSize m_scaledTo;
};

} // namespace hn
