#include "Icon.h"

#include <QFile>
#include <QPainter>

namespace hoofnote::ui {

Icon::Icon(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setImplicitSize(24, 24);
    setAntialiasing(true);
}

void Icon::setName(const QString& name) {
    if (name == m_name) return;
    m_name = name;
    reload();
    emit nameChanged();
}

void Icon::setColor(const QColor& color) {
    if (color == m_color) return;
    m_color = color;
    reload();
    emit colorChanged();
}

void Icon::reload() {
    QByteArray svg;
    if (!m_name.isEmpty()) {
        QFile file(QStringLiteral(":/hoofnote/icons/%1.svg").arg(m_name));
        if (file.open(QIODevice::ReadOnly))
            svg = file.readAll();
        else
            qWarning("Icon: no icon named %s", qPrintable(m_name));
    }
    // The icons are drawn in currentColor; the renderer in this Qt does not resolve it, so it is
    // replaced by the wanted colour before parsing.
    svg.replace("currentColor", m_color.name(QColor::HexRgb).toLatin1());
    m_valid = !svg.isEmpty() && m_renderer.load(svg);
    update();
}

void Icon::paint(QPainter* painter) {
    if (!m_valid) return;
    painter->setOpacity(m_color.alphaF());
    m_renderer.render(painter, QRectF(0, 0, width(), height()));
}

} // namespace hoofnote::ui
