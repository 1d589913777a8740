// A failed drawing's RETRY and SKIP on the assembled desk, pressed through the pointer as a player does.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/game/BagPanel.h"
#include "engine/input/PointerEvents.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "framework/tools/SaveExtend.h"
#include "play/LevelManager.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"
#include "support/game/GameFixture.h"
#include "ui/FinishPanel.h"
#include "ui/PlayPanel.h"
#include "ui/UIManager.h"

namespace {

using QUARN::Util::Tools::SaveExtend;
using Quillory::Manager::LevelManager;
using Quillory::Manager::SceneManager;

constexpr int Level = 3;

// Copies the texture's bytes, four per pixel, so a 2 by 2 texture gives 16. The copy stays as it
// was when the sheet is painted later; a missing sprite or texture gives an empty list.
std::vector<std::uint8_t> Pixels(const engine::SpritePtr& sprite) {
    if (!sprite || !sprite->texture) return {};
    const engine::Texture& t = *sprite->texture;
    return {t.Data(), t.Data() + static_cast<std::size_t>(t.Width() * t.Height() * 4)};
}

// Runs each test in both draw modes. DrawAllWrong brings the desk to a failed result with its
// buttons fully grown, and Tap then presses one through the pointer; `entered` and `freshSheet`
// tell afterwards whether a level began and whether the sheet was renewed.
class RetryFlow : public ::testing::TestWithParam<DrawMode>, protected quillory_test::GameFixture {
protected:
    RetryFlow() : GameFixture(Level, GetParam()) {
        ctx.screen = {1080, 1920};
        (void)engine::PointerEvents::Get();
        bag = &quillory::BuildPanelsWithBag(ctx, *game->canvas, *game->items, QUILLORY_SOURCE_DIR "/assets");
        // Registered after the fixture is built, so only later level entries count and the tests
        // can expect 0 until a retry.
        QUARN::Message::Listen<GameMessage::EnterLevel>(
            ctx, [this](const Quillory::Base::LevelData&) { ++entered; });
        freshSheet = Pixels(SceneManager::Instance().CurPaper()->DrawSprite());
    }

