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

StripDecoding::StripDecoding(QByteArray body) {
    QBuffer header;
    header.setData(body);
    header.open(QIODevice::ReadOnly);
    QImageReader reader(&header);
    // A body that is no picture gives a null strip, which is no width at all.
    m_width = !reader.canRead() ? 0 : reader.size().isValid() ? reader.size().width() : -1;
    m_done = std::async(std::launch::async, [body = std::move(body)] { return Strip::decode(body); });
}

Strip StripDecoding::take() {
    return m_done.valid() ? m_done.get() : Strip{};
}

} // namespace hn::silk
