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

} // namespace hoofnote::ui
