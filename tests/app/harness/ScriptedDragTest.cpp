// Pens carried by an input script, through the same pointer input as a player's finger.
#include <gtest/gtest.h>

#include "support/harness/ScriptedGame.h"
#include "ui/PlayPanel.h"
#include "ui/UIManager.h"

namespace {

using quillory_test::ScriptedGame;

// Carries pen `pen` from wherever it stands over path `path` and lets go there.
std::string Drop(int pen, int path) {
    return "down pen:" + std::to_string(pen) + "\nmove path:" + std::to_string(path) + " 0.7\nwait 0.6\nup\n";
}

float DistanceToStart(const ScriptedGame& game, int pen, int path) {
    const auto& start = (*game.Game().CurLevelData().LevelPaths)[static_cast<std::size_t>(path)]
                            .pathPositions.front()
                            .front();
    return glm::distance(game.PenNo(pen).transform().Position(), start + glm::vec3(0, 0.2f, 0));
}

bool PlayShows() {
    const auto* play = Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::PlayPanel>();
    return play && play->playBtn.Get() && play->playBtn.Get()->IsActiveAndEnabled();
}

TEST(ScriptedDrag, EveryPenDroppedOnItsPathStandsThereAndPlayShows) {
    ScriptedGame game;
    ASSERT_TRUE(game.built);
    const int n = static_cast<int>(game.Game().CurPens().size());
    ASSERT_GE(n, 2);
    std::string script = "wait 1.5\n";
    for (int k = 0; k < n; ++k) script += Drop(k, k) + "wait 1.4\n";
    ASSERT_TRUE(game.Play(script, 1.0f)) << game.error;
    for (int k = 0; k < n; ++k) {
        EXPECT_EQ(game.PenNo(k).penState, PenState::Ready) << k;
        EXPECT_LT(DistanceToStart(game, k, k), 0.05f) << k;
    }
    EXPECT_TRUE(PlayShows());
}

// A pen sent home (displaced here) and caught on its way back: the rack's glide must not pull it away from
// the finger, nor off the path it is dropped on. A quick hand drops it well within the glide.
TEST(ScriptedDrag, APenCaughtOnItsWayHomeAndDroppedQuicklyOnAPathStaysThere) {
    const struct {
        const char* what;
        float pressAfter;  // seconds after it was sent home
        float drag;        // seconds from the press to the path
    } cases[] = {{"as it starts to glide", 0.15f, 0.15f},
                 {"halfway home", 0.4f, 0.15f},
                 {"halfway home, a slower hand", 0.4f, 0.3f},
                 {"nearly home", 0.7f, 0.15f}};
    for (const auto& c : cases) {
        ScriptedGame game;
        ASSERT_TRUE(game.built);
        // Pen 0 onto path 1, displaced there by pen 1, then caught and dropped on path 0.
        const std::string script = "wait 1.5\n" + Drop(0, 1) + "wait 1.4\n" + Drop(1, 1) + "wait " +
                                   std::to_string(c.pressAfter) + "\ndown pen:0\nmove path:0 " +
                                   std::to_string(c.drag) + "\nwait 0.15\nup\n";
        ASSERT_TRUE(game.Play(script, 2.5f)) << game.error;
        EXPECT_EQ(game.PenNo(0).penState, PenState::Ready) << c.what << ": sent home";
        EXPECT_EQ(game.Game().PenMap().at(0).Get(), &game.PenNo(0)) << c.what;
        EXPECT_LT(DistanceToStart(game, 0, 0), 0.05f) << c.what;
    }
}

TEST(ScriptedDrag, APenLiftedOffItsPathOncePlayShowsGoesHomeAndPlayIsWithdrawn) {
    ScriptedGame game;
    ASSERT_TRUE(game.built);
    const int n = static_cast<int>(game.Game().CurPens().size());
    std::string script = "wait 1.5\n";
    for (int k = 0; k < n; ++k) script += Drop(k, k) + "wait 1.4\n";
    script += "wait 1\ndown pen:0\nmove 540 1850 0.5\nwait 0.6\nup 540 1850\n";
    ASSERT_TRUE(game.Play(script, 2.0f)) << game.error;
    EXPECT_EQ(game.PenNo(0).penState, PenState::Perpare) << "the press on the placed pen did nothing";
    EXPECT_FALSE(PlayShows());
}

}  // namespace
