#pragma once
// A race's silks strip as the card's rows draw it: one 100-pixel cell per runner in saddle-cloth
// order. Each cell is kept packed, on its own, and unpacked only while a row makes its texture, so
// that the card holds no decoded picture once its rows are drawn.
#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QSize>

#include <memory>

namespace hn::silk {

constexpr int kCellWidth = 100;
constexpr int kWholeStrip = -1; // a strip narrower than one cell is shown whole
constexpr int kNoCell = -2;     // a runner whose number names no cell shows nothing

// What a row shows of `strip` for `cell`: the cell itself, the whole strip for kWholeStrip, or a
// transparent cell for one the strip does not hold (never a corner of another runner's silk).
QImage cellOf(const QImage& strip, int cell);

class Strip {
  public:
    // No strip: a card before its first, or a body that is no picture.
    Strip() = default;
    // Decodes a downloaded strip and packs its cells, here and now.
    static Strip decode(const QByteArray& body);

    bool isNull() const { return !m_data; }
    int width() const;
    // Whether the strip has not one drawn pixel (then every row shows the default silk).
    bool blank() const;
    // The bytes the strip keeps for its pixels.
    qsizetype heldBytes() const;
    // cellOf's answer scaled smoothly down to fit `pixels`, never up. Rows ask from the render thread.
    QImage cell(int cell, const QSize& pixels) const;

    friend bool operator==(const Strip& a, const Strip& b) { return a.m_data == b.m_data; }

  private:
    struct Data;
    std::shared_ptr<const Data> m_data;
};

} // namespace hn::silk

Q_DECLARE_METATYPE(hn::silk::Strip)
