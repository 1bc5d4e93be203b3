#pragma once
// Fits one screen element to the measured UI extents: scales it to the measured width, pins it to
// the top or bottom edge, places chosen children on edges and corners, and sizes scroll lists to
// fill the space below a top bar or header. Top bars publish where they end for other elements.
#include <QSizeF>
#include <QVector3D>
#include <optional>
#include <vector>

namespace hn {

struct ScreenExtents;

// World-space edges of one orientation's UI camera.
struct CameraArea {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    static CameraArea Portrait(const ScreenExtents& e);
    static CameraArea Landscape(const ScreenExtents& e);
};

// A child of an anchored element, as the scene lays it out.
struct AnchorChild {
    // 0 fill with its scroll list, 2 footer button, 3 bottom-left, 6 bottom-right, 8 header button,
    // 12 top-right; any other value leaves the child alone.
    int anchor = 1;
    float dX = 0, dY = 0;
    QVector3D localPosition;
    // The sprite height of the child's button, when it carries one.
    std::optional<float> buttonHeight;
    // The viewable area of the child's scroll list (width, height), when it carries one.
    std::optional<QSizeF> scrollArea;
};

// An element and its settings. The fitting changes scale, position and children in place.
struct AnchoredElement {
    bool IsPortrait = false;
    bool IsTop = false;
    bool IsBottom = false;
    bool IsTopMenu = false;
    bool IsZelkoTopMenu = false;
    bool HasChildren = false;
    bool IsUsingTopMenu = false;
    bool IsUsingZelkoTopMenu = false;
    bool IsUsingBottomSection = false;
    bool IgnoreThisInIphoneX = false;

    QVector3D localScale{1, 1, 1};
    QVector3D worldPosition;
    // The sprite height of the element's own button (a top bar's), when it has one.
    std::optional<float> ownButtonHeight;
    std::vector<AnchorChild> children;
};

class AnchoringEzElemant {
  public:
    static constexpr float PORTRAIT_CAM_AREA_WIDTH = 1781.109f;
    static constexpr float PORTRAIT_CAM_AREA_HEIGHT = 3168.f;
    static constexpr float LANDSCAPE_CAM_AREA_WIDTH = 2372.741f;
    static constexpr float LANDSCAPE_CAM_AREA_HEIGHT = 1334.f;

    // Fits the element once, against the shared extents, whose top-bar end positions it reads and
    // writes. `tallScreen` is the notched-phone aspect.
    void Fit(AnchoredElement& element, ScreenExtents& shared, bool tallScreen);

    float m_XWidth = 0;
    float m_YHeight = 0;
    float m_RaceTopEndWorldPosY = 0;
    float m_BottomSectionEndY = 0;
};

} // namespace hn
