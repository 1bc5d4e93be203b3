#include "Clips.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace sandbox {
namespace {

constexpr int kWidth = 192;
constexpr int kHeight = 108;
constexpr int kFps = 12;
constexpr int kFrames = 36;

struct Rgb {
    std::uint8_t r, g, b;
};

class Frame {
  public:
    Frame() : m_pixels(std::size_t(kWidth) * kHeight) {}
    void fill(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = std::max(0, y0); y < std::min(kHeight, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(kWidth, x1); ++x)
                m_pixels[std::size_t(y) * kWidth + x] = c;
    }
    void ellipse(double cx, double cy, double rx, double ry, Rgb c) {
        for (int y = int(cy - ry); y <= int(cy + ry); ++y)
            for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
                const double dx = (x - cx) / rx, dy = (y - cy) / ry;
                if (dx * dx + dy * dy <= 1 && x >= 0 && y >= 0 && x < kWidth && y < kHeight)
                    m_pixels[std::size_t(y) * kWidth + x] = c;
            }
    }
    // Bottom-up BGR rows, as the AVI frame wants them.
    std::string bytes() const {
        std::string out;
        out.reserve(std::size_t(kWidth) * kHeight * 3);
        for (int y = kHeight - 1; y >= 0; --y)
            for (int x = 0; x < kWidth; ++x) {
                const Rgb& p = m_pixels[std::size_t(y) * kWidth + x];
                out.push_back(char(p.b));
                out.push_back(char(p.g));
                out.push_back(char(p.r));
            }
        return out;
    }

  private:
    std::vector<Rgb> m_pixels;
};

void horse(Frame& f, double x, double y, double phase, Rgb silk, double scale) {
    const Rgb coat{96, 58, 32};
    f.ellipse(x, y, 11 * scale, 5 * scale, coat);                         // body
    f.ellipse(x + 12 * scale, y - 5 * scale, 5 * scale, 3 * scale, coat); // head
    for (int leg = 0; leg < 4; ++leg) {                                   // legs in a gallop
        const double swing = std::sin(phase + leg * 1.57) * 4 * scale;
        const double lx = x + (leg < 2 ? 7 : -7) * scale + swing;
        f.fill(int(lx), int(y + 3 * scale), int(lx + 2 * scale), int(y + 11 * scale), coat);
    }
    f.ellipse(x - 1 * scale, y - 8 * scale, 4 * scale, 4 * scale, silk); // jockey
}

std::string frameOf(const std::string& name, int index) {
    Frame f;
    const double t = double(index) / kFrames;
    f.fill(0, 0, kWidth, 40, {148, 196, 236}); // sky
    for (int stripe = 0; stripe < 8; ++stripe) // mown turf
        f.fill(0, 40 + stripe * 9, kWidth, 49 + stripe * 9, stripe % 2 ? Rgb{70, 140, 50} : Rgb{82, 156, 58});
    f.fill(0, 44, kWidth, 46, {250, 250, 250}); // rail
    static const Rgb silks[] = {{200, 30, 40}, {30, 80, 200}, {240, 200, 20}, {20, 150, 90}, {140, 40, 160}};
    const bool walking = name == "paddock";
    for (int i = 0; i < 5; ++i) {
        const double speed = walking ? 0.25 : 1.0 + 0.08 * i;
        double x = std::fmod((t * speed + i * 0.19) * (kWidth + 60), kWidth + 60) - 30;
        const double y = 62 + i * 8;
        horse(f, x, y, t * 2 * M_PI * (walking ? 3 : 9) + i, silks[i], 0.9);
    }
    return f.bytes();
}

void u32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s.push_back(char((v >> (8 * i)) & 0xff));
}
void u16(std::string& s, std::uint16_t v) {
    s.push_back(char(v & 0xff));
    s.push_back(char(v >> 8));
}
std::string chunk(const char* id, const std::string& body) {
    std::string s(id, 4);
    u32(s, std::uint32_t(body.size()));
    s += body;
    if (body.size() % 2) s.push_back('\0');
    return s;
}
std::string list(const char* type, const std::string& body) {
    return chunk("LIST", std::string(type, 4) + body);
}

std::string makeAvi(const std::string& name) {
    const std::uint32_t frameBytes = kWidth * kHeight * 3;
    std::string avih;
    u32(avih, 1000000 / kFps);
    u32(avih, frameBytes * kFps);
    u32(avih, 0);
    u32(avih, 0x10); // has index
    u32(avih, kFrames);
    u32(avih, 0);
    u32(avih, 1);
    u32(avih, frameBytes);
    u32(avih, kWidth);
    u32(avih, kHeight);
    for (int i = 0; i < 4; ++i)
        u32(avih, 0);

    std::string strh("vidsDIB ", 8);
    u32(strh, 0);
    u16(strh, 0);
    u16(strh, 0);
    u32(strh, 0);
    u32(strh, 1);
    u32(strh, kFps);
    u32(strh, 0);
    u32(strh, kFrames);
    u32(strh, frameBytes);
    u32(strh, 0xffffffff);
    u32(strh, 0);
    u16(strh, 0);
    u16(strh, 0);
    u16(strh, kWidth);
    u16(strh, kHeight);

    std::string strf;
    u32(strf, 40);
    u32(strf, kWidth);
    u32(strf, kHeight);
    u16(strf, 1);
    u16(strf, 24);
    u32(strf, 0); // BI_RGB
    u32(strf, frameBytes);
    for (int i = 0; i < 4; ++i)
        u32(strf, 0);

    const std::string hdrl =
        list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    std::string movi;
    std::string idx1;
    std::uint32_t offset = 4;
    for (int i = 0; i < kFrames; ++i) {
        const std::string frame = chunk("00db", frameOf(name, i));
        idx1 += "00db";
        u32(idx1, 0x10);
        u32(idx1, offset);
        u32(idx1, frameBytes);
        offset += std::uint32_t(frame.size());
        movi += frame;
    }
    const std::string body = std::string("AVI ", 4) + hdrl + list("movi", movi) + chunk("idx1", idx1);
    return chunk("RIFF", body);
}

} // namespace

const std::string& clip(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::string> made;
    static const std::string none;
    if (name != "preview" && name != "predictor" && name != "paddock" && name != "live") return none;
    std::lock_guard lock(mutex);
    auto it = made.find(name);
    if (it == made.end()) it = made.emplace(name, makeAvi(name)).first;
    return it->second;
}

} // namespace sandbox
