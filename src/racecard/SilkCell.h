#pragma once
// Which cell of a race's silks strip a runner's row shows, and the strip's decoding, which a worker
// thread does.
#include "core/SilkStrip.h"

#include <future>

namespace hn::silk {

// The cell a runner with saddle-cloth `number` shows of a strip `stripWidth` pixels wide.
int cellFor(int stripWidth, const QString& number);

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

} // namespace hn::silk
