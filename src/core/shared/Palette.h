/*
 * Gives opaque colours as red, green and blue values from 0 to 255. Members with equal values,
 * such as WhiteColor and NormalColor, are separate copies, so changing one leaves the other alone.
 */
#pragma once
// The fixed colour palette of the shared state.
#include <QColor>

namespace hn {

struct Palette {
    QColor RedColor{254, 32, 32};
    QColor GreenColor{102, 165, 24};
    QColor BlackColor{51, 51, 51};
    QColor LightGreyColor{128, 128, 128};
    QColor WhiteColor{255, 255, 255};
    QColor LightBlueColor{0, 152, 166};
    QColor LightRedColor{255, 0, 0};
    QColor NormalColor{255, 255, 255};
    QColor Grey230Color{230, 230, 230};
    QColor TabBtnUnSelectColor{51, 51, 51};
    QColor TabTxtUnSelectColor{100, 166, 0};
    QColor TabBtnSelectColor{26, 26, 26};
    QColor TabTxtSelectColor{120, 120, 120};
};

} // namespace hn
