/*
 * Checks the play panel on a desk built from the shipped assets: the wallet text, the goal picture
 * and level number, the buttons driven by messages, and tearing by a held press. Each case gets
 * its own desk, which writes the save values, builds the scene and then the panels, and steps one
 * frame so the level starts. From there the tests send messages, invoke a click or move the
 * pointer, and read the result from the panel or the sheet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/game/GameScene.h"
#include "app/game/ui/DeskPanels.h"
#include "engine/haptics/Haptics.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "framework/tools/SaveExtend.h"
#include "play/GameManager.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"
#include "support/SteppedContext.h"
#include "ui/PlayPanel.h"
#include "ui/UIManager.h"

using QUARN::Util::Tools::SaveExtend;
using Quillory::UI::PlayPanel;

namespace {

// The desk with its panels built from the shipped assets, in a fresh context; the wallet is stored first
// when asked.
class Desk {
public:
    explicit Desk(std::optional<int> storedMoney = std::nullopt, int level = 3) { Build(storedMoney, level); }
    // Kept apart from the constructor because gtest's ASSERT macros return from the enclosing
    // function, which a constructor does not allow.
    void Build(std::optional<int> storedMoney, int level) {
        engine::Haptics::Get().SetBackend(haptics);
        ctx.screen = {1080, 1920};
        SaveExtend::Save<int>(level, "Level");
        // Without an amount the key stays absent, so a fresh install differs from a stored zero.
        if (storedMoney) SaveExtend::Save<int>(*storedMoney, PlayPanel::DrawMoney);
        game = quillory::BuildGameScene(ctx, QUILLORY_SOURCE_DIR "/assets");
        ASSERT_TRUE(game);
        quillory::BuildDeskPanels(ctx, *game->canvas, QUILLORY_SOURCE_DIR "/assets", [this] { ++nexts; });
        panel = Quillory::Manager::UIManager::Instance().GetPanel<PlayPanel>();
        ASSERT_NE(panel, nullptr);
        ctx.RunFrames(1);  // the level starts
    }
    template <GameMessage M, class Payload>
    static void Send(Payload payload) {
        QUARN::Message::Send<M>(payload);
    }

    // Declared before `game`, so it is destroyed after the scene that was built in it.
    quillory_test::SteppedContext ctx;
    std::shared_ptr<engine::RecordingHapticBackend> haptics =
        std::make_shared<engine::RecordingHapticBackend>();
    std::unique_ptr<quillory::GameScene> game;
    PlayPanel* panel = nullptr;
    int nexts = 0;
};

class PlayPanelTest : public ::testing::Test, protected Desk {};

TEST(PlayPanelWallet, ShowsWhatIsStoredAndAFreshInstallHasNothing) {
    const struct {
        std::optional<int> stored;
        // Thousands and millions shorten to K and M without trailing zeros: 1234 / 1000 shows as
        // 1.234K, 1000000 / 1000000 as 1M.
        const char* shown;
    } cases[] = {{std::nullopt, "0"}, {1, "1"}, {2, "2"}, {1234, "1.234K"}, {1000000, "1M"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Desk desk(c.stored);
        EXPECT_EQ(desk.panel->moneyTxt->text, c.shown);
        EXPECT_EQ(desk.panel->money, c.stored.value_or(0));
        EXPECT_EQ(SaveExtend::Exist(PlayPanel::DrawMoney), c.stored.has_value()) << "reading stores nothing";
    }
}

TEST_F(PlayPanelTest, EnteringALevelShowsItsGoalAndNumber) {
    EXPECT_TRUE(panel->colorfulPaperUI->ActiveSelf());
    EXPECT_EQ(panel->colorfulPicture->sprite,
              Quillory::Manager::GameManager::Instance().CurLevelData().LevelPicture.ColorfulPicture);
    // Two null sprites would satisfy the comparison above, so the picture itself is checked too.
    EXPECT_NE(panel->colorfulPicture->sprite, nullptr);
    EXPECT_EQ(panel->levelTxt->text, "LEVEL 3");
}

TEST_F(PlayPanelTest, ThePlayAndPasteButtonsFollowTheirMessagesAndBreathe) {
    engine::GameObject& play = panel->playBtn->gameObject();
    engine::GameObject& paste = panel->pasteBtn->gameObject();
    EXPECT_FALSE(play.ActiveSelf());
    Send<GameMessage::DrawTogetherMode>(true);
    EXPECT_TRUE(play.ActiveSelf());
    Send<GameMessage::DrawTogetherMode>(false);
    EXPECT_FALSE(play.ActiveSelf()) << "a pen picked up again withdraws the button";
    Send<GameMessage::PasteUIBtn>(true);
    EXPECT_TRUE(paste.ActiveSelf());
    ctx.RunFrames(15);  // a quarter of a second into the breath: growing towards 1.3
    EXPECT_GT(paste.transform().LocalScale().x, 1.1f);
    EXPECT_LE(paste.transform().LocalScale().x, 1.3f);

    // A press on the paste button: the tick, the button goes, the hint shows, the sheet is set down to tear.
    panel->pasteBtn->onClick.Invoke();
    // No frame runs between the click and these checks, so the handler must do all of this at
    // once.
    EXPECT_EQ(haptics->Count("impact"), 1);
    EXPECT_FALSE(paste.ActiveSelf());
    EXPECT_TRUE(panel->tip->ActiveSelf());
}

TEST_F(PlayPanelTest, AHeldPressTearsOnlyWhileTheSheetCanBeTorn) {
    Quillory::Mono::Paper* paper = Quillory::Manager::SceneManager::Instance().CurPaper();
    ASSERT_NE(paper, nullptr);
    // The hint is shown by hand so that its disappearance marks the moment a held press takes
    // effect.
    panel->tip->SetActive(true);
    ctx.input.PointerDown({540, 300});
    ctx.RunFrames(30);
    EXPECT_TRUE(panel->tip->ActiveSelf()) << "the sheet is being drawn on: nothing to tear";
    EXPECT_EQ(paper->paperState, PaperState::Drawing);

    // The pointer is still down from before, so the same press must start to work once the state
    // allows tearing.
    paper->paperState = PaperState::EndMoving;
    ctx.RunFrames(1);
    EXPECT_FALSE(panel->tip->ActiveSelf()) << "the first held frame hides the hint";
    ctx.input.PointerUp({540, 300});
    ctx.RunFrames(5);
    EXPECT_EQ(paper->paperState, PaperState::EndMoving) << "released: the tear waits";
    ctx.input.PointerDown({540, 300});
    // Runs up to 1200 frames, or 20 seconds, stopping at the first state other than EndMoving;
    // that state must already be EndTearing.
    for (int i = 0; i < 60 * 20 && paper->paperState == PaperState::EndMoving; ++i) ctx.RunFrames(1);
    EXPECT_EQ(paper->paperState, PaperState::EndTearing) << "held long enough, the film comes off";
}

}  // namespace
