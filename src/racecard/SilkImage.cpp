/*
 * Paints one cell of a silks strip through a scene graph image node. The setters only record the
 * new value, mark the texture stale and ask for a repaint; updatePaintNode then rebuilds the
 * texture if it is stale or the size in device pixels has changed. Otherwise a repaint just places
 * the existing texture again.
 */
#include "racecard/SilkImage.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace hn {

SilkImage::SilkImage(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph would not call updatePaintNode.
    setFlag(ItemHasContents);
}

void SilkImage::setStrip(const silk::Strip& strip) {
    if (strip == m_strip) return;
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
    // With nothing to draw the node goes, and its texture with it, so the dirty mark makes the
    // next node start with a fresh one.
    if (m_strip.isNull() || width() <= 0 || height() <= 0 || !window()) {
        delete node;
        m_dirty = true;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node frees its old texture when a new one is set, so replacing it below does not
        // leak.
        node->setOwnsTexture(true);
        m_dirty = true;
    }
    // The cell comes scaled down, smoothly, to the pixels it fills.
    const qreal dpr = window()->effectiveDevicePixelRatio();
    const QSize target = (mapRectToScene(QRectF(0, 0, width(), height())).size() * dpr).toSize();
    if (m_dirty || target != m_scaledTo) {
        node->setTexture(
            window()->createTextureFromImage(m_strip.cell(m_cell, target), QQuickWindow::TextureCanUseAtlas));
        m_scaledTo = target;
        m_dirty = false;
    }
    // Fitted whole and centred, as the strip's cells are square and a whole strip is wide.
    const QSizeF size = node->texture()->textureSize();
    // An 80x80 texture in a 60x40 item gets scale 0.5, so it is drawn 40x40 at x 10, y 0.
    const qreal scale = std::min(width() / size.width(), height() / size.height());
    const QSizeF fitted = size * scale;
    node->setRect(QRectF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
                         fitted.height()));
    node->setFiltering(QSGTexture::Linear);
    return node;
}

} // namespace hn
