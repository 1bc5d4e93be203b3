#pragma once
// Which part of a race's silks strip a runner's row shows: the strip holds one 100-pixel cell per
// runner in saddle-cloth order. Also the strip's decoding, which a worker thread does.
#include <QImage>

#include <future>

namespace hn::silk {

constexpr int kCellWidth = 100;
constexpr int kWholeStrip = -1; // a strip narrower than one cell is shown whole
constexpr int kNoCell = -2;     // a runner whose number names no cell shows nothing

// The cell a runner with saddle-cloth `number` shows of a strip `stripWidth` pixels wide.
int cellFor(int stripWidth, const QString& number);

// What a row shows of `strip` for `cell`: the cell itself, the whole strip for kWholeStrip, or a
// transparent cell for one the strip does not hold (never a corner of another runner's silk).
QImage cellOf(const QImage& strip, int cell);

// A strip as the card shows it: the picture, and whether it has not one drawn pixel (then every row
// shows the default silk).
struct Strip {
    QImage image;
    bool blank = true;
};

// A downloaded strip decoded on a worker thread: a card makes its rows meanwhile, numbering their
// cells by the width the file's header states, and takes the picture before its first frame.
class StripDecoding {
  public:
    StripDecoding() = default;
    explicit StripDecoding(QByteArray body);

    bool pending() const { return m_done.valid(); }
    // The width the header states, or -1 when the format states none before decoding.
    int width() const { return m_width; }
    // Waits for the strip; pending() is false afterwards.
    Strip take();

  private:
    std::future<Strip> m_done;
    int m_width = -1;
};

// Decodes a downloaded strip here and now.
Strip decodeStrip(const QByteArray& body);

} // namespace hn::silk
