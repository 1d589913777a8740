// The first level's teaching hand on the assembled desk, with pens carried through the pointer as a player
// carries them.
#include <gtest/gtest.h>

#include <memory>

#include "app/game/BagPanel.h"
#include "app/game/GameScene.h"
#include "app/harness/PlayTargets.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "framework/tools/SaveExtend.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/LightManager.h"
#include "support/SteppedContext.h"
#include "ui/FirstLevelHint.h"

namespace {

using QUARN::Util::Tools::SaveExtend;
using Quillory::Manager::GameManager;
using Quillory::UI::FirstLevelHint;

// The desk and its panels from the shipped assets, the store as a player's device would hold it.
class HintDesk {
public:
    HintDesk(int level, bool seen) {
        engine::Haptics::Get().SetBackend(haptics);
        ctx.screen = {1080, 1920};
        SaveExtend::Save<int>(level, "Level");
        if (seen) SaveExtend::Save<int>(1, FirstLevelHint::SeenKey);
        game = quillory::BuildGameScene(ctx, QUILLORY_SOURCE_DIR "/assets");
        if (!game) return;
        (void)engine::PointerEvents::Get();
        (void)quillory::BuildPanelsWithBag(ctx, *game->canvas, *game->items, QUILLORY_SOURCE_DIR "/assets");
        hint = ctx.scene.FindComponent<FirstLevelHint>();
        QUARN::Message::Listen<GameMessage::FinishDraw>(ctx, [this](float) { ++finished; });
        ctx.RunFrames(1);  // the level starts
    }

    void Seconds(float s) { ctx.RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Seconds until the hand shows, up to `limit`; -1 if it never does.
    float UntilShown(float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (hint->Showing()) return static_cast<float>(i) / 60.0f;
            ctx.RunFrames(1);
        }
        return -1;
    }
    bool ShownWithin(float seconds) {
        bool shown = false;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            ctx.RunFrames(1);
            shown = shown || hint->Showing();
        }
        return shown;
    }
    glm::vec2 ScreenOf(const glm::vec3& world) const {
        return glm::vec2(engine::Camera::Main()->WorldToScreenPoint(world, ctx.screen));
    }
    // The fingertip on screen: the hand's pivot.
    glm::vec2 Fingertip() const {
        glm::vec2 corners[4];
        hint->hand->GetWorldCorners(corners);
        const glm::vec2 pivot = hint->hand->pivot;
        return corners[0] + (corners[3] - corners[0]) * pivot.x + (corners[1] - corners[0]) * pivot.y;
    }
    // Presses pen `pen`, carries it over path `path` (or, with -1, down to the screen's bottom edge, over no
    // path) and lets go: the player's gesture, through the pointer.
    void Lift(int pen) { LiftAt(ScreenOf(quillory::GripOf(*quillory::PenAt(pen)))); }
    void LiftAt(glm::vec2 at) {
        ctx.input.PointerDown(at);
        ctx.RunFrames(1);
    }
    void CarryTo(int pen, int path) {
        const glm::vec2 from = ctx.input.pointerPosition;
        const glm::vec2 to = path >= 0
                                 ? quillory::FingerFor(ctx, quillory::PenAt(pen), quillory::AimPointOf(path))
                                 : glm::vec2(from.x, 30.0f);
        for (int i = 1; i <= 40; ++i) {
            ctx.input.PointerMove(from + (to - from) * (static_cast<float>(i) / 40.0f));
            ctx.RunFrames(1);
        }
        for (int i = 0; i < 36; ++i) {  // the pen glides in under the finger
            if (path >= 0)
                ctx.input.PointerMove(
                    quillory::FingerFor(ctx, quillory::PenAt(pen), quillory::AimPointOf(path)));
            ctx.RunFrames(1);
        }
        ctx.input.PointerUp(ctx.input.pointerPosition);
        ctx.RunFrames(1);
    }

    quillory_test::SteppedContext ctx;  // stepped as the game steps it
    std::shared_ptr<engine::RecordingHapticBackend> haptics =
        std::make_shared<engine::RecordingHapticBackend>();
    std::unique_ptr<quillory::GameScene> game;
    FirstLevelHint* hint = nullptr;
    int finished = 0;
};

TEST(FirstLevelHint, ShowsOnlyOnAFreshInstallsFirstLevel) {
    const struct {
        int level;
        bool seen;
        bool shows;
    } cases[] = {{1, false, true}, {1, true, false}, {2, false, false}, {4, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << (c.seen ? ", seen" : ", fresh"));
        HintDesk desk(c.level, c.seen);
        ASSERT_TRUE(desk.game && desk.hint);
        EXPECT_EQ(desk.ShownWithin(12.0f), c.shows);
        EXPECT_EQ(SaveExtend::Exist(FirstLevelHint::SeenKey), c.seen) << "showing saves nothing";
    }
}

