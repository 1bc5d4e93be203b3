#pragma once
// Keeps text and shapes legible over colours the feeds choose (silks, tips, trading lines, factors):
// the contrast of two colours as the web's accessibility guidelines measure it, and the text and
// outline colours that follow from it. Views keep a feed colour as a swatch and ask here what to
// write beside or over it.

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace hoofnote::ui {

// Text must read at 4.5:1 against its ground; a slice, swatch or line needs 3:1 to show its edge.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kShapeContrast = 3.0;

// Relative luminance of an sRGB colour, 0 for black to 1 for white; alpha is ignored.
double RelativeLuminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);
// Text over `background`: the app's dark text or white, whichever reads better, and black where
// neither reaches the text contrast.
QColor TextOn(const QColor& background);
// `colour` itself where it reads as text on `background`, otherwise moved toward TextOn(background)
// only as far as it takes to read, so that it keeps as much of its hue as it can.
QColor ReadableTint(const QColor& colour, const QColor& background);
// The outline a shape filled with `fill` needs on `background` to show its edge; transparent when
// the fill stands out by itself.
QColor OutlineFor(const QColor& fill, const QColor& background);
// Whether two fills look the same where they touch: the same colour or so near it (under 10 in the
// CIE L*a*b* distance) that no edge shows between them.
bool Alike(const QColor& a, const QColor& b);
// The line that parts two shapes of a chart where they meet (a slice and the one before it): none
// where their fills tell apart by themselves; otherwise a gap of the ground's colour, or the outline
// where the fills merge with the ground as well. Drawn kPartingWidth points wide.
QColor PartingFor(const QColor& fill, const QColor& neighbour, const QColor& background);
inline constexpr double kPartingWidth = 3.0;

class Contrast : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    explicit Contrast(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE double ratio(const QColor& a, const QColor& b) const { return ContrastRatio(a, b); }
    Q_INVOKABLE QColor textOn(const QColor& background) const { return TextOn(background); }
    Q_INVOKABLE QColor tint(const QColor& colour, const QColor& background) const {
        return ReadableTint(colour, background);
    }
    Q_INVOKABLE QColor outline(const QColor& fill, const QColor& background) const {
        return OutlineFor(fill, background);
    }
    Q_INVOKABLE QColor parting(const QColor& fill, const QColor& neighbour, const QColor& background) const {
        return PartingFor(fill, neighbour, background);
    }
    Q_PROPERTY(double partingWidth READ partingWidth CONSTANT)
    double partingWidth() const { return kPartingWidth; }
};

} // namespace hoofnote::ui
