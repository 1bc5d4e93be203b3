/*
 * Converts window pixels to world-space camera edges, then world-space fitting results back to
 * pixels and design points. Measure has to run first, since Frame reads the extents it fills.
 * Frame builds a temporary top bar with one list, lets the anchoring code fit it, and reads the
 * layout back from the element and the shared extents.
 */
#include "core/ScreenFit.h"

#include "core/ScreenAnchoring.h"
#include "core/ScreenRows.h"
#include "core/shared/ScreenExtents.h"

#include <algorithm>

namespace hn {

bool ThisPlatform::IsIphoneX(int widthPx, int heightPx) {
    const float longSide = float(std::max(widthPx, heightPx));
    const float shortSide = float(std::min(widthPx, heightPx));
    // Sorting the sides gives both orientations the same answer: 2436 by 1125 is about 2.17 either
    // way. A side of zero or less ends here, before the division.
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

void ScreenFit::Measure(ScreenExtents& d, int widthPx, int heightPx, bool landscape, bool notched) {
    const float aspect = heightPx > 0 ? float(widthPx) / float(heightPx) : 1.f;
    const Camera L{kLandscapeHalfHeight, aspect};
    const Camera P{kPortraitHalfHeight, aspect};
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
        // The width the portrait camera would show with the window turned upright. At 2000 by
        // 1000, h is 3168 and w is 6336, so W is 1584. It is taken before the notch lowers the top
        // edge, so it rests on the full height.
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
        // The portrait height here already excludes the notch band, so a notched window gives a
        // larger ratio and a narrower landscape area. At 1000 by 2000 without a notch, a is 0.5
        // and W is 2668; with one, W is about 2521.
        const float a = (d.I5CamPortNewMaxX - d.I5CamPortNewMinX) / (d.I5CamPortNewMaxY - d.I5CamPortNewMinY);
        const float W = hl / a;
        d.I5CamLandNewMinX = -0.5f * W;
        d.I5CamLandNewMaxX = 0.5f * W;
    }
}

FrameFit ScreenFit::Frame(ScreenExtents& extents, bool landscape, double widthPx, double heightPx,
                          double barPoints, bool notched) {
    FrameFit fit;
    if (widthPx <= 0 || heightPx <= 0) return fit;
    const float designPoints = landscape ? kLandscapeDesignPoints : kPortraitDesignPoints;
    const float designWorld = landscape ? AnchoringEzElemant::LANDSCAPE_CAM_AREA_WIDTH
                                        : AnchoringEzElemant::PORTRAIT_CAM_AREA_WIDTH;
    const float halfHeight = landscape ? kLandscapeHalfHeight : kPortraitHalfHeight;
    const float worldPerPoint = designWorld / designPoints;

    // The frame is a top bar pinned to the top with one list filling the space below it.
    AnchoredElement frame;
    frame.IsPortrait = !landscape;
    frame.IsTop = frame.IsTopMenu = frame.HasChildren = frame.IsUsingTopMenu = true;
    frame.ownButtonHeight = float(barPoints) * worldPerPoint;
    // The height of 0 is a placeholder that Fit replaces; the area must be present, or Fit skips
    // the list.
    frame.children.push_back({0, 0, 0, {}, {}, QSizeF(designWorld, 0)});
    AnchoringEzElemant anchoring;
    anchoring.Fit(frame, extents, notched);

    const double pxPerWorld = heightPx / (2.0 * halfHeight);
    const double s = frame.localScale.y();
    const double pointWorld = double(anchoring.m_XWidth) * worldPerPoint;
    // Unmeasured extents of zero width end here with the default fit, before anything is divided
    // by pointWorld.
    if (pointWorld <= 0) return fit;
    // World units cancel out: an upright window 780 pixels wide without a notch gives 2 pixels per
    // design point.
    fit.scale = pointWorld * pxPerWorld;
    const double topWorld = frame.worldPosition.y() + *frame.ownButtonHeight * 0.5 * s;
    const double barEndWorld = extents.TopMenuEndPositionY[landscape ? 1 : 0];
    // Fit stored the height in the element's local units, so s brings it back to world units.
    const double listWorld = frame.children.front().scrollArea->height() * s;
    fit.width = designPoints;
    fit.barEnd = (topWorld - barEndWorld) / pointWorld;
    fit.listHeight = listWorld / pointWorld;
    fit.height = fit.barEnd + fit.listHeight;
    // Zero when the bar reaches the camera's top; an upright notched window 2000 pixels high
    // leaves about 110 pixels free.
    fit.top = (halfHeight - topWorld) * pxPerWorld;
    // The frame keeps its place in the middle of the camera.
    fit.left = widthPx / 2 - fit.width * fit.scale / 2;

    Fit2Scr4LandShortList shortList;
    shortList.IsLandscape = landscape;
    shortList.ShouldSetSize = true;
    std::optional<QSizeF> area = QSizeF(0, 0);
    shortList.Fit(extents, area);
    fit.shortListWidth = area->width() / pointWorld;
    return fit;
}

} // namespace hn