TEST(FirstLevelHint, TheHandDragsTheFirstPenFromTheRackToWhereItsPathIsReached) {
    HintDesk desk(1, false);
    ASSERT_TRUE(desk.game && desk.hint);
    const float shownAfter = desk.UntilShown(3.0f);
    EXPECT_GT(shownAfter, 1.0f) << "the rack lines up first";
    ASSERT_GE(shownAfter, 0.0f);
    const glm::vec2 pen = desk.ScreenOf(quillory::GripOf(*quillory::PenAt(0)));
    const glm::vec2 release = quillory::FingerFor(desk.ctx, quillory::PenAt(0), quillory::AimPointOf(0));
    float nearestPen = 1e9f, nearestRelease = 1e9f;
    bool pathLit = false;
    for (int i = 0; i < 3 * 60; ++i) {  // one loop
        pathLit = pathLit || Quillory::Manager::LightManager::Instance().PathIndex() == 0;
        if (desk.hint->Showing()) {
            nearestPen = std::min(nearestPen, glm::distance(desk.Fingertip(), pen));
            nearestRelease = std::min(nearestRelease, glm::distance(desk.Fingertip(), release));
        }
        desk.ctx.RunFrames(1);
    }
    EXPECT_LT(nearestPen, 12.0f) << "the finger presses the pen";
    // Where the finger lets go the carried pen stands over the path's start, a reach the path search takes.
    EXPECT_LT(nearestRelease, 120.0f) << "the finger lets go where the pen finds its path";
    EXPECT_GT(glm::distance(pen, release), 300.0f);
    EXPECT_TRUE(pathLit) << "the path lights up as the hand arrives";
    EXPECT_TRUE(desk.ShownWithin(0.5f)) << "it loops";
}

TEST(FirstLevelHint, TakesNoPressHidesOnALiftAndReturnsAfterEightSecondsWithoutAPlacement) {
    HintDesk desk(1, false);
    ASSERT_TRUE(desk.game && desk.hint);
    ASSERT_GE(desk.UntilShown(3.0f), 0.0f);
    desk.Seconds(0.2f);  // the finger over the pen
    ASSERT_TRUE(desk.hint->Showing());
    const int rate = desk.ctx.time.pictureRate;
    EXPECT_TRUE(rate > 0 && rate < 60) << "the hand alone is shown at a lower picture rate";
    desk.LiftAt(desk.Fingertip());  // a press where the hand presses reaches the pen under it
    EXPECT_EQ(quillory::PenAt(0)->penState, PenState::Moving);
    EXPECT_FALSE(desk.hint->Showing()) << "a lifted pen hides the hand";
    EXPECT_EQ(desk.ctx.time.pictureRate, 0) << "a carried pen is shown every frame";
    desk.CarryTo(0, -1);  // and back to the rack: no placement
    EXPECT_EQ(quillory::PenAt(0)->penState, PenState::Perpare);
    EXPECT_NEAR(desk.UntilShown(10.0f), 8.0f, 0.1f) << "back 8 s after the lift, without a placement";

    // A placement starts the wait again; the hand then shows the next pen in the rack.
    desk.Seconds(0.2f);
    desk.Lift(0);
    desk.CarryTo(0, 0);
    ASSERT_EQ(GameManager::Instance().PenMap().at(0).Get(), quillory::PenAt(0)) << "placed";
    EXPECT_NEAR(desk.UntilShown(10.0f), 8.0f, 0.1f) << "back 8 s after the placement";
    desk.Seconds(0.2f);
    const glm::vec2 next = desk.ScreenOf(quillory::GripOf(*quillory::PenAt(1)));
    EXPECT_LT(glm::distance(desk.Fingertip(), next), 12.0f) << "the first pen still in the rack";
}

TEST(FirstLevelHint, TheFirstLevelsDrawingMarksItSeenForGood) {
    HintDesk desk(1, false);
    ASSERT_TRUE(desk.game && desk.hint);
    desk.Seconds(1.5f);
    auto& game = GameManager::Instance();
    const int n = static_cast<int>(game.CurPens().size());
    for (int k = 0; k < n; ++k) {
        desk.Lift(k);
        desk.CarryTo(k, k);
        desk.Seconds(1.4f);
    }
    EXPECT_FALSE(SaveExtend::Exist(FirstLevelHint::SeenKey)) << "not before the drawing is done";
    if (game.drawMode == DrawMode::DrawTogether) game.DrawTogether();
    for (int i = 0; i < 60 * 30 && desk.finished == 0; ++i) desk.ctx.RunFrames(1);
    ASSERT_EQ(desk.finished, 1);
    EXPECT_EQ(SaveExtend::Get<int>(FirstLevelHint::SeenKey, 1), 1);
    EXPECT_FALSE(desk.hint->Showing());
    EXPECT_FALSE(desk.hint->Armed());

    // The same first level once more (as after RETRY): seen, so it stays away.
    Quillory::Manager::LevelManager::Instance().Replay();
    EXPECT_FALSE(desk.ShownWithin(12.0f));
}

TEST(FirstLevelHint, OneLoopPressesCarriesAndLetsGo) {
    const struct {
        float t;
        float along;  // -1: any
        bool visible, pressed, ringAtPath;
    } cases[] = {
        {0.0f, 0.0f, false, false, false},  {0.3f, 0.0f, true, false, false},
        {0.59f, 0.0f, true, true, false},   {1.25f, -1.0f, true, true, false},
        {2.0f, 1.0f, true, true, true},     {2.4f, 1.0f, true, false, true},
        {2.8f, -1.0f, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        const FirstLevelHint::Pose p = FirstLevelHint::PoseAt(c.t);
        EXPECT_EQ(p.alpha > 0.01f, c.visible);
        EXPECT_EQ(p.scale < 0.95f, c.pressed);
        if (c.along >= 0) EXPECT_FLOAT_EQ(p.along, c.along);
        if (c.visible && p.ring > 0) EXPECT_EQ(p.ringAtPath, c.ringAtPath);
    }
    EXPECT_GT(FirstLevelHint::PoseAt(1.25f).along, 0.3f);
    EXPECT_LT(FirstLevelHint::PoseAt(1.25f).along, 0.7f);
}

}  // namespace
