/*
 * Paints SVG icons into images, keeps each image for the life of the process and shows it through
 * a scene graph image node. The setters only store a value and ask for a repaint; the painting
 * happens later in updatePaintNode, which compares the wanted look with the one its texture was
 * made for and makes a new texture only when they differ. A strip of stars is put together from
 * two images out of the icon cache, then cached whole under its own key. The two caches have
 * separate locks and drop nothing.
 */
#include "Icon.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSvgRenderer>
#include <QtMath>
#include <algorithm>

namespace hoofnote::ui {

namespace {

QString path(const QString& name) {
    return QStringLiteral(":/hoofnote/icons/%1.svg").arg(name);
}

// The icon drawn at a pixel size, made once per name, colour and size. Nodes are updated on the
// render thread, and each window may have its own, hence the lock.
QImage drawn(const QString& name, const QColor& color, QSize pixels, qreal ratio) {
    static QMutex lock;
    static QHash<QString, QImage> images;
    // A red "star" of 16 points at ratio 2 gets the key "star|#ffff0000|32x32|2". The colour
    // includes its alpha, because the alpha is painted into the image.
    const QString key = QStringLiteral("%1|%2|%3x%4|%5")
                            .arg(name, color.name(QColor::HexArgb))
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(ratio);
    // Held until the function returns, painting included, so a second thread that wants the same
    // image waits for it instead of painting it again.
    QMutexLocker locked(&lock);
    if (const auto found = images.constFind(key); found != images.constEnd()) return *found;
    QFile file(path(name));
    QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The icons are drawn in currentColor; the renderer in this Qt does not resolve it, so it is
    // replaced by the wanted colour before parsing.
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer;
    QImage image;
    if (!svg.isEmpty() && renderer.load(svg)) {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(ratio, ratio);
        // The colour written into the SVG is plain RGB, so its alpha has to be applied here.
        painter.setOpacity(color.alphaF());
        // The rectangle is in points because the painter is already scaled: 36 pixels at ratio 1.5
        // are 24 points, which the scale turns back into 36.
        renderer.render(&painter, QRectF(0, 0, pixels.width() / ratio, pixels.height() / ratio));
    }
    // A file that is missing or does not parse is stored as a null image, so it is not read again
    // on the next request.
    images.insert(key, image);
    return image;
}

// Five stars, `filled` of them in the first colour, each `star` pixels with `gap` pixels between.
QImage drawnStars(int filled, const QColor& full, const QColor& empty, int star, qreal gap, qreal ratio,
                  const QString& key) {
    static QMutex lock;
    static QHash<QString, QImage> images;
    {
        // The lock is let go before painting. Two threads may then paint the same strip, and the
        // later insert just replaces an equal picture.
        QMutexLocker locked(&lock);
        if (const auto found = images.constFind(key); found != images.constEnd()) return *found;
    }
    const QImage on = drawn(QStringLiteral("star"), full, QSize(star, star), ratio);
    const QImage off = drawn(QStringLiteral("star"), empty, QSize(star, star), ratio);
    QImage image;
    if (!on.isNull() && !off.isNull()) {
        const int count = StarStrip::kStars;
        // With stars of 20 pixels and a gap of 1.25 the strip is 5 * 20 + 4 * 1.25 = 105 pixels
        // wide. The stars start at 0, 21, 43, 64 and 85, rounded to whole pixels so that they are
        // not blurred, and the last one ends at 105.
        image = QImage(qCeil(count * star + (count - 1) * gap), star, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        for (int i = 0; i < count; ++i)
            painter.drawImage(QPointF(qRound(i * (star + gap)), 0), i < filled ? on : off);
    }
    QMutexLocker locked(&lock);
    images.insert(key, image);
    return image;
}

// Sets a property the item draws from; a real change repaints it and is told.
template <class Item, class T> void setDrawn(Item* item, T& field, const T& value, void (Item::*changed)()) {
    if (field == value) return;
    // Stored before the signal goes out, so handlers read the new value.
    field = value;
    item->update();
    (item->*changed)();
}

// The node showing `image`, made on first use; none, and the old one deleted, for a null image.
QSGImageNode* showImage(QQuickWindow* window, QSGImageNode* node, const QImage& image) {
    // The node passed in may be gone after this call, so callers must go on with the returned
    // pointer.
    if (image.isNull()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window->createImageNode();
        // The node frees its texture when another replaces it or when the node is deleted; without
        // this each redraw would leak one.
        node->setOwnsTexture(true);
    }
    node->setTexture(window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    return node;
}

} // namespace

Icon::Icon(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt does not call updatePaintNode.
    setFlag(ItemHasContents);
    setImplicitSize(24, 24);
    setAntialiasing(true);
}

void Icon::setName(const QString& name) {
    if (name == m_name) return;
    m_name = name;
    // The name is kept even when no such file exists; the warning is the only sign besides an
    // empty item.
    if (!m_name.isEmpty() && !QFile::exists(path(m_name)))
        qWarning("Icon: no icon named %s", qPrintable(m_name));
    update();
    emit nameChanged();
}

void Icon::setColor(const QColor& color) {
    setDrawn(this, m_color, color, &Icon::colorChanged);
}

// Runs on the render thread while the GUI thread is blocked, so the item's fields can be read
// without a lock.
QSGNode* Icon::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    if (m_name.isEmpty() || pixels.isEmpty() || !window()) {
        // Returning null does not free the old node, so it is deleted here.
        delete node;
        m_drawnSize = {};
        return nullptr;
    }
    if (!node || m_drawnName != m_name || m_drawnColor != m_color || m_drawnSize != pixels) {
        node = showImage(window(), node, drawn(m_name, m_color, pixels, ratio));
        if (!node) {
            m_drawnSize = {};
            return nullptr;
        }
        m_drawnName = m_name;
        m_drawnColor = m_color;
        m_drawnSize = pixels;
    }
    // Set on every pass, since the size in points can change while the pixel size stays: at ratio
    // 1, widths of 24.2 and 24.8 both take 25 pixels.
    node->setRect(QRectF(0, 0, width(), height()));
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

StarStrip::StarStrip(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setImplicitSize(kStars * m_size + (kStars - 1), m_size);
    setAntialiasing(true);
}

void StarStrip::setValue(int value) {
    setDrawn(this, m_value, value, &StarStrip::valueChanged);
}

void StarStrip::setSize(int size) {
    // Five stars of 16 points and four gaps of one point ask for 84 by 16.
    setImplicitSize(kStars * size + (kStars - 1), size);
    setDrawn(this, m_size, size, &StarStrip::sizeChanged);
}

void StarStrip::setFilledColor(const QColor& color) {
    setDrawn(this, m_filled, color, &StarStrip::filledColorChanged);
}

void StarStrip::setEmptyColor(const QColor& color) {
    setDrawn(this, m_empty, color, &StarStrip::emptyColorChanged);
}

QSGNode* StarStrip::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const int star = qCeil(m_size * ratio);
    if (star <= 0 || width() <= 0 || !window()) {
        delete node;
        m_drawnKey.clear();
        return nullptr;
    }
    // Only the picture is limited to 0 to 5; a value of 7 draws five filled stars and still reads
    // back as 7.
    const int filled = std::clamp(m_value, 0, kStars);
    // Serves both as the cache key and as the record of what the node shows. Value 3 in the
    // default colours and size at ratio 2 gives "3|#ff000000|#ffc0c0c0|32|2". The gap needs no
    // place in it, being one point and so equal to the ratio.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(filled)
                            .arg(m_filled.name(QColor::HexArgb), m_empty.name(QColor::HexArgb))
                            .arg(star)
                            .arg(ratio);
    if (!node || key != m_drawnKey) {
        node = showImage(window(), node, drawnStars(filled, m_filled, m_empty, star, ratio, ratio, key));
        if (!node) {
            m_drawnKey.clear();
            return nullptr;
        }
        m_drawnKey = key;
    }
    // The picture at its own size in points, from the left, as the five icons stood.
    const QSizeF points = QSizeF(node->texture()->textureSize()) / ratio;
    // Centred vertically and not stretched: a picture 16 points high in an item of 20 starts at 2.
    node->setRect(QRectF(QPointF(0, (height() - points.height()) / 2), points));
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

} // namespace hoofnote::ui
