// Best stars per entry of the level order, and playing a finished level again from the level map.
#include <gtest/gtest.h>

#include <string>

#include "framework/tools/SaveExtend.h"
#include "play/BestStars.h"
#include "play/LevelManager.h"
#include "support/play/HandLevel.h"

using QUARN::Util::Tools::SaveExtend;
using Quillory::Manager::BestStars;
using Quillory::Manager::LevelManager;
using quillory_test::HandLevel;
using quillory_test::RowsOfPaths;

namespace {

TEST(BestStars, ScoresGiveStarsAtTheFinishPanelsBands) {
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.29f, 0}, {0.3f, 1}, {0.59f, 1},
                                           {0.6f, 2}, {0.89f, 2}, {0.9f, 3}, {1.0f, 3}};
    for (const auto& [score, stars] : cases) EXPECT_EQ(BestStars::StarsFor(score), stars) << score;
}

TEST(BestStars, OnlyStringsOfDigitsZeroToThreeParse) {
    EXPECT_EQ(BestStars::Parse(""), std::vector<int>{});
    EXPECT_EQ(BestStars::Parse("3021"), (std::vector<int>{3, 0, 2, 1}));
    EXPECT_EQ(BestStars::Format({3, 0, 2, 1}), "3021");
    for (const char* bad : {"4", "3 2", "-1", "12a", "3,3", "\xff"})
        EXPECT_FALSE(BestStars::Parse(bad).has_value()) << bad;
    EXPECT_TRUE(BestStars::Parse(std::string(BestStars::MaxEntries, '1')).has_value());
    EXPECT_FALSE(BestStars::Parse(std::string(BestStars::MaxEntries + 1, '1')).has_value());
}

// The stars rise and never fall; entries beyond a shorter order and a value not ours are dealt with.
TEST(BestStars, RecordsOnlyRisesInOneKey) {
    HandLevel f({RowsOfPaths(1)});
    EXPECT_EQ(BestStars::Load(3), (std::vector<int>{0, 0, 0})) << "a fresh install has none";
    EXPECT_TRUE(BestStars::Record(1, 3, 2));
    EXPECT_EQ(SaveExtend::Get<std::string>(BestStars::Key, 2), "020");
    EXPECT_FALSE(BestStars::Record(1, 3, 1)) << "lower than saved";
    EXPECT_FALSE(BestStars::Record(1, 3, 2)) << "as saved";
    EXPECT_TRUE(BestStars::Record(1, 3, 3));
    EXPECT_TRUE(BestStars::Record(2, 3, 1));
    EXPECT_EQ(SaveExtend::Get<std::string>(BestStars::Key, 2), "031");
    EXPECT_FALSE(BestStars::Record(3, 3, 3)) << "outside the order";
    EXPECT_FALSE(BestStars::Record(-1, 3, 3));
    // A save from a longer order keeps the entries this one does not have.
    SaveExtend::Save<std::string>("00000033", BestStars::Key);
    EXPECT_EQ(BestStars::Load(3), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(BestStars::Record(0, 3, 1));
    EXPECT_EQ(SaveExtend::Get<std::string>(BestStars::Key, 2), "10000033");
    // A damaged value reads as none, is reported once, and the next record replaces it.
    SaveExtend::Save<std::string>("3x3", BestStars::Key);
    f.logs.Clear();
    EXPECT_EQ(BestStars::Load(2), (std::vector<int>{0, 0}));
    EXPECT_EQ(BestStars::Load(2), (std::vector<int>{0, 0}));
    EXPECT_EQ(f.logs.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(f.logs.Contains("\"BestStars\""));
    EXPECT_TRUE(BestStars::Record(1, 2, 2));
    EXPECT_EQ(SaveExtend::Get<std::string>(BestStars::Key, 2), "02");
    // Another type reads as none too (the store reports that itself).
    SaveExtend::Save<int>(3, BestStars::Key);
    EXPECT_EQ(BestStars::Load(2), (std::vector<int>{0, 0}));
}

// Played through: the score of the finished drawing is kept at once, and a worse replay keeps the best.
TEST(BestStars, AFinishedDrawingSavesItsStarsAndAWorseOneKeepsThem) {
    HandLevel f({RowsOfPaths(2), RowsOfPaths(2)});
    f.StartSaved(2);
    f.RunSeconds(1.5f);
    f.Drop(0, 0);
    f.RunSeconds(1.0f);
    f.Drop(1, 1);
    f.RunSeconds(1.0f);
    f.Game().DrawTogether();
    ASSERT_TRUE(f.RunUntilFinished());
    ASSERT_FLOAT_EQ(f.finishScores.back(), 1.0f);
    EXPECT_EQ(SaveExtend::Get<std::string>(BestStars::Key, 2), "03") << "entry 1, three stars";

    LevelManager::Instance().Replay();
    f.RunSeconds(1.5f);
    f.Drop(0, 1);
    f.RunSeconds(1.0f);
    f.Drop(1, 0);
    f.RunSeconds(1.0f);
    f.Game().DrawTogether();
    ASSERT_TRUE(f.RunUntilFinished());
    ASSERT_FLOAT_EQ(f.finishScores.back(), 0.0f);
    EXPECT_EQ(SaveExtend::Get<std::string>(BestStars::Key, 2), "03");
}

// From the level map: a finished level plays under its own number, the saved level stays, and completing
// it goes back to the player's own level.
TEST(LevelMapReplay, AFinishedLevelPlaysAgainAndTheSavedLevelNeverGoesBack) {
    HandLevel f({RowsOfPaths(1), RowsOfPaths(2), RowsOfPaths(3)});
    f.StartSaved(5);
    auto& levels = LevelManager::Instance();
    EXPECT_FALSE(levels.Replaying());
    EXPECT_EQ(levels.NextLevel(), 6);
    for (int unreached : {6, 0, -1}) EXPECT_FALSE(levels.PlayLevel(unreached)) << unreached;
    EXPECT_EQ(levels.Level(), 5);

    ASSERT_TRUE(levels.PlayLevel(3));
    EXPECT_EQ(levels.Level(), 3);
    EXPECT_EQ(levels.CurrentLevel(), 5);
    EXPECT_TRUE(levels.Replaying());
    EXPECT_EQ(f.Game().CurLevelData().LevelPaths->size(), 3u) << "order entry 2 is laid";
    EXPECT_EQ(levels.NextLevel(), 5) << "what a sale saves after a replay";
    EXPECT_EQ(SaveExtend::Get<int>("Level", 1), 5) << "playing again saves nothing";

    levels.Complete();
    EXPECT_EQ(levels.Level(), 5);
    EXPECT_FALSE(levels.Replaying());
    EXPECT_EQ(SaveExtend::Get<int>("Level", 1), 5);
    EXPECT_EQ(f.Game().CurLevelData().LevelPaths->size(), 2u) << "level 5 plays order entry 1";
    levels.Complete();
    EXPECT_EQ(levels.Level(), 6);
    EXPECT_EQ(SaveExtend::Get<int>("Level", 1), 6);
}

}  // namespace
