// Pictures of the sale as autoplay plays it, at fixed 60 fps steps, for a person to look at:
// test-output/sale-offer.png (an offer with its buttons) and test-output/sale-coins.png (coins in flight).
#ifdef QUILLORY_HAS_BACKEND
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/game/Game.h"
#include "app/game/GameScene.h"
#include "app/harness/Harness.h"
#include "engine/backend/GlRenderer.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/backend/TtfText.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "support/CiSkip.h"
#include "support/PngWriter.h"
#include "ui/UIManager.h"

namespace {

TEST(SaleScreenshotsTest, OfferAndCoinsInFlight) {
    setenv("SDL_VIDEODRIVER", "offscreen", quillory_test::InCi() ? 1 : 0);  // CI: always offscreen
    engine::Context ctx;
    std::string error;
    auto platform = engine::SdlPlatform::Open({540, 960, false, "sale"}, ctx.Prefs(), error);
    if (!platform) QUILLORY_SKIP_UNLESS_CI(error);
    auto renderer = engine::GlRenderer::Create(error);
    ASSERT_NE(renderer, nullptr) << error;
    renderer->SetFont(engine::TtfText::DefaultFontPath(), ctx.log);
    ctx.screen = platform->ViewScreen();
    quillory::Options options;
    options.autoplay = true;
    ASSERT_TRUE(quillory::BuildGame(ctx, options, quillory::HarnessHooks(options)));
    std::int64_t paidOn = -1;
    const QUARN::Message::Connection paid = QUARN::Message::Listen<GameMessage::Transition>([&](int price) {
        if (price > 0 && paidOn < 0) paidOn = ctx.time.frameCount;
    });
    const auto shoot = [&](const char* name) {
        renderer->Render(ctx, platform->View(), platform->DrawableSize().x, platform->DrawableSize().y);
        EXPECT_TRUE(quillory_test::WritePng(renderer->ReadPixels(platform->View()),
                                            quillory_test::TestOutputPath(name)));
    };
    bool offerShot = false, coinsShot = false;
    for (int frame = 0; frame < 60 * 120 && !coinsShot; ++frame) {
        ctx.Tick(1.0f / 60.0f);
        auto* panel = Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::SellPanel>();
        if (!offerShot && panel && panel->Answerable(panel->accept.Get())) {
            ctx.RunFrames(10);
            shoot("sale-offer.png");
            offerShot = true;
        }
        if (paidOn >= 0 && ctx.time.frameCount == paidOn + 24) {
            shoot("sale-coins.png");
            coinsShot = true;
        }
    }
    EXPECT_TRUE(offerShot);
    EXPECT_TRUE(coinsShot);
}

}  // namespace
#endif
