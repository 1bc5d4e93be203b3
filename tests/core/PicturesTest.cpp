// Pictures as decoded for views: every one carries an alpha channel, with the pixels it was sent.
#include "core/Pictures.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace hn {
namespace {

QByteArray encode(const QImage& image, const char* format) {
    QByteArray body;
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return body;
}

// A photo, an opaque drawing and a drawing with a transparent corner.
std::vector<std::pair<const char*, QByteArray>> bodies() {
    QImage opaque(40, 30, QImage::Format_RGB32);
    opaque.fill(QColor(71, 117, 15));
    QImage cornered(40, 30, QImage::Format_ARGB32);
    cornered.fill(QColor(200, 30, 30));
    cornered.setPixelColor(0, 0, Qt::transparent);
    return {{"jpeg", encode(opaque, "JPG")},
            {"opaque png", encode(opaque, "PNG")},
            {"png with alpha", encode(cornered, "PNG")}};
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
