#include "Stills.h"

#include "Clips.h"
#include "Feeds.h"
#include "Type.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>

namespace sandbox {

namespace {

void put32(std::string& s, std::uint32_t v) {
    for (int i = 3; i >= 0; --i)
        s.push_back(static_cast<char>((v >> (i * 8)) & 0xFF));
}

std::uint32_t get32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

std::uint32_t channel(std::uint32_t rgba, int shift) {
    return (rgba >> shift) & 0xFF;
}

std::uint32_t clamp8(double v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0));
}

// Recolours a scene drawn under a clear sky for the weather of its story: grey and flat under cloud,
// darker and streaked in rain, warm and low at first light.
void grade(Canvas& c, Sky sky, std::uint64_t seed) {
    if (sky == Sky::Any || sky == Sky::Clear) return;
    for (int y = 0; y < c.height(); ++y) {
        const double high = 1.0 - static_cast<double>(y) / c.height(); // 1 at the top
        for (int x = 0; x < c.width(); ++x) {
            const std::uint32_t px = c.get(x, y);
            double r = channel(px, 24), g = channel(px, 16), b = channel(px, 8);
            const double luma = 0.299 * r + 0.587 * g + 0.114 * b;
            if (sky == Sky::Evening) {
                r = r * 1.06 + 24 * high + 8;
                g = g * 0.96 + 6 * high;
                b = b * 0.78 + 4;
            } else {
                const double grey = sky == Sky::Rain ? 0.6 : 0.45, dark = sky == Sky::Rain ? 0.78 : 0.9;
                r = (r + (luma - r) * grey) * dark;
                g = (g + (luma - g) * grey) * dark;
                b = (b + (luma - b) * grey) * dark + 8;
            }
            c.set(x, y, clamp8(r) << 24 | clamp8(g) << 16 | clamp8(b) << 8 | 0xFF);
        }
    }
    if (sky == Sky::Rain) {
        Rng rng(seed);
        for (int k = 0; k < c.width() * c.height() / 700; ++k) {
            const int x0 = rng.range(0, c.width()), y0 = rng.range(0, c.height());
            const int len = rng.range(c.height() / 40, c.height() / 16);
            for (int t = 0; t < len; ++t)
                c.set(x0 - t / 4, y0 + t, 0xE6ECF040);
        }
    }
}

// Darkens the picture towards one edge, by up to `most` of black at it, over `share` of its height.
void shade(Canvas& c, bool top, double share, double most) {
    const int band = static_cast<int>(c.height() * share);
    for (int i = 0; i < band; ++i) {
        const int y = top ? i : c.height() - 1 - i;
        const auto alpha = static_cast<std::uint32_t>(most * 255 * (1.0 - static_cast<double>(i) / band));
        for (int x = 0; x < c.width(); ++x)
            c.set(x, y, alpha & 0xFF);
    }
}

// A plate with rounded ends behind a kicker, in the app's button green.
void pill(Canvas& c, int x, int y, int w, int h, std::uint32_t rgba) {
    const int r = h / 2;
    c.fill(x + r, y, x + w - r, y + h, rgba);
    c.ellipse(x + r, y + r, r, r, rgba);
    c.ellipse(x + w - r - 1, y + r, r, r, rgba);
}

} // namespace

const char* shotName(Shot shot) {
    switch (shot) {
    case Shot::Start:
        return "start";
    case Shot::Break:
        return "break";
    case Shot::Gallop:
        return "gallop";
    case Shot::Finish:
        return "finish";
    case Shot::Poster:
        break;
    }
    return "poster";
}

std::string encodeStill(int width, int height, const std::string& rgb) {
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<std::size_t>(width) * height * 3) return {};
    uLongf size = compressBound(static_cast<uLong>(rgb.size()));
    std::string z(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(rgb.data()),
                  static_cast<uLong>(rgb.size()), 9) != Z_OK)
        return {};
    z.resize(size);
    std::string out;
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    return out + z;
}

