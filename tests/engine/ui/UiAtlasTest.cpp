// The canvas's sprites moved onto the UI atlas: each at the largest size an image shows it at, never
// larger than drawn, sliced ones whole, and one that cannot go on the atlas left with its own texture.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiAtlas.h"
#include "support/engine/UiTestScene.h"

namespace {

using engine::Color32;
using engine::Sprite;
using engine::SpritePtr;
using engine::Texture;

// One flat colour, so a texel from the middle still identifies the picture after it has been
// scaled and copied. The name appears in the log line about a sprite that does not fit.
SpritePtr Picture(int w, int h, Color32 colour, const char* name) {
    auto texture = std::make_shared<Texture>(w, h, colour);
    texture->name = name;
    return Sprite::Whole(texture);
}

struct UiAtlasTest : ::testing::Test {
    // The images all lie on the same spot. That does no harm, as only their sizes and sprites
    // matter to the packing.
    engine::Image& Show(const SpritePtr& sprite, glm::vec2 size) {
        engine::Image& image = scene.Element("image", {0, 0}, size).AddComponent<engine::Image>();
        image.sprite = sprite;
        return image;
    }
    quillory_test::UiTestScene scene;
    // Members are initialised in the order they are declared, so the scene has to stay above this
    // reference to its service.
    engine::UiAtlas& atlas = scene.ctx.Service<engine::UiAtlas>();
};

TEST_F(UiAtlasTest, EachSpriteGoesOnTheAtlasAtTheLargestSizeItIsShownAt) {
    // Shown at 50 x 20 and 40 x 16, the larger one counts: half the picture's 100 x 40.
    const SpritePtr shrunk = Picture(100, 40, {200, 10, 10, 255}, "shrunk");
    Show(shrunk, {50, 20});
    Show(shrunk, {40, 16});
    const SpritePtr twice = Picture(100, 40, {10, 200, 10, 255}, "twice");
    Show(twice, {50, 20});
    // The hidden image must count as well. If it were passed over, the sprite would be packed at
    // 50 x 20 and look blurred once this one is shown.
    Show(twice, {80, 32}).gameObject().SetActive(false);  // hidden now, shown later
    const SpritePtr small = Picture(30, 30, {10, 10, 200, 255}, "small");
    Show(small, {90, 90});
    const SpritePtr sliced = Picture(200, 100, {90, 90, 90, 255}, "sliced");
    sliced->border = {20, 20, 20, 20};
    engine::Image& slicedImage = Show(sliced, {60, 60});
    // The type is set after the image was made but before packing, which reads it to decide that
    // the sprite may not shrink to 60 x 60.
    slicedImage.type = engine::ImageType::Sliced;

    // Six images share four sprites, and the result counts sprites.
    EXPECT_EQ(engine::PackShownSprites(scene.canvas->gameObject(), atlas, scene.ctx.log), 4);
    struct Expected {
        const SpritePtr& sprite;
        glm::vec2 size;
        float pixelsPerUnit;
        Color32 colour;
    };
    // Pixels per unit shrink along with the picture, so its size in units stays the same: 100
    // texels at 100 per unit and 50 at 50 are both 1 unit.
    const Expected cases[] = {
        {shrunk, {50, 20}, 50.0f, {200, 10, 10, 255}},
        {twice, {80, 32}, 80.0f, {10, 200, 10, 255}},
        {small, {30, 30}, 100.0f, {10, 10, 200, 255}},    // never made larger
        {sliced, {200, 100}, 100.0f, {90, 90, 90, 255}},  // its borders are drawn texel for texel
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.sprite->texture->name);
        EXPECT_TRUE(atlas.Holds(*e.sprite));
        // Packing changes the sprite object in place, so every image that shares it now draws from
        // the atlas page.
        EXPECT_EQ(e.sprite->texture, atlas.Pages().Pages().front());
        // The rectangle holds x and y in its first two parts, width and height in z and w.
        EXPECT_EQ(glm::vec2(e.sprite->rect.z, e.sprite->rect.w), e.size);
        EXPECT_FLOAT_EQ(e.sprite->pixelsPerUnit, e.pixelsPerUnit);
        const glm::ivec2 middle(e.sprite->rect.x + e.sprite->rect.z / 2,
                                e.sprite->rect.y + e.sprite->rect.w / 2);
        EXPECT_EQ(e.sprite->texture->GetPixel(middle.x, middle.y), e.colour);
    }
    EXPECT_EQ(sliced->border, glm::vec4(20, 20, 20, 20));
    // Nothing is moved twice.
    EXPECT_EQ(engine::PackShownSprites(scene.canvas->gameObject(), atlas, scene.ctx.log), 0);
}

TEST_F(UiAtlasTest, ASpriteLargerThanAPageKeepsItsOwnTextureAndIsLogged) {
    engine::LogCapture log(scene.ctx.log);
    // Exactly as wide as a page is already too wide. It is also shown at full width, so packing
    // cannot make it fit by shrinking it.
    const SpritePtr wide = Picture(engine::UiAtlas::PageWidth, 8, {1, 2, 3, 255}, "wide");
    // Kept to show that the sprite still has the very same texture, not just an equal one.
    const engine::TexturePtr own = wide->texture;
    Show(wide, {engine::UiAtlas::PageWidth, 8});
    EXPECT_EQ(engine::PackShownSprites(scene.canvas->gameObject(), atlas, scene.ctx.log), 0);
    EXPECT_EQ(wide->texture, own);
    EXPECT_TRUE(log.Contains("wide (2048 x 8) is larger than a page of UI atlas")) << log.Lines().size();
    EXPECT_TRUE(log.Contains("it keeps a texture of its own"));
}

}  // namespace
