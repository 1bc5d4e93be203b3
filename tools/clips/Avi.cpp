/*
 * Builds a whole uncompressed AVI file in memory from a list of images. Small helpers write
 * little-endian numbers and wrap bodies as RIFF chunks; avi() nests these from the inside out,
 * since a chunk's size stands before its body. The sizes in the headers come from the first frame,
 * so all frames must share its dimensions, and fps must not be zero.
 */
#include "Avi.h"

#include <cstdint>

namespace hn::clips {
namespace {

void u32(QByteArray& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s.append(char((v >> (8 * i)) & 0xff));
}
void u16(QByteArray& s, std::uint16_t v) {
    s.append(char(v & 0xff));
    s.append(char(v >> 8));
}
QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray s(id, 4);
    u32(s, std::uint32_t(body.size()));
    s += body;
    // The pad byte keeps chunks on even offsets and is not counted in the size: a 3-byte body
    // records 3 but takes 12 bytes with its header.
    if (body.size() % 2) s.append('\0');
    return s;
}
QByteArray list(const char* type, const QByteArray& body) {
    return chunk("LIST", QByteArray(type, 4) + body);
}

// Rows bottom up, each pixel blue, green, red, as a DIB frame wants them.
QByteArray dib(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray out;
    out.reserve(rgb.width() * rgb.height() * 3);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        // Rows are fetched one at a time because QImage pads each to a 32-bit boundary, and those
        // bytes must stay out.
        const uchar* row = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            out.append(char(row[3 * x + 2]));
            out.append(char(row[3 * x + 1]));
            out.append(char(row[3 * x]));
        }
    }
    return out;
}

} // namespace

QByteArray avi(const std::vector<QImage>& frames, int fps) {
    const int width = frames.empty() ? 0 : frames.front().width();
    const int height = frames.empty() ? 0 : frames.front().height();
    const auto count = std::uint32_t(frames.size());
    // Rows of 24-bit pixels need no padding when the width is a multiple of four.
    const std::uint32_t frameBytes = std::uint32_t(width * height * 3);

    QByteArray avih;
    // Microseconds per frame, rounded down: 30 fps gives 33333. The stream header holds the exact
    // rate, as fps over 1.
    u32(avih, std::uint32_t(1000000 / fps));
    u32(avih, frameBytes * std::uint32_t(fps));
    u32(avih, 0);
    u32(avih, 0x10); // has an index
    u32(avih, count);
    u32(avih, 0);
    u32(avih, 1);
    u32(avih, frameBytes);
    u32(avih, std::uint32_t(width));
    u32(avih, std::uint32_t(height));
    for (int i = 0; i < 4; ++i)
        u32(avih, 0);

    QByteArray strh("vidsDIB ", 8);
    u32(strh, 0);
    u16(strh, 0);
    u16(strh, 0);
    u32(strh, 0);
    u32(strh, 1);
    u32(strh, std::uint32_t(fps));
    u32(strh, 0);
    u32(strh, count);
    u32(strh, frameBytes);
    u32(strh, 0xffffffff);
    u32(strh, 0);
    u16(strh, 0);
    u16(strh, 0);
    u16(strh, std::uint16_t(width));
    u16(strh, std::uint16_t(height));

    QByteArray strf;
    u32(strf, 40);
    u32(strf, std::uint32_t(width));
    // A positive height marks the rows as bottom up, matching dib().
    u32(strf, std::uint32_t(height));
    u16(strf, 1);
    u16(strf, 24);
    u32(strf, 0); // uncompressed
    u32(strf, frameBytes);
    for (int i = 0; i < 4; ++i)
        u32(strf, 0);

    const QByteArray hdrl =
        list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    QByteArray movi, idx1;
    // Index offsets count from the "movi" type word, four bytes before the first frame. Frames of
    // 4 by 2 pixels hold 24 bytes and fill 32 with their header, giving offsets 4, 36, 68.
    std::uint32_t offset = 4;
    for (const QImage& image : frames) {
        const QByteArray frame = chunk("00db", dib(image));
        idx1 += "00db";
        u32(idx1, 0x10);
        u32(idx1, offset);
        u32(idx1, frameBytes);
        offset += std::uint32_t(frame.size());
        movi += frame;
    }
    return chunk("RIFF", QByteArray("AVI ", 4) + hdrl + list("movi", movi) + chunk("idx1", idx1));
}

} // namespace hn::clips
