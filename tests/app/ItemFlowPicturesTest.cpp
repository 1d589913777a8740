// The real game, played by autoplay at 1080 x 1920 in an offscreen window, drawn at three moments after the
// drawing: the open bag, the sheet settled on the item, and the film half torn. The pictures go to
// test-output; the checks make sure each moment shows what a player should see there.
#ifdef QUILLORY_HAS_BACKEND
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/core/GameObject.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"
#include "support/PngWriter.h"
#include "support/app/OffscreenGame.h"
#include "ui/ChoosePanel.h"
#include "ui/FinishPanel.h"
#include "ui/PlayPanel.h"
#include "ui/UIManager.h"

namespace {

using Quillory::Manager::SceneManager;

class ItemFlowPictures : public ::testing::Test, protected quillory_test::OffscreenGame {
protected:
    void SetUp() override {
        if (!OpenWindow({1080, 1920, false, "item flow"}))
            QUILLORY_SKIP_UNLESS_CI("no OpenGL 3.3 window here: " << error);
        ASSERT_TRUE(StartRenderer()) << error;
        quillory::Options options;
        options.autoplay = true;
        options.level = 2;
        options.seed = 3;
        ASSERT_TRUE(Build(options));
    }
    void TearDown() override {
        renderer.reset();
        platform.reset();
    }

    // Steps at 60 fps until `done` holds (false after `seconds`).
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            ctx.Tick(1.0f / 60.0f);
            ctx.input.EndFrame();
            if (done()) return true;
        }
        return false;
    }
    void Run(float seconds) {
        RunUntil([] { return false; }, seconds);
    }
    engine::Texture Shot(const std::string& name) {
        renderer->Render(ctx, platform->View(), platform->DrawableSize().x, platform->DrawableSize().y);
        engine::Texture frame = renderer->ReadPixels(platform->View());
        std::filesystem::create_directories("test-output");
        EXPECT_TRUE(quillory_test::WritePng(frame, "test-output/" + name + ".png"));
        return frame;
    }
    // Pixels of the frame that differ from `colour` by more than a little, within the box (fractions).
    static int Differing(const engine::Texture& t, engine::Color32 colour, glm::vec2 lo, glm::vec2 hi) {
        int n = 0;
        for (int y = static_cast<int>(lo.y * t.Height()); y < static_cast<int>(hi.y * t.Height()); ++y)
            for (int x = static_cast<int>(lo.x * t.Width()); x < static_cast<int>(hi.x * t.Width()); ++x) {
                const engine::Color32 p = t.GetPixel(x, y);
                if (std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) > 40) ++n;
            }
        return n;
    }
};

TEST_F(ItemFlowPictures, BagSettledSheetAndHalfTornFilm) {
    Quillory::UI::ChoosePanel* bag = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            bag = ctx.scene.FindComponent<Quillory::UI::ChoosePanel>();
            return bag && !bag->RandomItems.empty();
        },
        90));
    Run(0.3f);
    const engine::Texture open = Shot("item_bag");
    // Each cell shows a shaded item over its pale card, drawn by the UI camera over the canvas.
    ASSERT_FALSE(bag->Grids.empty());
    for (const auto& cell : bag->Grids) {
        glm::vec2 corners[4];
        cell->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        const glm::vec2 size(static_cast<float>(open.Width()), static_cast<float>(open.Height()));
        const glm::vec2 lo = corners[0] / size + glm::vec2(0.02f), hi = corners[2] / size - glm::vec2(0.02f);
        const engine::Color32 card =
            open.GetPixel(static_cast<int>(corners[0].x + 6), static_cast<int>(corners[2].y - 6));
        EXPECT_GT(Differing(open, card, lo, hi), 2000) << "an empty cell";
    }

    ASSERT_TRUE(RunUntil(
        [&] {
            const auto* play = Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::PlayPanel>();
            return play && play->pasteBtn && play->pasteBtn->IsActiveAndEnabled();
        },
        20));
    Run(0.3f);
    Shot("item_settled");
    auto* paper = SceneManager::Instance().CurPaper();
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->paperState, PaperState::CanMoving);

    ASSERT_TRUE(RunUntil([&] { return paper->transparentPaper->deform->Top() < 0; }, 20));
    const engine::Texture torn = Shot("item_tearing");
    EXPECT_EQ(paper->paperState, PaperState::EndMoving);
    ASSERT_TRUE(RunUntil([&] { return paper->paperState == PaperState::EndTearing; }, 20));
    (void)torn;
}

// The desk as the level starts, and the finish card once its count-up has shown the result block: the drawn
// picture beside the goal, the accuracy and the stars it earned.
TEST_F(ItemFlowPictures, DeskAndFinishCard) {
    Run(1.0f);
    Shot("desk_start");
    Quillory::UI::FinishPanel* finish = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            finish = ctx.scene.FindComponent<Quillory::UI::FinishPanel>();
            return finish && ((finish->complete && finish->complete->ActiveSelf()) ||
                              (finish->fail && finish->fail->ActiveSelf()));
        },
        90));
    Run(1.0f);
    Shot("finish_card");
    ASSERT_NE(finish->draw.Get(), nullptr);
    EXPECT_NE(finish->draw->sprite, nullptr) << "the drawn picture is missing";
    EXPECT_NE(finish->progressTxt->text, "0% ACCURATE");
    int shown = 0;
    for (const auto& star : finish->stars) shown += star->transform().LocalScale().x > 0.5f ? 1 : 0;
    EXPECT_GE(shown, 1) << "a drawing good enough to go on earns a star";
}

}  // namespace
#endif
