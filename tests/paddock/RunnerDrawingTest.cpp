// The paddock's runner drawn without GL: the horse stands in the picture in its own silks.
#include "paddock/RunnerDrawing.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Pixels of the picture where one channel leads the other two by far: the silks' own colour, which
// neither the sky, the grass nor the white rail has.
int pixelsLedBy(const QImage& image, int channel) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            const int v[3] = {qRed(c), qGreen(c), qBlue(c)};
            count += v[channel] > 60 && v[channel] > 2 * v[(channel + 1) % 3] &&
                     v[channel] > 2 * v[(channel + 2) % 3];
        }
    return count;
}

TEST(RunnerDrawing, DrawsTheRunnerInItsSilksOverThePaddock) {
    // The saddle cloth's number needs fonts.
    static int argc = 1;
    static char name[] = "drawing";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    const QVariantMap red{{"number", "7"}, {"colour", "Bay"}, {"body_colour", "C8102E"}};
    QVariantMap blue = red;
    blue["body_colour"] = "1F4E9A";
    const QSize size(358, 222);
    const QImage inRed = hn::DrawPaddockRunner(red, size);
    const QImage inBlue = hn::DrawPaddockRunner(blue, size);
    ASSERT_EQ(inRed.size(), size);
    // The silks show, each runner's own, and a good part of the picture is horse and rider.
    EXPECT_GT(pixelsLedBy(inRed, 0), 200);
    EXPECT_EQ(pixelsLedBy(inBlue, 0), 0);
    EXPECT_GT(pixelsLedBy(inBlue, 2), 200);
    int horse = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            horse += inRed.pixel(x, y) != inBlue.pixel(x, y) || qGray(inRed.pixel(x, y)) < 90;
    EXPECT_GT(horse, size.width() * size.height() / 20);
    EXPECT_TRUE(hn::DrawPaddockRunner(red, {}).isNull());
}

} // namespace
