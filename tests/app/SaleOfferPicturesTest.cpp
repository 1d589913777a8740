// Pictures of an offer above each buyer in turn, as autoplay plays five sales, for a person to look at: at
// 1080 × 1920 test-output/sale-offer-buyer-N.png, N from 1 (the figures in the stage's order), and on a
// 390 × 844 phone at its pixel ratio of 3 (1170 × 2532) sale-offer-buyer-N-390x844.png.
#ifdef QUILLORY_HAS_BACKEND
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/app/OffscreenGame.h"
#include "ui/SellPanel.h"
#include "ui/UIManager.h"

namespace {

// Plays the game offscreen under autoplay, once for each of two picture sizes, with the list of
// people cut down to one figure at a time. The loop ticks until the sell panel can be answered,
// takes the picture, checks which buyer stood there, then puts the next figure in the list for the
// following sale. The window and the renderer have to be ready, in that order, before the game is
// built.
struct Shape {
    int width, height;
    const char* suffix;  // of the pictures' names
};

class SaleOfferPicturesTest : public ::testing::TestWithParam<Shape> {};

TEST_P(SaleOfferPicturesTest, AnOfferAboveEachBuyer) {
    const Shape shape = GetParam();
    quillory_test::OffscreenGame game;
    if (!game.OpenWindow({shape.width, shape.height, false, "offers"})) QUILLORY_SKIP_UNLESS_CI(game.error);
    ASSERT_TRUE(game.StartRenderer()) << game.error;
    quillory::Options options;
    options.autoplay = true;
    ASSERT_TRUE(game.Build(options));
    engine::Context& ctx = game.ctx;
    auto& ui = Quillory::Manager::UIManager::Instance();
    const std::vector<engine::Handle<engine::Transform>> everyone = ui.people;
    ASSERT_EQ(everyone.size(), 5u);

    std::size_t buyer = 0;
    ui.people = {everyone[buyer]};
    bool shotThisSale = false;
    // At most 21600 passes, six minutes at 60 ticks a second, so a sale that never comes ends in
    // the count check below and not in a hang.
    for (int frame = 0; frame < 60 * 60 * 6 && buyer < everyone.size(); ++frame) {
        ctx.Tick(1.0f / 60.0f);
        auto* panel = ui.GetPanel<Quillory::UI::SellPanel>();
        if (!panel) continue;
        if (!panel->gameObject().ActiveInHierarchy()) {
            // An inactive panel means the sale is over, which frees the next one to be
            // photographed.
            shotThisSale = false;
            continue;
        }
        if (shotThisSale || !panel->Answerable(panel->accept.Get())) continue;
        ctx.RunFrames(10);
        EXPECT_TRUE(game.Shoot("sale-offer-buyer-" + std::to_string(buyer + 1) + shape.suffix + ".png"));
        EXPECT_EQ(&ui.buyer->transform(), everyone[buyer].Get());
        shotThisSale = true;
        // After the fifth picture buyer is 5, one past the end, so the list is left as it is and
        // the loop stops.
        if (++buyer < everyone.size()) ui.people = {everyone[buyer]};
    }
    EXPECT_EQ(buyer, everyone.size()) << "a sale for every buyer";
}

INSTANTIATE_TEST_SUITE_P(Shapes, SaleOfferPicturesTest,
                         ::testing::Values(Shape{1080, 1920, ""}, Shape{1170, 2532, "-390x844"}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
#endif
