#include "racecard/SilkCell.h"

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

} // namespace hn::silk
