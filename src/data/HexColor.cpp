/*
 * Turns feed colour text into an opaque colour, with a fixed fallback colour for unusable input.
 */
#include "data/HexColor.h"

#include <cctype>

namespace hn {

QColor HexToColor(const Text& hex) {
    const QColor white(255, 255, 255);
    if (!hex) return white;
    QString digits = *hex;
    digits.remove(QLatin1Char('#'));
    // This runs before the length check, so "12g" gives white but "1234" gives black.
    for (QChar c : digits)
        if (c.unicode() > 0x7f || !std::isxdigit(c.unicode())) return white;
    // "1af" becomes "11aaff", which is 17, 170, 255.
    if (digits.size() == 3)
        digits = QString(digits[0]) + digits[0] + digits[1] + digits[1] + digits[2] + digits[2];
    if (digits.size() != 6) return QColor(0, 0, 0);
    return QColor(digits.left(2).toInt(nullptr, 16), digits.mid(2, 2).toInt(nullptr, 16),
                  digits.mid(4, 2).toInt(nullptr, 16));
}

} // namespace hn
