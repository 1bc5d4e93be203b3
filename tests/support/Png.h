#pragma once
// Picture bodies as a server sends them.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace hn::testing {

// The picture encoded in the given format ("PNG", "JPG").
inline QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A PNG of the given size and colour.
inline QByteArray png(int width, int height, QColor fill = Qt::darkGreen) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill);
    return encoded(image, "PNG");
}

} // namespace hn::testing
