#pragma once
// The app's type at the few sizes the sandbox sets words in over its pictures: coverage masks of each
// glyph, drawn once at build time by hoofnote-banners from the bundled fonts.

#include <cstddef>
#include <cstdint>
#include <string>

namespace sandbox {

class Canvas;

struct Glyph {
    char32_t code;
    int advance;   // pen movement, in pixels
    int left, top; // the mask's corner from the pen on the baseline (top is negative above it)
    int width, height;
    std::size_t offset; // into the face's masks, rows of `width` bytes
};

struct Face {
    int ascent, descent;
    const Glyph* glyphs;
    std::size_t count;
    const unsigned char* alpha;
};

// Kicker: bold capitals on a plate (20 px); Line: medium (22 px); Title: bold (24 px).
enum class Type { Kicker, Line, Title };
const Face& face(Type type);

// The width of UTF-8 text set in a face; characters the face lacks are left out.
int textWidth(Type type, const std::string& utf8);
// Sets UTF-8 text with its baseline at y, in the colour (RGBA), mixing by the glyphs' coverage.
void setText(Canvas& canvas, int x, int y, Type type, const std::string& utf8, std::uint32_t rgba);
// The longest start of the text that fits the width, ended by "…" when cut, at a word when it can.
std::string fitText(Type type, const std::string& utf8, int width);

} // namespace sandbox
