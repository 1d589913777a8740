// F11 lays the view out again at once, whatever events the window system sends for it.
#ifdef QUILLORY_HAS_BACKEND
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/SdlPlatform.h"
#include "engine/core/Context.h"
#include "support/CiSkip.h"

namespace {

TEST(FullscreenRelayout, TheViewFollowsTheWindowAtOnceBothWays) {
    // The last argument is setenv's overwrite flag: CI forces the offscreen driver, while
    // elsewhere a driver already set in the environment is kept.
    setenv("SDL_VIDEODRIVER", "offscreen", quillory_test::InCi() ? 1 : 0);
    engine::Context ctx;
    std::string error;
    auto platform = engine::SdlPlatform::Open({540, 960, false, "test"}, ctx.Prefs(), error);
    if (!platform) QUILLORY_SKIP_UNLESS_CI("no OpenGL 3.3 window here: " << error);
    const engine::Viewport before = platform->View();
    platform->SetFullscreen(true);
    // A single pump lies between the switch and reading the view, and no frame is run, so the
    // layout cannot depend on a later one.
    ASSERT_TRUE(platform->PumpEvents(ctx.input));
    const engine::Viewport full = platform->View();
    EXPECT_GT(platform->DrawableSize().x, 540) << "the offscreen screen is larger than the window";
    // Width over height at most 3/4, cross-multiplied to stay in integers: a height of 1080 would
    // allow a width of up to 810.
    EXPECT_LE(full.width * 4, full.height * 3) << "a portrait view (3:4 at the widest) in the full screen";
    EXPECT_EQ(full.height, platform->DrawableSize().y);
    platform->SetFullscreen(false);
    ASSERT_TRUE(platform->PumpEvents(ctx.input));
    EXPECT_EQ(platform->DrawableSize(), glm::ivec2(540, 960)) << "back to the window it was";
    EXPECT_EQ(platform->View().width, before.width) << "the full screen's layout stayed";
    EXPECT_EQ(platform->View().height, before.height);
    EXPECT_TRUE(platform->TakeRedraw()) << "the new layout is drawn at once";
}

}  // namespace
#endif
