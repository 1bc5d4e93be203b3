// Pictures as decoded for views: every one carries an alpha channel, with the pixels it was sent.
#include "core/Pictures.h"
#include "support/Png.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

namespace hn {
namespace {

// A photo, an opaque drawing and a drawing with a transparent corner, and the same as the decoders
// give them in one byte a pixel: grey, and from a palette with and without a transparent entry.
std::vector<std::pair<const char*, QByteArray>> bodies() {
    QImage opaque(40, 30, QImage::Format_RGB32);
    opaque.fill(QColor(71, 117, 15));
    QImage cornered(40, 30, QImage::Format_ARGB32);
    cornered.fill(QColor(200, 30, 30));
    cornered.setPixelColor(0, 0, Qt::transparent);
    QImage grey(40, 30, QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y)
        std::fill_n(grey.scanLine(y), grey.width(), uchar(y * 8));
    QImage paletted(40, 30, QImage::Format_Indexed8);
    paletted.setColorTable({qRgb(71, 117, 15), qRgb(255, 255, 255)});
    paletted.fill(0);
    paletted.setPixel(5, 5, 1);
    QImage palettedClear = paletted;
    palettedClear.setColorTable({qRgb(71, 117, 15), qRgba(0, 0, 0, 0)});
    using testing::encoded;
    return {{"jpeg", encoded(opaque, "JPG")},
            {"opaque png", encoded(opaque, "PNG")},
            {"png with alpha", encoded(cornered, "PNG")},
            {"grey jpeg", encoded(grey, "JPG")},
            {"grey png", encoded(grey, "PNG")},
            {"paletted png", encoded(paletted, "PNG")},
            {"paletted png with a clear entry", encoded(palettedClear, "PNG")}};
}

TEST(Pictures, EveryDecodedPictureHasAnAlphaChannelAndTheSentPixels) {
    for (const auto& [name, body] : bodies()) {
        const QImage plain = QImage::fromData(body).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(plain.isNull()) << name;
        for (const QImage& decoded : {Pictures::Decode(body), Pictures::DecodeToCover(body, QSize())}) {
            EXPECT_TRUE(decoded.hasAlphaChannel()) << name;
            EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), plain) << name;
        }
    }
}

TEST(Pictures, APictureDecodedSmallerStillHasAnAlphaChannel) {
    const QImage small = Pictures::DecodeToCover(bodies().front().second, QSize(10, 10));
    EXPECT_EQ(small.size(), QSize(13, 10));
    EXPECT_TRUE(small.hasAlphaChannel());
}

} // namespace
} // namespace hn
