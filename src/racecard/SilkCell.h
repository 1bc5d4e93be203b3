#pragma once
// Which part of a race's silks strip a runner's row shows: the strip holds one 100-pixel cell per
// runner in saddle-cloth order.
#include <QImage>

namespace hn::silk {

constexpr int kCellWidth = 100;
constexpr int kWholeStrip = -1; // a strip narrower than one cell is shown whole
constexpr int kNoCell = -2;     // a runner whose number names no cell shows nothing

// The cell a runner with saddle-cloth `number` shows of a strip `stripWidth` pixels wide.
int cellFor(int stripWidth, const QString& number);

// What a row shows of `strip` for `cell`: the cell itself, the whole strip for kWholeStrip, or a
// transparent cell for one the strip does not hold (never a corner of another runner's silk).
QImage cellOf(const QImage& strip, int cell);

} // namespace hn::silk