    Quillory::UI::FinishPanel& Finish() const {
        return *Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::FinishPanel>();
    }
    Quillory::UI::PlayPanel& Play() const {
        return *Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::PlayPanel>();
    }
    // Buttons are found by child position, 1 for retry and 2 for skip; the tests check the name
    // before tapping, so a reordered panel shows up there. `at` throws when the child is missing.
    engine::GameObject& FailButton(std::size_t index) const {
        return Finish().fail->transform().Children().at(index)->gameObject();
    }
    // Adding 0.5 rounds to the nearest frame, so a product slightly under a whole number loses
    // none: 1.2 seconds gives 72 frames.
    void Seconds(float s) { ctx.RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Down one frame, up the next, at the centre of what shows.
    void Tap(const engine::GameObject& button) {
        glm::vec2 corners[4];
        button.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonal, so their mean is the centre: (100, 200) and (300, 260)
        // give (200, 230).
        const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
        ctx.input.PointerDown(centre);
        ctx.RunFrames(1);
        ctx.input.PointerUp(centre);
        ctx.RunFrames(1);
    }
    // Every pen on the next pen's path: each path drawn in a wrong colour.
    void DrawAllWrong() {
        const int n = PathCount();
        // With three paths, pens 0, 1, 2 go to paths 1, 2, 0. The shift needs at least two paths,
        // since a single pen would land on its own.
        for (int k = 0; k < n; ++k) Drop(k, (k + 1) % n);
        if (Game().drawMode == DrawMode::DrawTogether) Game().DrawTogether();
        ASSERT_TRUE(RunUntilFinished());
        ASSERT_EQ(finishScores.back(), 0.0f);
        Seconds(4.0f);  // the count-up's waits, then the buttons grow in
        ASSERT_TRUE(Finish().fail->ActiveInHierarchy());
        for (std::size_t b : {1u, 2u}) {
            ASSERT_TRUE(FailButton(b).ActiveInHierarchy()) << b;
            // Full scale matters because Tap aims by the button's current corners.
            ASSERT_EQ(FailButton(b).transform().LocalScale(), glm::vec3(1.0f)) << b << " has grown in";
        }
        // Without this, the fresh-sheet check after a retry could pass on a sheet that was never
        // painted.
        ASSERT_NE(Pixels(SceneManager::Instance().CurPaper()->DrawSprite()), freshSheet) << "painted";
    }

    Quillory::UI::ChoosePanel* bag = nullptr;
    std::vector<std::uint8_t> freshSheet;
    int entered = 0;
};

TEST_P(RetryFlow, RetryPlaysTheSameLevelAgainOnAFreshSheetWithNothingPaid) {
    DrawAllWrong();
    EXPECT_EQ(FailButton(1).name, "RetryButton");
    Tap(FailButton(1));
    EXPECT_FALSE(Finish().gameObject().ActiveSelf()) << "the press closes the panel";
    EXPECT_EQ(entered, 0) << "the cover closes first";
    Seconds(1.2f);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(LevelManager::Instance().Level(), Level);
    // The fallback of 1 differs from the level in play, so a lost key fails the check.
    EXPECT_EQ(SaveExtend::Get<int>("Level", 1), Level) << "the level number does not move";
    EXPECT_FALSE(SaveExtend::Exist(Quillory::UI::PlayPanel::DrawMoney)) << "nothing is paid";
    EXPECT_EQ(Play().money, 0);
    EXPECT_FALSE(bag->gameObject().ActiveSelf()) << "no bag";
    EXPECT_EQ(SceneManager::Instance().CurItem(), nullptr);
    EXPECT_FALSE(game->sellScene->ActiveSelf()) << "no sale";
    Quillory::Mono::Paper* sheet = SceneManager::Instance().CurPaper();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->paperState, PaperState::Drawing);
    EXPECT_EQ(Pixels(sheet->DrawSprite()), freshSheet) << "a fresh sheet";
    int sheetsOnDesk = 0;
    // Each active object with a Paper adds 1; pooled sheets are inactive and add nothing.
    for (engine::GameObject* go : ctx.scene.Objects())
        sheetsOnDesk += go->ActiveInHierarchy() && go->GetComponent<Quillory::Mono::Paper>();
    EXPECT_EQ(sheetsOnDesk, 1) << "the painted sheet went back to the pool";
    ASSERT_EQ(static_cast<int>(Game().CurPens().size()), PathCount()) << "the same pens";
    for (int k = 0; k < PathCount(); ++k) {
        const Quillory::Mono::Pen* pen = Game().CurPens()[static_cast<std::size_t>(k)].Get();
        ASSERT_NE(pen, nullptr);
        EXPECT_EQ(pen->penState, PenState::Perpare) << k;
        EXPECT_EQ(pen->data.penColor,
                  (*Game().CurLevelData().LevelPaths)[static_cast<std::size_t>(k)].penColor)
            << k;
        // `at` throws for a missing key, so every path must keep an entry even with no pen on it.
        EXPECT_FALSE(Game().PenMap().at(k)) << "no pen stands on path " << k;
    }
    EXPECT_TRUE(Game().PenColorMap().empty());
    Seconds(1.2f);
    EXPECT_EQ(Play().transitionImg->fillAmount, 0.0f) << "the cover is open again";

    // The level plays again to its end, and this time it goes right.
    for (int k = 0; k < PathCount(); ++k) Drop(k, k);
    if (Game().drawMode == DrawMode::DrawTogether) Game().DrawTogether();
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(finishScores.back(), 1.0f);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(SaveExtend::Get<int>("Level", 1), Level);
}

TEST_P(RetryFlow, SkipGoesOnToTheBagOfTheSameLevel) {
    DrawAllWrong();
    EXPECT_EQ(FailButton(2).name, "SkipButton");
    Tap(FailButton(2));
    EXPECT_FALSE(Finish().gameObject().ActiveSelf());
    EXPECT_TRUE(bag->gameObject().ActiveSelf()) << "the bag opens";
    // Longer than the 1.2 seconds in which a retry enters its level, so a wrongly started level
    // would be counted by now.
    Seconds(2.5f);
    EXPECT_EQ(entered, 0) << "no level starts";
    EXPECT_EQ(LevelManager::Instance().Level(), Level);
    EXPECT_EQ(Play().transitionImg->fillAmount, 0.0f) << "no cover";
    EXPECT_NE(Pixels(SceneManager::Instance().CurPaper()->DrawSprite()), freshSheet) << "the drawing stays";
}

INSTANTIATE_TEST_SUITE_P(DrawModes, RetryFlow,
                         ::testing::Values(DrawMode::DrawTogether, DrawMode::DrawOneByOne));

}  // namespace
