/*
 * Draws pictures in memory as 32-bit RGBA pixels and encodes them as PNG: the silks of a race's
 * runners side by side, and a racecourse scene laid out from a seed. Drawing goes through a canvas
 * whose pixels lie row by row, red in the top byte and alpha in the low one. One primitive mixes a
 * colour in and another overwrites, both clip to the canvas, and the larger shapes are built on
 * those two. Later shapes cover earlier ones, so the order of calls decides the picture. The
 * finished pixels are then filtered, compressed with zlib and returned as a byte string.
 */
#include "Pictures.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace sandbox {

namespace {

// Appends the number with its highest byte first, the order PNG uses for lengths, sizes and
// checksums on any machine. A width of 640, 0x00000280, becomes the bytes 00 00 02 80.
void put32(std::string& s, std::uint32_t v) {
    for (int i = 3; i >= 0; --i)
        s.push_back(static_cast<char>((v >> (i * 8)) & 0xFF));
}

// A PNG chunk is length, four-letter type, data and checksum. The length counts the data alone,
// while the checksum covers type and data, so those two are joined before crc32 runs. Empty data
// is allowed and gives a 12-byte chunk.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    put32(out, static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// 5x7 glyphs for A-Z, 0-9 and a few marks; each row is 5 bits, high bit on the left.
const std::array<std::uint8_t, 7>* glyph(char ch) {
    // The order of the rows is part of the lookup below: letters at 0 to 25, digits at 26 to 35,
    // then the four marks. A row of 0x0E is binary 01110 and lights the middle three columns.
    static const std::array<std::array<std::uint8_t, 7>, 40> g{{
        {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}, {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},
        {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E},
        {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}, {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},
        {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}, {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},
        {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}, {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},
        {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},
        {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}, {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},
        {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},
        {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}, {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},
        {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}, {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},
        {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},
        {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}, {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},
        {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},
        {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
        {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}, {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
        {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
        {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
        {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}, {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00},
        {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}, {0x01, 0x02, 0x02, 0x04, 0x08, 0x08, 0x10},
    }};
    // Lower case shares the capitals' glyphs. The inner cast matters because toupper is undefined
    // for a negative char, which bytes above 127 can be.
    unsigned char c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(ch)));
    if (c >= 'A' && c <= 'Z') return &g[static_cast<size_t>(c - 'A')];
    // For '7' this gives 26 + 7 = 33, the eighth digit entry.
    if (c >= '0' && c <= '9') return &g[static_cast<size_t>(26 + c - '0')];
    if (c == '.') return &g[36];
    if (c == ':') return &g[37];
    if (c == '-') return &g[38];
    if (c == '/') return &g[39];
    // A space and any character without a glyph end here; text() then draws nothing but still
    // moves on by one cell.
    return nullptr;
}

} // namespace

// The pixel count is multiplied as an int before it is widened, so both sides must be non-negative
// and their product must fit an int.
Canvas::Canvas(int w, int h, std::uint32_t rgba) : m_w(w), m_h(h), m_px(static_cast<size_t>(w * h), rgba) {}

// Draws over what is there, mixing by the colour's alpha (RGBA, alpha in the low byte).
void Canvas::set(int x, int y, std::uint32_t rgba) {
    // Points off the canvas are dropped, so shapes may hang over an edge.
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return;
    std::uint32_t& px = m_px[static_cast<size_t>(y * m_w + x)];
    const std::uint32_t a = rgba & 0xFF;
    // An opaque colour replaces the pixel, and so does any colour landing on a fully transparent
    // one. In the second case the new colour keeps its own alpha, so a translucent shape on a
    // blank canvas stays translucent.
    if (a == 0xFF || (px & 0xFF) == 0) {
        px = rgba;
        return;
    }
    // A mixed pixel comes out opaque. Per channel, a colour of 200 with alpha 51 over 100 gives
    // (200 * 51 + 100 * 204) / 255 = 120.
    std::uint32_t out = 0xFF;
    for (int sh = 8; sh < 32; sh += 8) {
        const std::uint32_t under = (px >> sh) & 0xFF, over = (rgba >> sh) & 0xFF;
        out |= ((over * a + under * (255 - a)) / 255) << sh;
    }
    px = out;
}

// The caller must keep x and y on the canvas: unlike set, this indexes without a range check.
std::uint32_t Canvas::get(int x, int y) const {
    return m_px[static_cast<size_t>(y * m_w + x)];
}

// Covers x0 up to but not including x1, and likewise for y, so neighbouring rectangles can share
// an edge value. It overwrites, alpha included, where set would mix. A reversed or empty rectangle
// draws nothing.
void Canvas::fill(int x0, int y0, int x1, int y1, std::uint32_t rgba) {
    for (int y = std::max(0, y0); y < std::min(m_h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(m_w, x1); ++x)
            m_px[static_cast<size_t>(y * m_w + x)] = rgba;
}

// Tests each point of the bounding box against the ellipse equation, the centre row and column
// included, so the shape is 2 * rx + 1 wide. A zero radius makes the test 0/0, which compares
// false, and nothing is drawn.
void Canvas::ellipse(int cx, int cy, int rx, int ry, std::uint32_t rgba) {
    for (int y = -ry; y <= ry; ++y)
        for (int x = -rx; x <= rx; ++x)
            if (static_cast<double>(x * x) / (rx * rx) + static_cast<double>(y * y) / (ry * ry) <= 1.0)
                set(cx + x, cy + y, rgba);
}

// Moves all four channels, alpha too, in a straight line from the first row to the last. With five
// rows, row 1 has t = 0.25, so a channel going from 100 to 200 is 125 there.
void Canvas::gradient(std::uint32_t top, std::uint32_t bottom) {
    for (int y = 0; y < m_h; ++y) {
        // A canvas one row high would divide by zero, so it takes the top colour.
        double t = m_h > 1 ? static_cast<double>(y) / (m_h - 1) : 0;
        std::uint32_t px = 0;
        for (int sh = 0; sh < 32; sh += 8) {
            double a = (top >> sh) & 0xFF, b = (bottom >> sh) & 0xFF;
            px |= static_cast<std::uint32_t>(std::lround(a + (b - a) * t)) << sh;
        }
        fill(0, y, m_w, y + 1, px);
    }
}

// x and y are the top left corner of the first character. Each character takes six columns, five
// for the glyph and one as a gap, and there is no wrapping. The mask 0x10 >> col starts at the
// leftmost bit.
void Canvas::text(int x, int y, const std::string& s, int scale, std::uint32_t rgba) {
    for (char ch : s) {
        if (const auto* g = glyph(ch))
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if ((*g)[static_cast<size_t>(row)] & (0x10 >> col))
                        fill(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale,
                             rgba);
        x += 6 * scale;
    }
}

// An opaque picture is written as RGB; each row is filtered by its left neighbour ("Sub"), which packs
// rendered scenes and gradients much smaller than the plain bytes do.
std::string Canvas::png() const {
    // A single pixel with alpha below 255 makes the whole picture RGBA, as PNG has one colour type
    // per image.
    const bool opaque =
        std::all_of(m_px.begin(), m_px.end(), [](std::uint32_t p) { return (p & 0xFF) == 0xFF; });
    const int bytes = opaque ? 3 : 4;
    std::string raw;
    // Each row has one filter byte before its pixels: an opaque 100 by 100 picture needs 301 * 100
    // bytes.
    raw.reserve(static_cast<size_t>((m_w * bytes + 1) * m_h));
    for (int y = 0; y < m_h; ++y) {
        // Filter type 1 is "Sub" and must come before the row's pixels.
        raw.push_back(1);
        // Starts again at zero on each row, because the filter treats the pixel left of the first
        // one as zero.
        std::uint32_t before = 0;
        for (int x = 0; x < m_w; ++x) {
            const std::uint32_t p = m_px[static_cast<size_t>(y * m_w + x)];
            for (int b = 0; b < bytes; ++b) {
                const int shift = 24 - 8 * b;
                // The difference wraps modulo 256, as the decoder's addition does: 10 after 250 is
                // stored as 16, and 250 + 16 comes back to 10. Masking after the subtraction also
                // discards the higher channels still present in both shifted values.
                raw.push_back(static_cast<char>(((p >> shift) - (before >> shift)) & 0xFF));
            }
            before = p;
        }
    }
    // compressBound gives the worst case, which the buffer must hold. compress2 then sets size to
    // the length really written, and the resize below trims the rest.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string z(size, '\0');
    compress2(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), 6);
    z.resize(size);

    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    put32(ihdr, static_cast<std::uint32_t>(m_w));
    put32(ihdr, static_cast<std::uint32_t>(m_h));
    // The explicit length is needed because these bytes contain zeros, at which a plain C string
    // would end.
    ihdr += std::string(opaque ? "\x08\x02\x00\x00\x00" : "\x08\x06\x00\x00\x00", 5); // 8-bit RGB or RGBA
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    // IEND has no data and has to be the last chunk.
    chunk(out, "IEND", "");
    return out;
}

// Takes six hex digits with no leading mark and ignores what follows them: "FF8000" becomes
// 0xFF8000FF, fully opaque. The digits are checked first so that stoul cannot throw; empty or
// short text gives the fallback.
std::uint32_t rgbaFromHex(const std::string& hex, std::uint32_t fallback) {
    if (hex.size() < 6) return fallback;
    for (size_t i = 0; i < 6; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) return fallback;
    return static_cast<std::uint32_t>(std::stoul(hex.substr(0, 6), nullptr, 16)) << 8 | 0xFF;
}

// The figure is designed on a 100 by 100 grid and scaled to size. A missing body or sleeve pattern
// colour falls back to its base colour, so the pattern vanishes; a missing cap pattern colour
// becomes white.
void drawSilk(Canvas& c, int x0, int y0, int size, const Silks& s) {
    const std::uint32_t body = rgbaFromHex(s.bodyColour);
    const std::uint32_t pat = rgbaFromHex(s.bodyPatternColour, body);
    const std::uint32_t sleeve = rgbaFromHex(s.sleevesColour);
    const std::uint32_t sleevePat = rgbaFromHex(s.sleevesPatternColour, sleeve);
    const std::uint32_t cap = rgbaFromHex(s.capColour);
    const std::uint32_t capPat = rgbaFromHex(s.capPatternColour, 0xFFFFFFFF);
    const double u = size / 100.0;
    // Grid to pixels, cutting off the fraction: at size 50 the grid column 35 lands 17 pixels from
    // x0.
    auto X = [&](double v) { return x0 + static_cast<int>(v * u); };
    auto Y = [&](double v) { return y0 + static_cast<int>(v * u); };

    // A dark edge round the silhouette first, the parts drawn over it: white or pale silks would
    // otherwise melt into a white row, leaving hoops and spots floating.
    const int edge = std::max(1, static_cast<int>(std::lround(2 * u)));
    const std::uint32_t outline = 0x3A3A3AFF;
    c.fill(X(30) - edge, Y(38) - edge, X(70) + edge, Y(96) + edge, outline);
    c.fill(X(12) - edge, Y(40) - edge, X(88) + edge, Y(84) + edge, outline);
    for (int py = Y(6) - edge; py < Y(34) + edge; ++py)
        for (int px = X(32) - edge; px < X(68) + edge; ++px) {
            // Below grid row 34 the height is held at zero, so the outline goes straight down past
            // the brim instead of curving in beneath the cap.
            const double lx = (px - x0) / u - 50, ly = std::min(0.0, (py - y0) / u - 34);
            const double rx = 18 + edge / u, ry = 28 + edge / u;
            if (lx * lx / (rx * rx) + ly * ly / (ry * ry) <= 1.0) c.set(px, py, outline);
        }
    c.fill(X(50), Y(30) - edge, X(76) + edge, Y(34) + edge, outline);

    // Body: a shirt from shoulder to hem.
    for (int py = Y(38); py < Y(96); ++py)
        for (int px = X(30); px < X(70); ++px) {
            // Pixels are turned back into grid units so that a pattern keeps its proportions at
            // any size. At size 200, the pixel 100 to the right of x0 is 100 / 2 - 30 = 20, the
            // shirt's middle.
            double lx = (px - x0) / u - 30, ly = (py - y0) / u - 38; // 0..40, 0..58
            bool on = false;
            // The banded patterns divide the position by a band width and colour the odd bands, so
            // the first band has the base colour: stripes cover lx 6 to 12, 18 to 24 and so on. An
            // unknown name matches no branch and leaves the shirt plain.
            const std::string& p = s.bodyPattern;
            if (p == "stripes")
                on = static_cast<int>(lx / 6) % 2 == 1;
            else if (p == "hoops")
                on = static_cast<int>(ly / 8) % 2 == 1;
            else if (p == "chevrons")
                on = static_cast<int>((ly + std::fabs(lx - 20)) / 9) % 2 == 1;
            else if (p == "quartered")
                on = (lx < 20) != (ly < 29);
            else if (p == "spots")
                on = std::fmod(lx, 13) > 4 && std::fmod(lx, 13) < 9 && std::fmod(ly, 13) > 4 &&
                     std::fmod(ly, 13) < 9;
            else if (p == "sash")
                on = std::fabs((lx - ly * 0.7)) < 6;
            else if (p == "diamond")
                on = std::fabs(lx - 20) + std::fabs(ly - 29) < 15;
            else if (p == "cross")
                on = std::fabs(lx - ly * 0.69) < 4 || std::fabs((40 - lx) - ly * 0.69) < 4;
            c.set(px, py, on ? pat : body);
        }
    // Sleeves: the arms either side.
    for (int side = 0; side < 2; ++side) {
        // The arms meet the shirt exactly at grid columns 30 and 70. Patterns that run across an
        // arm are measured from the picture's left edge, not from the arm's own.
        int ax0 = side == 0 ? X(12) : X(70), ax1 = side == 0 ? X(30) : X(88);
        for (int py = Y(40); py < Y(84); ++py)
            for (int px = ax0; px < ax1; ++px) {
                double ly = (py - y0) / u - 40;
                bool on = false;
                const std::string& p = s.sleevesPattern;
                if (p == "hoops")
                    on = static_cast<int>(ly / 7) % 2 == 1;
                else if (p == "stripes")
                    on = static_cast<int>(((px - x0) / u) / 4) % 2 == 1;
                else if (p == "armlets")
                    on = ly > 20 && ly < 28;
                else if (p == "stars")
                    on = std::fmod(ly, 12) > 4 && std::fmod(ly, 12) < 8 && std::fmod((px - x0) / u, 9) < 4;
                c.set(px, py, on ? sleevePat : sleeve);
            }
    }
    // Cap: a dome with a peak.
    for (int py = Y(6); py < Y(34); ++py)
        for (int px = X(32); px < X(68); ++px) {
            double lx = (px - x0) / u - 50, ly = (py - y0) / u - 34;
            // Only the upper half of the ellipse is reached, since the rows stop at its centre
            // line, 34. That makes ly zero or negative here, which is why the patterns below
            // negate it to count upwards from the brim.
            if (lx * lx / (18.0 * 18.0) + ly * ly / (28.0 * 28.0) > 1.0) continue;
            bool on = false;
            // The 40 added to lx for spots keeps fmod's argument positive: lx runs from about -18
            // to 18.
            const std::string& p = s.capPattern;
            if (p == "quartered")
                on = (lx < 0) != (ly < -14);
            else if (p == "hoops")
                on = static_cast<int>(-ly / 7) % 2 == 1;
            else if (p == "spots")
                on = std::fmod(lx + 40, 10) < 4 && std::fmod(-ly, 10) < 4;
            else if (p == "star")
                on = std::fabs(lx) + std::fabs(ly + 15) < 7;
            c.set(px, py, on ? capPat : cap);
        }
    // The peak comes last because it overlaps the dome's lower right, where it must hide the
    // pattern.
    c.fill(X(50), Y(30), X(76), Y(34), cap);
}

// A race without runners still gets one transparent cell, so the PNG has a valid size.
std::string silksStrip(const Race& race) {
    const int cell = 100;
    Canvas c(std::max<int>(1, static_cast<int>(race.runners.size())) * cell, cell);
    for (size_t i = 0; i < race.runners.size(); ++i)
        drawSilk(c, static_cast<int>(i) * cell, 0, cell, race.runners[i].silks);
    return c.png();
}

namespace {

// A horse at full stretch, seen side on, in one colour: body, neck, head, tail and four legs.
void gallopingHorse(Canvas& c, int x, int y, int size, std::uint32_t rgba, double phase) {
    // The point x, y is the middle of the body, the horse faces right, and each part is placed in
    // hundredths of the size.
    const int s = size;
    c.ellipse(x, y, s, s * 38 / 100, rgba);                                           // body
    c.ellipse(x + s * 85 / 100, y - s * 45 / 100, s * 28 / 100, s * 50 / 100, rgba);  // neck
    c.ellipse(x + s * 120 / 100, y - s * 80 / 100, s * 38 / 100, s * 18 / 100, rgba); // head
    c.ellipse(x - s * 110 / 100, y - s * 10 / 100, s * 35 / 100, s * 10 / 100, rgba); // tail
    for (int leg = 0; leg < 4; ++leg) {
        // The legs are 1.6 radians apart in the swing so that they do not move as one, and none
        // swings further than 35% of the size.
        const double swing = std::sin(phase + leg * 1.6) * s * 0.35;
        const int lx = x + (leg < 2 ? s * 60 / 100 : -s * 60 / 100) + static_cast<int>(swing);
        c.fill(lx, y + s * 30 / 100, lx + std::max(2, s / 7), y + s * 110 / 100, rgba);
    }
    c.ellipse(x + s * 10 / 100, y - s * 60 / 100, s * 22 / 100, s * 22 / 100, rgba); // jockey
}

} // namespace

// A racecourse scene for promotions, previews, news and stills: sky, downs, the rail and a field of
// runners in silhouette, laid out from the picture's name.
std::string namedPicture(int w, int h, std::uint64_t seed) {
    Canvas c(w, h);
    // Everything random comes from this one generator in sequence, so adding or removing a draw
    // changes what is placed after it.
    Rng rng(seed);
    if (rng.chance(0.3))
        c.gradient(0xF2B36BFF, 0x7E5A8CFF);
    else
        c.gradient(0x8FC3EAFF, 0xDCEFF8FF);
    const int horizon = h * 55 / 100;
    for (int k = 0; k < 4; ++k) // the downs behind the course
        c.ellipse(rng.range(0, w), horizon + h / 12, rng.range(w / 4, w / 2), rng.range(h / 10, h / 5),
                  k % 2 ? 0x6E9E4AFF : 0x5F8F40FF);
    for (int y = horizon; y < h; ++y) { // mown stripes on the turf
        // Bands are h / 14 rows high, 25 for a height of 360; the minimum of 4 also prevents a
        // division by zero in a very low picture.
        const bool light = ((y - horizon) / std::max(4, h / 14)) % 2 == 0;
        c.fill(0, y, w, y + 1, light ? 0x4F9A3AFF : 0x468C33FF);
    }
    const int railY = horizon + h / 20;
    c.fill(0, railY, w, railY + std::max(2, h / 90), 0xF4F4F4FF);
    for (int x = rng.range(0, 40); x < w; x += std::max(20, w / 14))
        c.fill(x, railY, x + std::max(2, w / 200), railY + h / 14, 0xF4F4F4FF);
    const int field = rng.range(3, 7);
    const int size = std::max(5, h / 15);
    int x = rng.range(w / 8, w / 3);
    for (int i = 0; i < field; ++i) {
        // Runners take three depths in turn. At a height of 360 the size is 24, so the offsets are
        // 0, 16 and 33 pixels plus a little chance.
        const int y = railY + h / 7 + (i % 3) * size * 70 / 100 + rng.range(0, size / 3);
        gallopingHorse(c, x, y, size, 0x2A1C12FF, rng.range(0, 628) / 100.0);
        x += size * 3 + rng.range(0, size * 2);
    }
    for (int y = h - h / 3; y < h; ++y) { // a darker foot for titles drawn over the picture
        // The colour is just an alpha value, which means black at that strength. At a height of
        // 360, halfway down the last 120 rows gives 60 * 150 / 120 = 75. It needs set, since fill
        // would wipe out the scene.
        const auto alpha = static_cast<std::uint32_t>((y - (h - h / 3)) * 150 / std::max(1, h / 3)) & 0xFF;
        for (int px = 0; px < w; ++px)
            c.set(px, y, alpha);
    }
    return c.png();
}

} // namespace sandbox
