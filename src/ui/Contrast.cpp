#include "ui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace hoofnote::ui {

namespace {

// The theme's primary text colour, which dark text on a pale ground prefers to black.
const QColor kDarkText(0x33, 0x33, 0x33);

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Rounded to eight bits a channel, as a text item keeps its colour, so that the contrast measured here
// is the one drawn.
QColor mix(const QColor& from, const QColor& to, double t) {
    return QColor(QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                                   float(from.greenF() + (to.greenF() - from.greenF()) * t),
                                   float(from.blueF() + (to.blueF() - from.blueF()) * t))
                      .rgb());
}

// CIE L*a*b* under the sRGB white point, for the distance between two colours as the eye sees it.
struct Lab {
    double l, a, b;
};
Lab labOf(const QColor& colour) {
    const QColor c = colour.toRgb();
    const double r = linear(c.redF()), g = linear(c.greenF()), b = linear(c.blueF());
    const double xyz[3] = {(0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047,
                           0.2126 * r + 0.7152 * g + 0.0722 * b,
                           (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883};
    double f[3];
    for (int i = 0; i < 3; ++i)
        f[i] = xyz[i] > 216.0 / 24389 ? std::cbrt(xyz[i]) : (24389.0 / 27 * xyz[i] + 16) / 116;
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

} // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor c = colour.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    // By value: std::minmax over temporaries would hand back references to them.
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextOn(const QColor& background) {
    const QColor white(Qt::white);
    const double onWhite = ContrastRatio(white, background);
    const double onDark = ContrastRatio(kDarkText, background);
    if (std::max(onWhite, onDark) >= kTextContrast) return onWhite >= onDark ? white : kDarkText;
    // Between the two, only black still reads (white and black together always reach 4.5:1).
    return onWhite >= ContrastRatio(QColor(Qt::black), background) ? white : QColor(Qt::black);
}

QColor ReadableTint(const QColor& colour, const QColor& background) {
    const QColor solid = QColor(colour.rgb());
    if (ContrastRatio(solid, background) >= kTextContrast) return solid;
    const QColor target = TextOn(background);
    // Twenty steps are finer than the eye can tell apart at text size.
    for (int step = 1; step < 20; ++step) {
        const QColor moved = mix(solid, target, step / 20.0);
        if (ContrastRatio(moved, background) >= kTextContrast) return moved;
    }
    return target;
}

QColor OutlineFor(const QColor& fill, const QColor& background) {
    if (ContrastRatio(fill, background) >= kShapeContrast) return QColor(Qt::transparent);
    return TextOn(background);
}

bool Alike(const QColor& a, const QColor& b) {
    const Lab p = labOf(a), q = labOf(b);
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b) < 10.0;
}

QColor PartingFor(const QColor& fill, const QColor& neighbour, const QColor& background) {
    if (!neighbour.isValid() || neighbour.alpha() == 0 || !Alike(fill, neighbour))
        return QColor(Qt::transparent);
    const QColor outline = OutlineFor(fill, background);
    return outline.alpha() > 0 ? outline : QColor(background.rgb());
}

} // namespace hoofnote::ui
