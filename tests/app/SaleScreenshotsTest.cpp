// Pictures of the sale as autoplay plays it, at fixed 60 fps steps, for a person to look at:
// test-output/sale-offer.png (an offer with its buttons) and test-output/sale-coins.png (coins in flight).
#ifdef QUILLORY_HAS_BACKEND
#include <gtest/gtest.h>

#include "app/game/GameScene.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "support/app/OffscreenGame.h"
#include "ui/UIManager.h"

namespace {

// Runs one autoplayed game offscreen and takes two pictures from it, each once. The offer is taken
// when the accept button can be answered; the coins are timed from a listener that notes the frame
// of the first positive price. The loop ends with the coins picture or after 7200 passes, and the
// last two checks tell which picture was missed.
TEST(SaleScreenshotsTest, OfferAndCoinsInFlight) {
    quillory_test::OffscreenGame game;
    if (!game.OpenWindow({540, 960, false, "sale"})) QUILLORY_SKIP_UNLESS_CI(game.error);
    ASSERT_TRUE(game.StartRenderer()) << game.error;
    quillory::Options options;
    options.autoplay = true;
    ASSERT_TRUE(game.Build(options));
    engine::Context& ctx = game.ctx;
    std::int64_t paidOn = -1;
    const QUARN::Message::Connection paid = QUARN::Message::Listen<GameMessage::Transition>([&](int price) {
        if (price > 0 && paidOn < 0) paidOn = ctx.time.frameCount;
    });
    const auto shoot = [&](const char* name) { EXPECT_TRUE(game.Shoot(name)); };
    bool offerShot = false, coinsShot = false;
    for (int frame = 0; frame < 60 * 120 && !coinsShot; ++frame) {
        ctx.Tick(1.0f / 60.0f);
        auto* panel = Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::SellPanel>();
        if (!offerShot && panel && panel->Answerable(panel->accept.Get())) {
            ctx.RunFrames(10);
            shoot("sale-offer.png");
            offerShot = true;
        }
        // The match is exact: a payment on frame 300 is shot on frame 324, 0.4 s later. The ten
        // frames run for the offer are fewer than 24, so a payment during them is still caught.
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
