#include "core/ScreenFit.h"

#include "core/SingletonDataClass.h"

#include <algorithm>

namespace hn {

bool ThisPlatform::IsIphoneX(int widthPx, int heightPx) {
    const float longSide = float(std::max(widthPx, heightPx));
    const float shortSide = float(std::min(widthPx, heightPx));
    if (shortSide <= 0) return false;
    const float ratio = longSide / shortSide;
    return ratio > 2.1f && ratio < 2.2f;
}

namespace {
// The world point of an orthographic camera of the given half-height for a viewport point.
struct Camera {
    float halfHeight;
    float aspect;
    float x(float vx) const { return (vx - 0.5f) * 2.f * halfHeight * aspect; }
    float y(float vy) const { return (vy - 0.5f) * 2.f * halfHeight; }
};
} // namespace

void ScreenFit::Measure(SingletonDataClass& d, int widthPx, int heightPx, bool landscape) {
    const float aspect = heightPx > 0 ? float(widthPx) / float(heightPx) : 1.f;
    const Camera L{kLandscapeHalfHeight, aspect};
    const Camera P{kPortraitHalfHeight, aspect};
    const bool notched = ThisPlatform::IsIphoneX(widthPx, heightPx);
    if (landscape) {
        d.I5CamLandNewMinX = notched ? L.x(0.00410509f) : L.x(0);
        d.I5CamLandNewMaxX = notched ? L.x(0.9441708f) : L.x(1);
        d.I5CamLandNewMinY = L.y(0);
        d.I5CamLandNewMaxY = L.y(1);
        d.I5CamPortNewMinX = P.x(0);
        d.I5CamPortNewMaxX = P.x(1);
        d.I5CamPortNewMinY = P.y(0);
        d.I5CamPortNewMaxY = P.y(1);
        const float h = d.I5CamPortNewMaxY - d.I5CamPortNewMinY;
        const float w = d.I5CamPortNewMaxX - d.I5CamPortNewMinX;
        const float W = h / (w / h);
        d.I5CamPortNewMinX = -0.5f * W;
        d.I5CamPortNewMaxX = 0.5f * W;
        if (notched) {
            d.I5CamPortNewMinY = P.y(0);
            d.I5CamPortNewMaxY = P.y(0.94499177f);
        }
    } else {
        d.I5CamPortNewMinX = P.x(0);
        d.I5CamPortNewMaxX = P.x(1);
        d.I5CamPortNewMinY = P.y(0);
        d.I5CamPortNewMaxY = notched ? P.y(0.94499177f) : P.y(1);
        d.I5CamLandNewMinX = L.x(0);
        d.I5CamLandNewMaxX = L.x(1);
        d.I5CamLandNewMinY = L.y(0);
        d.I5CamLandNewMaxY = L.y(1);
        const float hl = d.I5CamLandNewMaxY - d.I5CamLandNewMinY;
        const float a = (d.I5CamPortNewMaxX - d.I5CamPortNewMinX) / (d.I5CamPortNewMaxY - d.I5CamPortNewMinY);
        const float W = hl / a;
        d.I5CamLandNewMinX = -0.5f * W;
        d.I5CamLandNewMaxX = 0.5f * W;
    }
}

double ScreenFit::Factor(double widthPx, double heightPx, bool landscape) {
    if (widthPx <= 0 || heightPx <= 0) return 1;
    // The designs are drawn for 16:9; the design height in points follows from that.
    const double designWidth = landscape ? kLandscapeDesignPoints : kPortraitDesignPoints;
    const double designHeight = landscape ? designWidth * 9.0 / 16.0 : designWidth * 16.0 / 9.0;
    return std::min(widthPx / designWidth, heightPx / designHeight);
}

QSizeF ScreenFit::LayoutSize(double widthPx, double heightPx, bool landscape) {
    const double f = Factor(widthPx, heightPx, landscape);
    return {widthPx / f, heightPx / f};
}

} // namespace hn
