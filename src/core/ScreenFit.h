#pragma once
// The measurement of the window into the UI extents, and the fitting of the screens drawn for a
// 390-point-wide portrait and a 693-point-wide landscape screen to it.
#include <QSizeF>

namespace hn {

class SingletonDataClass;

namespace ThisPlatform {
// The tall aspect of a notched phone: long side over short side strictly between 2.1 and 2.2.
bool IsIphoneX(int widthPx, int heightPx);
} // namespace ThisPlatform

struct ScreenFit {
    // World units of the UI cameras: half-heights of the orthographic views.
    static constexpr float kLandscapeHalfHeight = 667.f;
    static constexpr float kPortraitHalfHeight = 1584.f;
    // Design widths of the two layouts, in world units and in points.
    static constexpr float kPortraitDesignWorld = 1781.109f;
    static constexpr float kLandscapeDesignWorld = 2372.741f;
    static constexpr float kPortraitDesignPoints = 390.f;
    static constexpr float kLandscapeDesignPoints = 693.f;

    // Measures a window of the given pixels, held as `landscape` says, into the shared extents.
    static void Measure(SingletonDataClass& data, int widthPx, int heightPx, bool landscape);
    // Pixels per design point for a window: the layout is as wide as its design, unless the window
    // is too short for the design's height, when it is fitted by height and grows wider instead.
    static double Factor(double widthPx, double heightPx, bool landscape);
    // The logical size a layout is laid out in after fitting.
    static QSizeF LayoutSize(double widthPx, double heightPx, bool landscape);
};

} // namespace hn