std::optional<Canvas> decodeStill(const std::string& bytes) {
    if (bytes.size() < 8) return std::nullopt;
    const std::uint32_t w = get32(bytes, 0), h = get32(bytes, 4);
    if (w == 0 || h == 0 || w > 4096 || h > 4096) return std::nullopt;
    std::string rgb(static_cast<std::size_t>(w) * h * 3, '\0');
    uLongf size = static_cast<uLongf>(rgb.size());
    if (uncompress(reinterpret_cast<Bytef*>(rgb.data()), &size,
                   reinterpret_cast<const Bytef*>(bytes.data() + 8),
                   static_cast<uLong>(bytes.size() - 8)) != Z_OK ||
        size != rgb.size())
        return std::nullopt;
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    for (std::uint32_t y = 0; y < h; ++y)
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * w + x) * 3;
            c.set(static_cast<int>(x), static_cast<int>(y),
                  static_cast<std::uint32_t>(static_cast<unsigned char>(rgb[at])) << 24 |
                      static_cast<std::uint32_t>(static_cast<unsigned char>(rgb[at + 1])) << 16 |
                      static_cast<std::uint32_t>(static_cast<unsigned char>(rgb[at + 2])) << 8 | 0xFF);
        }
    return c;
}

const Canvas* still(const std::string& kind, Shot shot) {
    static std::mutex mutex;
    static std::map<std::string, std::optional<Canvas>> read;
    const auto& kinds = clipKinds();
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) return nullptr;
    const std::string key = kind + "/" + shotName(shot);
    std::lock_guard lock(mutex);
    auto it = read.find(key);
    if (it == read.end()) {
        const std::optional<std::string> bytes = renderedFile(key + ".still");
        std::optional<Canvas> c = bytes ? decodeStill(*bytes) : std::nullopt;
        if (bytes && !c) std::fprintf(stderr, "sandbox: the still %s does not read\n", key.c_str());
        it = read.emplace(key, std::move(c)).first;
    }
    return it->second ? &*it->second : nullptr;
}

std::optional<Canvas> stillPicture(const std::string& kind, Shot shot, Sky sky) {
    const Canvas* base = still(kind, shot);
    if (!base) return std::nullopt;
    Canvas c = *base;
    grade(c, sky, std::hash<std::string>{}(kind + shotName(shot)));
    return c;
}

std::optional<Canvas> previewPoster(const World& w, const Race& r) {
    const Course& course = w.courses[static_cast<std::size_t>(r.courseIndex)];
    const Canvas* base = still(clipKind(course), Shot::Poster);
    if (!base) return std::nullopt;
    Canvas c = *base;
    // The card crops the picture to its own shape, a band across the middle when it is wide, and sets
    // its headline over the foot: the poster's words stand at the top left, inside that band, on a
    // shade. The race's time and name stand under the plate, as on a printed card; trip and field
    // beside the plate.
    shade(c, true, 0.55, 0.6);
    const int left = 32, width = c.width() * 60 / 100;
    int y = 72;
    const std::string kicker = "BIG RACE PREVIEW";
    const Face& k = face(Type::Kicker);
    const int pillH = k.ascent + k.descent + 12, pillW = textWidth(Type::Kicker, kicker) + 28;
    pill(c, left, y, pillW, pillH, 0x47750FFF);
    setText(c, left + 14, y + 6 + k.ascent, Type::Kicker, kicker, 0xFFFFFFFF);
    const Face& line = face(Type::Line);
    const std::string facts = r.distance + " \u00b7 " + std::to_string(r.runners.size()) + " runners";
    const int factsX = left + pillW + 12, factsY = y + (pillH + line.ascent - line.descent) / 2;
    const std::string fitted = fitText(Type::Line, facts, c.width() - 112 - factsX);
    setText(c, factsX + 1, factsY + 1, Type::Line, fitted, 0x00000080);
    setText(c, factsX, factsY, Type::Line, fitted, 0xFFFFFFE6);
    const Face& title = face(Type::Title);
    y += pillH + 8 + title.ascent;
    // As wide as the picture allows short of the card's play sign at its top right.
    const std::string name = fitText(Type::Title, raceTime(r) + " " + r.title, c.width() - left - 112);
    setText(c, left + 1, y + 1, Type::Title, name, 0x00000080);
    setText(c, left, y, Type::Title, name, 0xFFFFFFFF);
    // The field: each runner's silks in saddle-cloth order, as many as the line holds.
    y += title.descent + 6;
    const int silk = 34, step = 38, room = width / step;
    const int shown =
        static_cast<int>(r.runners.size()) <= room ? static_cast<int>(r.runners.size()) : room - 1;
    for (int i = 0; i < shown; ++i)
        drawSilk(c, left - 4 + i * step, y, silk, r.runners[static_cast<std::size_t>(i)].silks);
    if (shown < static_cast<int>(r.runners.size()))
        setText(c, left + shown * step + 2, y + 22, Type::Line,
                "+" + std::to_string(r.runners.size() - static_cast<std::size_t>(shown)), 0xFFFFFFE6);
    return c;
}

} // namespace sandbox
