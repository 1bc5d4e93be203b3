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
    const QString key = QStringLiteral("%1|%2|%3x%4|%5")
                            .arg(name, color.name(QColor::HexArgb))
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(ratio);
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
        painter.setOpacity(color.alphaF());
        renderer.render(&painter, QRectF(0, 0, pixels.width() / ratio, pixels.height() / ratio));
    }
    images.insert(key, image);
    return image;
}

} // namespace

Icon::Icon(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setImplicitSize(24, 24);
    setAntialiasing(true);
}

void Icon::setName(const QString& name) {
    if (name == m_name) return;
    m_name = name;
    if (!m_name.isEmpty() && !QFile::exists(path(m_name)))
        qWarning("Icon: no icon named %s", qPrintable(m_name));
    update();
    emit nameChanged();
}

void Icon::setColor(const QColor& color) {
    if (color == m_color) return;
    m_color = color;
    update();
    emit colorChanged();
}

QSGNode* Icon::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    if (m_name.isEmpty() || pixels.isEmpty() || !window()) {
        delete node;
        m_drawnSize = {};
        return nullptr;
    }
    if (!node || m_drawnName != m_name || m_drawnColor != m_color || m_drawnSize != pixels) {
        const QImage image = drawn(m_name, m_color, pixels, ratio);
        if (image.isNull()) {
            delete node;
            m_drawnSize = {};
            return nullptr;
        }
        if (!node) {
            node = window()->createImageNode();
            node->setOwnsTexture(true);
        }
        node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        m_drawnName = m_name;
        m_drawnColor = m_color;
        m_drawnSize = pixels;
    }
    node->setRect(QRectF(0, 0, width(), height()));
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

} // namespace hoofnote::ui
