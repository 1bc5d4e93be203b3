#pragma once
// Writes frames as an uncompressed AVI: 24-bit bottom-up BGR frames with an index, the plain form
// every desktop and phone player opens.
#include <QByteArray>
#include <QImage>
#include <vector>

namespace hn::clips {

// All frames must have the first one's size.
QByteArray avi(const std::vector<QImage>& frames, int fps);

} // namespace hn::clips
