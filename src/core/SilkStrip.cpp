#include "core/SilkStrip.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace hn::silk {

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

// A 100-pixel cell drawn at a third of its size straight from the texture loses its stripes and
// hoops to aliasing, so each is scaled down, smoothly, to the pixels it fills.
QImage fitted(const QImage& image, const QSize& pixels) {
    return image.width() > pixels.width() || image.height() > pixels.height()
               ? image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation)
               : image;
}
} // namespace

// A silk is a few flat colours, so its pixels pack to a small part of their size; the fastest level
// of compression keeps the packing beside the card's rows being made. The strip is packed in pieces
// a cell wide, the last holding what is left over of a strip that is not a whole number of cells.
struct Strip::Data {
    int width = 0, height = 0;
    bool blank = true;
    QImage::Format format = QImage::Format_Invalid;
    QList<QRgb> colours;
    std::vector<QByteArray> pieces;

    int pieceWidth(int at) const { return std::min(kCellWidth, width - at * kCellWidth); }
    QImage piece(int at) const {
        const QByteArray bits = qUncompress(pieces[std::size_t(at)]);
        QImage image(pieceWidth(at), height, format);
        if (image.isNull() || bits.size() != image.sizeInBytes()) return {};
        std::memcpy(image.bits(), bits.constData(), std::size_t(bits.size()));
        image.setColorTable(colours);
        return image;
    }
};

Strip Strip::decode(const QByteArray& body) {
    const QImage image = QImage::fromData(body);
    Strip strip;
    if (image.isNull()) return strip;
    auto data = std::make_shared<Data>();
    data->width = image.width();
    data->height = image.height();
    data->blank = fullyTransparent(image);
    data->format = image.format();
    data->colours = image.colorTable();
    for (int at = 0; at * kCellWidth < image.width(); ++at) {
        const QImage piece = image.copy(at * kCellWidth, 0, data->pieceWidth(at), image.height());
        QByteArray packed = qCompress(piece.constBits(), int(piece.sizeInBytes()), 1);
        packed.squeeze(); // the packing is made in room for the worst case, as large as the piece
        data->pieces.push_back(std::move(packed));
    }
    strip.m_data = std::move(data);
    return strip;
}

int Strip::width() const {
    return m_data ? m_data->width : 0;
}

qsizetype Strip::heldBytes() const {
    qsizetype bytes = 0;
    if (m_data)
        for (const QByteArray& piece : m_data->pieces)
            bytes += piece.capacity();
    return bytes;
}

bool Strip::blank() const {
    return !m_data || m_data->blank;
}

QImage Strip::cell(int cell, const QSize& pixels) const {
    if (!m_data) return {};
    const Data& d = *m_data;
    // Rows ask for the whole strip only when it is narrower than a cell, so it is one piece.
    const bool whole = cell == kWholeStrip && d.pieces.size() == 1;
    if (whole || (cell >= 0 && cell < d.width / kCellWidth)) return fitted(d.piece(whole ? 0 : cell), pixels);
    QImage empty(kCellWidth, d.height, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    return fitted(empty, pixels);
}

} // namespace hn::silk
