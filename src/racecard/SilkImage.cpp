#include "racecard/SilkImage.h"

#include "racecard/SilkCell.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace hn {

SilkImage::SilkImage(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void SilkImage::setStrip(const QImage& strip) {
    if (strip.cacheKey() == m_strip.cacheKey()) return;
    m_strip = strip;
    m_dirty = true;
    update();
    emit stripChanged();
}

void SilkImage::setCell(int cell) {
    if (cell == m_cell) return;
    m_cell = cell;
    m_dirty = true;
    update();
    emit cellChanged();
}

QSGNode* SilkImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (m_strip.isNull() || width() <= 0 || height() <= 0 || !window()) {
        delete node;
        m_dirty = true;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        m_dirty = true;
    }
    if (m_dirty) {
        const QImage shown = silk::cellOf(m_strip, m_cell);
        node->setTexture(window()->createTextureFromImage(shown, QQuickWindow::TextureCanUseAtlas));
        m_dirty = false;
    }
    // Fitted whole and centred, as the strip's cells are square and a whole strip is wide.
    const QSizeF size = node->texture()->textureSize();
    const qreal scale = std::min(width() / size.width(), height() / size.height());
    const QSizeF fitted = size * scale;
    node->setRect(QRectF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
                         fitted.height()));
    node->setFiltering(QSGTexture::Linear);
    return node;
}

} // namespace hn
