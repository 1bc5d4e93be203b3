#pragma once
// The measurement of the window into the UI extents, and the fitting of the screens drawn for a
// 390-point-wide portrait and a 693-point-wide landscape screen to those extents.
#include <QSizeF>

namespace hn {

struct ScreenExtents;

namespace ThisPlatform {
// The tall aspect of a notched phone: long side over short side strictly between 2.1 and 2.2.
bool IsIphoneX(int widthPx, int heightPx);
} // namespace ThisPlatform

// Where the shared screen frame stands in the window, in design points scaled by `scale`.
struct FrameFit {
    // Window pixels per design point.
    double scale = 1;
    // The frame's top-left corner in window pixels: a notched phone keeps its top band free.
    double left = 0, top = 0;
    // The frame's size in design points; the list under the top bar takes the height left over.
    double width = 390, height = 844;
    // Where the top bar ends and how tall the list below it is, in design points.
    double barEnd = 0, listHeight = 0;
    // The width a short landscape list is widened to, in design points.
    double shortListWidth = 0;
};

struct ScreenFit {
    // World units of the UI cameras: half-heights of the orthographic views.
    static constexpr float kLandscapeHalfHeight = 667.f;
    static constexpr float kPortraitHalfHeight = 1584.f;
    static constexpr float kPortraitDesignPoints = 390.f;
    static constexpr float kLandscapeDesignPoints = 693.f;

    // Measures a window of the given pixels, held as `landscape` says, into the shared extents.
    // `notched`: the window reaches under a notch and status bar, whose bands are kept free.
    static void Measure(ScreenExtents& extents, int widthPx, int heightPx, bool landscape, bool notched);
    // Fits the frame of one orientation, with a top bar of `barPoints`, to the measured extents as
    // a window of the given pixels shows them. The bar publishes where it ends into the extents.
    static FrameFit Frame(ScreenExtents& extents, bool landscape, double widthPx, double heightPx,
                          double barPoints, bool notched);
};

} // namespace hn
