/*
 * Checks the triangles BuildImageGeometry writes for sliced, filled and aspect-preserving images.
 * A test puts a sprite of known texel size on an Image, builds into a vector and judges the result
 * by vertex count, covered area and extreme positions, so the order of the quads does not matter.
 * The sliced tests share one bar sprite, whose borders exactly use up a height of 40.
 */
#include <gtest/gtest.h>

#include "engine/ui/ImageGeometry.h"

using namespace engine;

namespace {

// Sums half the absolute cross product per triangle, so winding plays no part. Overlapping
// triangles count twice.
float Area(const std::vector<UiVertex>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec2 a = triangles[i].position, b = triangles[i + 1].position,
                        c = triangles[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// A 100 × 40 texel sprite with 20-texel borders, like a rounded bar.
SpritePtr BarSprite() {
    auto sprite = Sprite::Whole(std::make_shared<Texture>(100, 40));
    sprite->border = {20, 20, 20, 20};
    return sprite;
}

TEST(ImageGeometryExtras, SlicedKeepsItsBordersAndStretchesTheMiddle) {
    Image image;
    image.sprite = BarSprite();
    image.type = ImageType::Sliced;
    std::vector<UiVertex> out;
    BuildImageGeometry(image, {{0, 0}, {600, 40}}, out);
    ASSERT_EQ(out.size(), 6u * 6u) << "a bar as high as its borders has no middle row";
    EXPECT_FLOAT_EQ(Area(out), 600.0f * 40.0f);
    // The left cap keeps 20 units and maps onto the sprite's first 20 texels.
    float capRight = 600, capU = 1;
    // The smallest x right of 0 is the cap's inner edge. Position and u are taken from the same
    // vertex, so 20 of 100 texels must read as 0.2.
    for (const UiVertex& v : out)
        if (v.position.x > 0 && v.position.x < capRight) capRight = v.position.x, capU = v.uv.x;
    EXPECT_FLOAT_EQ(capRight, 20.0f);
    EXPECT_FLOAT_EQ(capU, 0.2f);

    out.clear();
    BuildImageGeometry(image, {{0, 0}, {200, 200}}, out);
    EXPECT_EQ(out.size(), 9u * 6u);
}

TEST(ImageGeometryExtras, SlicedBarsFillWithTheirRoundedEndsAndShrinkTheEndsWhenTooShort) {
    Image image;
    image.sprite = BarSprite();
    image.type = ImageType::Sliced;
    image.fillMethod = FillMethod::Horizontal;
    // A fill of 0.05 draws 600 * 0.05 = 30 units. Two caps of 20 would need 40, so both shrink to
    // 15.
    const struct {
        float fill;
        float width;  // drawn
        float cap;    // the left cap's width
    } cases[] = {{1.0f, 600, 20}, {0.5f, 300, 20}, {0.05f, 30, 15}, {0.0f, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        image.fillAmount = c.fill;
        std::vector<UiVertex> out;
        BuildImageGeometry(image, {{0, 0}, {600, 40}}, out);
        EXPECT_NEAR(Area(out), c.width * 40.0f, 1e-2f);
        // Nothing drawn leaves no cap to measure.
        if (out.empty()) continue;
        float capRight = 600;
        for (const UiVertex& v : out)
            if (v.position.x > 0) capRight = std::min(capRight, v.position.x);
        EXPECT_NEAR(capRight, c.cap, 1e-3f);
    }
}

TEST(ImageGeometryExtras, PreserveAspectCentresTheSpriteAtItsOwnShape) {
    Image image;
    image.sprite = Sprite::Whole(std::make_shared<Texture>(200, 100));  // 2:1
    image.preserveAspect = true;
    const struct {
        UiRect rect;
        UiRect drawn;
    } cases[] = {
        {{{0, 0}, {400, 400}}, {{0, 100}, {400, 200}}},  // too tall: bands above and below
        {{{0, 0}, {400, 100}}, {{100, 0}, {200, 100}}},  // too wide: bands at the sides
        {{{-50, -25}, {100, 50}}, {{-50, -25}, {100, 50}}},
    };
    for (const auto& c : cases) {
        std::vector<UiVertex> out;
        BuildImageGeometry(image, c.rect, out);
        ASSERT_EQ(out.size(), 6u);
        // The bounds start inside out, so the first vertex sets both.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const UiVertex& v : out) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
        EXPECT_EQ(lo, c.drawn.min);
        EXPECT_EQ(hi, c.drawn.Max());
    }
}

}  // namespace
