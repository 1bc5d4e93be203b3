#pragma once
// Pictures drawn by the sandbox itself: silks strips, splashes, promotions and stills, as PNG.

#include "World.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

class Canvas {
  public:
    Canvas(int w, int h, std::uint32_t rgba = 0x00000000);
    int width() const { return m_w; }
    int height() const { return m_h; }
    void set(int x, int y, std::uint32_t rgba);
    std::uint32_t get(int x, int y) const;
    void fill(int x0, int y0, int x1, int y1, std::uint32_t rgba);
    void ellipse(int cx, int cy, int rx, int ry, std::uint32_t rgba);
    void gradient(std::uint32_t top, std::uint32_t bottom);
    // Blocky capital letters and digits, 5x7 cells scaled by `scale`.
    void text(int x, int y, const std::string& s, int scale, std::uint32_t rgba);
    std::string png() const;

  private:
    int m_w, m_h;
    std::vector<std::uint32_t> m_px;
};

std::uint32_t rgbaFromHex(const std::string& hex, std::uint32_t fallback = 0xFFFFFFFF);

// One silk per runner side by side, each 100 pixels wide, in saddle-cloth order.
std::string silksStrip(const Race& race);
void drawSilk(Canvas& c, int x0, int y0, int size, const Silks& s);
// A promotion's banner ("1", "2", "3"), drawn at build time; empty for any other name.
std::string promotionBanner(const std::string& name);
// The weather a picture is shown under.
enum class Sky { Any, Clear, Evening, Overcast, Rain };
// Any other picture (splashes, the card key, verdicts, the panels' placeholders): a racecourse drawn
// under a sky chosen by the seed.
std::string namedPicture(int w, int h, std::uint64_t seed);

} // namespace sandbox
