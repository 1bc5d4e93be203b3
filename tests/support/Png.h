#pragma once
// A picture body of the given size and colour, as a server sends one.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace hn::testing {

inline QByteArray png(int width, int height, QColor fill = Qt::darkGreen) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace hn::testing
