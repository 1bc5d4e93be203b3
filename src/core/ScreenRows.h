#pragma once
// The rest of the screen fitting: a short landscape list widened to the measured width, and rows of
// labels, buttons and bars laid side by side by their real widths so that their gaps hold.
#include <QSizeF>
#include <QVector3D>
#include <optional>
#include <vector>

namespace hn {

struct ScreenExtents;

class Fit2Scr4LandShortList {
  public:
    bool IsPhone = true;
    bool IsLandscape = true;
    bool ShouldSetSize = false;
    float AdditionalDistance = 0;

    // Widens the list's viewable area (when there is a list and the element asks for it).
    void Fit(const ScreenExtents& extents, std::optional<QSizeF>& scrollArea);

    float m_NewCamMinX = 0, m_NewCamMaxX = 0, m_NewScreenWidth = 0;
};

namespace FitToScreenRes {

// A button followed by progress bars: the x of every entry (entry 0 stays where it is, at `x0`).
std::vector<float> FactorRow(const std::vector<float>& widths, float x0 = 0);

// A label placed to the left of a reference label whose text is `referWidth` wide.
QVector3D Indent(const QVector3D& referPosition, float referWidth, float gap);

// One object of the result row: the width it lends to the next one, when it has a label or a button.
struct RowObject {
    float x = 0;
    std::optional<float> width;
};
// The result row, left to right: the x of every object; object 0 stays at its own x.
std::vector<float> ResultRow(const std::vector<RowObject>& objects, const std::vector<float>& gaps);

// The result's insight links, laid from the result row's first object at `rowX`: their texts' x
// (text 0 stays at its own `text0X`), their buttons' x and the buttons' widened widths.
struct InsightLinks {
    std::vector<float> textX, buttonX, buttonWidth;
};
InsightLinks Insights(float rowX, float text0X, const std::vector<float>& textWidths,
                      const std::vector<float>& buttonWidths);

} // namespace FitToScreenRes

} // namespace hn
