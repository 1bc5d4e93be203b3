#include "simulation/horse/RunnerGeometry.h"

#include <gtest/gtest.h>
#include <memory>

using namespace hn::sim;

// The live scene makes each track section's ground again as the camera moves on: a course picture is
// drawn once and shared while any texture shows it, and drawn again once none does.
TEST(AtlasTexture, TexturesOfOneCoursePictureShareItsDrawing) {
    auto first = std::make_unique<AtlasTexture>();
    auto second = std::make_unique<AtlasTexture>();
    first->setPicture(QStringLiteral("Grass"));
    second->setPicture(QStringLiteral("Grass"));
    ASSERT_FALSE(first->textureData().isEmpty());
    EXPECT_EQ(first->textureData().constData(), second->textureData().constData());
    EXPECT_EQ(first->size(), second->size());

    AtlasTexture turf;
    turf.setPicture(QStringLiteral("Turf"));
    EXPECT_NE(turf.textureData(), first->textureData());

    first.reset();
    second.reset();
    AtlasTexture again;
    again.setPicture(QStringLiteral("Grass"));
    EXPECT_EQ(again.size(), QSize(512, 512));
    EXPECT_EQ(again.textureData().size(), 512 * 512 * 4);
}
