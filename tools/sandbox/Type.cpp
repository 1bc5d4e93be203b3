/*
 * Measures, draws and shortens UTF-8 text using a face's table of glyph masks. Text is first
 * decoded to code points, and measuring and drawing look glyphs up the same way, so a measured
 * width matches the pen movement when drawn. Shortening works on code points too, so a cut never
 * splits a multi-byte character, then encodes the result again.
 */
#include "Type.h"

#include "Pictures.h"

namespace sandbox {

namespace {

// The code points of UTF-8 text; a malformed byte stands for itself.
std::u32string decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the count of continuation bytes, and the mask below keeps its
        // payload bits: 0xE2 0x80 0xA6 has two, starts from 0x2 and ends as 0x2026.
        const std::size_t more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t c = more ? b & (0x3Fu >> more) : b;
        std::size_t k = 1;
        for (; k <= more && i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        // On a broken or cut-off sequence only the lead byte is consumed, so the bytes after it
        // are decoded afresh.
        if (k != more + 1) c = b, k = 1;
        out.push_back(c);
        i += k;
    }
    return out;
}

std::string encode(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

const Glyph* glyphOf(const Face& f, char32_t c) {
    for (std::size_t i = 0; i < f.count; ++i)
        if (f.glyphs[i].code == c) return &f.glyphs[i];
    return nullptr;
}

int width(const Face& f, const std::u32string& text) {
    int w = 0;
    for (char32_t c : text)
        if (const Glyph* g = glyphOf(f, c)) w += g->advance;
    return w;
}

} // namespace

int textWidth(Type type, const std::string& utf8) {
    return width(face(type), decode(utf8));
}

void setText(Canvas& canvas, int x, int y, Type type, const std::string& utf8, std::uint32_t rgba) {
    const Face& f = face(type);
    const std::uint32_t alpha = rgba & 0xFF;
    for (char32_t c : decode(utf8)) {
        const Glyph* g = glyphOf(f, c);
        if (!g) continue;
        for (int row = 0; row < g->height; ++row)
            for (int col = 0; col < g->width; ++col) {
                // Coverage scales the colour's own alpha: 128 under alpha 128 gives 64. Uncovered
                // pixels are not touched.
                const std::uint32_t cover =
                    f.alpha[g->offset + static_cast<std::size_t>(row * g->width + col)];
                if (cover)
                    canvas.set(x + g->left + col, y + g->top + row,
                               (rgba & 0xFFFFFF00) | (cover * alpha / 255));
            }
        x += g->advance;
    }
}

std::string fitText(Type type, const std::string& utf8, int limit) {
    const Face& f = face(type);
    std::u32string text = decode(utf8);
    if (width(f, text) <= limit) return utf8;
    const std::u32string ellipsis = U"\u2026";
    // The ellipsis counts towards the limit; if even that is too wide, it is still returned alone.
    while (!text.empty() && width(f, text + ellipsis) > limit)
        text.pop_back();
    // Back to the last whole word when that keeps most of the line.
    const std::size_t space = text.rfind(U' ');
    // With 12 characters left, a space at index 9 is cut at, one at 8 is not.
    if (space != std::u32string::npos && space > text.size() * 2 / 3) text.resize(space);
    while (!text.empty() && (text.back() == U' ' || text.back() == U',' || text.back() == U':'))
        text.pop_back();
    return encode(text + ellipsis);
}

} // namespace sandbox
