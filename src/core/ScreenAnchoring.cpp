/*
 * Turns one orientation's measured camera edges into an element's scale, position and child
 * layout. The scale comes first because pinned heights and local child positions depend on it. A
 * top bar then publishes its lower edge in the shared extents, and children are placed last, so a
 * list can read that edge. A bar has to be fitted before the other elements that fill the space
 * below it.
 */
#include "core/ScreenAnchoring.h"

#include "core/shared/ScreenExtents.h"

namespace hn {

CameraArea CameraArea::Portrait(const ScreenExtents& e) {
    return {e.I5CamPortNewMinX, e.I5CamPortNewMaxX, e.I5CamPortNewMinY, e.I5CamPortNewMaxY};
}

CameraArea CameraArea::Landscape(const ScreenExtents& e) {
    return {e.I5CamLandNewMinX, e.I5CamLandNewMaxX, e.I5CamLandNewMinY, e.I5CamLandNewMaxY};
}

void AnchoringEzElemant::Fit(AnchoredElement& el, ScreenExtents& shared, bool tallScreen) {
    // Elements drawn for the tall phone keep their own layout there.
    if (tallScreen && el.IgnoreThisInIphoneX) return;
    const CameraArea area = el.IsPortrait ? CameraArea::Portrait(shared) : CameraArea::Landscape(shared);
    const float designWidth = el.IsPortrait ? PORTRAIT_CAM_AREA_WIDTH : LANDSCAPE_CAM_AREA_WIDTH;
    const std::size_t slot = el.IsPortrait ? 0 : 1;

    const float k = (area.maxX - area.minX) / designWidth;
    m_XWidth = k;
    m_YHeight = k - 1;
    // The width ratio goes to x outright but reaches y as an added k - 1: a y scale of 1 ends at
    // k, and fitting the same element again would add it once more.
    el.localScale = QVector3D(k, el.localScale.y() + m_YHeight, el.localScale.z());
    const float s = el.localScale.y();

    std::optional<float> button;
    // Without one of the two top-menu flags this stays empty, and neither edge pins the element.
    if (el.IsTopMenu) button = el.ownButtonHeight;
    if (el.IsZelkoTopMenu) button = el.ownButtonHeight;
    if (el.IsTop && button) {
        const float h = *button;
        el.worldPosition.setY(area.maxY - h * 0.5f * s);
        if (el.IsTopMenu) shared.TopMenuEndPositionY[slot] = area.maxY - h * s;
        if (el.IsZelkoTopMenu) shared.ZelkoTopMenuEndPositionY[slot] = area.maxY - h * s;
    }
    if (el.IsBottom && button) el.worldPosition.setY(area.minY + *button * 0.5f * s);
    if (!el.HasChildren) return;

    // Takes world edges and divides by s for local values: with upper 1000, lower -1584 and s 2,
    // the span of 2584 gives a height of 1292 and a centre at y -146.
    const auto fill = [&](AnchorChild& child, float upper, float lower) {
        const float span = upper - lower;
        child.scrollArea = QSizeF(child.scrollArea->width(), span / s);
        child.localPosition.setY((upper + span * -0.5f) / s);
    };
    // Children run in list order: a footer (2) or header (8) leaves its edge in a member for a
    // later list (0). A list placed ahead of them fills to whatever value that member held before.
    for (AnchorChild& child : el.children) {
        switch (child.anchor) {
        case 0:
            if (!child.scrollArea) break;
            if (el.IsUsingTopMenu) fill(child, shared.TopMenuEndPositionY[slot], area.minY);
            if (el.IsUsingZelkoTopMenu && !el.IsUsingBottomSection)
                fill(child, shared.ZelkoTopMenuEndPositionY[slot], area.minY);
            if (el.IsUsingZelkoTopMenu && el.IsUsingBottomSection)
                fill(child, shared.ZelkoTopMenuEndPositionY[slot], m_BottomSectionEndY);
            if (!el.IsUsingTopMenu && !el.IsUsingZelkoTopMenu) fill(child, m_RaceTopEndWorldPosY, area.minY);
            break;
        case 2:
            if (!child.buttonHeight) break;
            child.localPosition.setY((area.minY + child.dY + *child.buttonHeight * 0.5f * s) / s);
            m_BottomSectionEndY = area.minY + child.dY + *child.buttonHeight * s;
            break;
        case 3:
            child.localPosition.setX((area.minX + child.dX) / s);
            child.localPosition.setY((area.minY + child.dY) / s);
            break;
        case 6:
            child.localPosition.setX((area.maxX - child.dX) / s);
            child.localPosition.setY((area.minY + child.dY) / s);
            break;
        case 8:
            if (!child.buttonHeight) break;
            child.localPosition.setY((area.maxY - child.dY - *child.buttonHeight * 0.5f * s) / s);
            m_RaceTopEndWorldPosY = area.maxY - child.dY - *child.buttonHeight * s;
            break;
        case 12:
            child.localPosition.setX((area.maxX - child.dX) / s);
            child.localPosition.setY((area.maxY - child.dY) / s);
            break;
        default:
            break;
        }
    }
}

} // namespace hn
