#include <gtest/gtest.h>

#include <cmath>

#include "app/game/SheetOnScreen.h"
#include "scene/SceneManager.h"
#include "support/game/GameFixture.h"
#include "support/scene/SheetKit.h"

namespace {

class SheetOnScreen : public ::testing::Test, protected quillory_test::SheetKit {
protected:
    SheetOnScreen() {
        engine::GameObject& eye = ctx.scene.CreateObject("camera");
        camera = &eye.AddComponent<engine::Camera>();
        // Straight down from where the 60° view spans 12 units: the 6-unit sheet fills half the screen.
        eye.transform().SetPosition({0, 6.0f / std::tan(glm::radians(30.0f)), 0});
        eye.transform().SetEulerAngles({90, 0, 0});
    }

    engine::Camera* camera = nullptr;
    engine::Transform& anchor = ctx.scene.CreateObject("anchor").transform();
};

}  // namespace

// The sheet's extent on screen follows the screen's size, the anchor's turn and the template's own scale.
TEST_F(SheetOnScreen, SpansWhatTheCameraShowsOfTheLaidSheet) {
    struct Case {
        const char* name;
        engine::Screen screen;
        float turn, scale;
        int pixels;
    };
    const Case cases[] = {
        {"half of a 960-pixel screen", {540, 960}, 0, 1, 480},
        {"twice the screen, twice the pixels", {1080, 1920}, 0, 1, 960},
        {"turned 45°: its diagonal across", {540, 960}, 45, 1, 679},
        {"a template at half scale", {540, 960}, 0, 0.5f, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        anchor.SetEulerAngles({0, c.turn, 0});
        templatePaper->transform().SetLocalScale(glm::vec3(c.scale));
        EXPECT_NEAR(quillory::SheetPixelsOnScreen(*camera, c.screen, anchor, *templatePaper), c.pixels, 1);
    }
}

// The shipped desk on the default 540 × 960 screen shows the sheet at under 512 pixels: the level's
// 1024-texel pictures are kept at half their size, the painted copy and its film with them.
TEST(SheetOnScreenGame, TheDeskKeepsLevelPicturesAtTheSheetsShownSize) {
    quillory_test::GameFixture f(1);
    ASSERT_TRUE(f.game);
    const int shown = f.game->content->pictures.ShownSide();
    EXPECT_GT(shown, 256);
    EXPECT_LE(shown, 512);
    const Quillory::Base::LevelPicture& pictures = f.Game().CurLevelData().LevelPicture;
    ASSERT_TRUE(pictures.GreyPicture && pictures.ColorfulPicture && pictures.TransparentPicture);
    EXPECT_EQ(pictures.GreyPicture->texture->Width(), 512);
    EXPECT_EQ(pictures.ColorfulPicture->texture->Height(), 512);
    EXPECT_EQ(pictures.TransparentPicture->texture->Width(), 512);

    // A larger window: the levels decoded from then on are kept at the new size.
    f.ctx.screen = {1080, 1920};
    f.ctx.RunFrames(1);
    EXPECT_NEAR(f.game->content->pictures.ShownSide(), 2 * shown, 2);
}
