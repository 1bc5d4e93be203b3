#include "racecard/SilkCell.h"

#include <QBuffer>
#include <QImageReader>

namespace hn::silk {

int cellFor(int stripWidth, const QString& number) {
    if (stripWidth / kCellWidth <= 0) return kWholeStrip;
    bool numbered = false;
    const int saddleCloth = number.trimmed().toInt(&numbered);
    return numbered && saddleCloth > 0 ? saddleCloth - 1 : kNoCell;
}

QImage cellOf(const QImage& strip, int cell) {
    if (cell == kWholeStrip || strip.isNull()) return strip;
    const QRect rect(cell * kCellWidth, 0, kCellWidth, strip.height());
    if (cell >= 0 && strip.rect().contains(rect)) return strip.copy(rect);
    QImage empty(rect.size(), QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    return empty;
}

namespace {
bool fullyTransparent(const QImage& image) {
    if (image.isNull()) return true;
    if (!image.hasAlphaChannel()) return false;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) != 0) return false;
    return true;
}
} // namespace

Strip decodeStrip(const QByteArray& body) {
    Strip strip;
    strip.image = QImage::fromData(body);
    strip.blank = fullyTransparent(strip.image);
    return strip;
}

StripDecoding::StripDecoding(QByteArray body) {
    QBuffer header;
    header.setData(body);
    header.open(QIODevice::ReadOnly);
    QImageReader reader(&header);
    // A body that is no picture gives a null strip, which is no width at all.
    m_width = !reader.canRead() ? 0 : reader.size().isValid() ? reader.size().width() : -1;
    m_done = std::async(std::launch::async, [body = std::move(body)] { return decodeStrip(body); });
}

Strip StripDecoding::take() {
    return m_done.valid() ? m_done.get() : Strip{};
}

} // namespace hn::silk
