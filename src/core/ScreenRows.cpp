/*
 * Computes horizontal positions and widths for lists and rows of labels and buttons, handing back
 * plain numbers for the caller to apply.
 */
#include "core/ScreenRows.h"

#include "core/shared/ScreenExtents.h"

namespace hn {

void Fit2Scr4LandShortList::Fit(const ScreenExtents& e, std::optional<QSizeF>& scrollArea) {
    // Only the phone extents are measured; the tablet ones stay at 0.
    if (IsPhone) {
        m_NewCamMinX = IsLandscape ? e.I5CamLandNewMinX : e.I5CamPortNewMinX;
        m_NewCamMaxX = IsLandscape ? e.I5CamLandNewMaxX : e.I5CamPortNewMaxX;
    } else {
        m_NewCamMinX = IsLandscape ? e.IPADCamLandNewMinX : e.IPADCamPortNewMinX;
        m_NewCamMaxX = IsLandscape ? e.IPADCamLandNewMaxX : e.IPADCamPortNewMaxX;
    }
    m_NewScreenWidth = m_NewCamMaxX - m_NewCamMinX;
    // The height is kept, and an absent scroll area stays absent.
    if (ShouldSetSize && scrollArea)
        scrollArea = QSizeF(m_NewScreenWidth + AdditionalDistance, scrollArea->height());
}

namespace FitToScreenRes {

// Returns one x per width. The first object takes x0, which never enters the running sum: widths
// 100, 60 and 40 with x0 5 give 5, -80 and -30.
std::vector<float> FactorRow(const std::vector<float>& widths, float x0) {
    std::vector<float> x;
    float a = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const float w = widths[i];
        if (i == 0) {
            a -= w * 0.5f;
            x.push_back(x0);
        } else if (i == 1) {
            a -= w * 0.5f;
            x.push_back(a);
            a += w * 0.5f;
        } else {
            a += w * 0.5f;
            x.push_back(a);
        }
    }
    return x;
}

QVector3D Indent(const QVector3D& refer, float referWidth, float gap) {
    return {refer.x() - referWidth - gap, refer.y() + 3, refer.z()};
}

// Each x is the previous x plus the previous width and the gap at the object's own index, so
// gaps[0] is never read and a missing gap counts as 0. From x 10 and width 50, a gap of 5 puts the
// next object at 65.
std::vector<float> ResultRow(const std::vector<RowObject>& objects, const std::vector<float>& gaps) {
    std::vector<float> x;
    if (objects.empty()) return x;
    float a = objects[0].x;
    float w = objects[0].width.value_or(0);
    x.push_back(a);
    for (std::size_t i = 1; i < objects.size(); ++i) {
        a = a + w + (i < gaps.size() ? gaps[i] : 0);
        x.push_back(a);
        // An object with neither label nor button lends the width of the one before it.
        if (objects[i].width) w = *objects[i].width;
    }
    return x;
}

InsightLinks Insights(float rowX, float text0X, const std::vector<float>& textWidths,
                      const std::vector<float>& buttonWidths) {
    InsightLinks links;
    // The sum starts from rowX, not text0X: with rowX 0, text0X 10 and widths 100 and 80, the
    // texts stand at 10 and 140.
    float a = rowX;
    for (std::size_t i = 0; i < textWidths.size(); ++i) {
        if (i == 0) {
            links.textX.push_back(text0X);
        } else {
            a = a + textWidths[i - 1] + 40;
            links.textX.push_back(a);
        }
    }
    // Stops at the shorter list, so a text without a button width gets no button entry. A text of
    // 100 and a button of 20 give x 50 and width 135.
    for (std::size_t i = 0; i < textWidths.size() && i < buttonWidths.size(); ++i) {
        links.buttonX.push_back(textWidths[i] * 0.5f);
        links.buttonWidth.push_back(textWidths[i] + buttonWidths[i] + 15);
    }
    return links;
}

} // namespace FitToScreenRes

} // namespace hn
