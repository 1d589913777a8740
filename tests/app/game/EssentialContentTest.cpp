// Content the game cannot play without: when it is broken the game does not start, and says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/game/Game.h"
#include "app/game/GameScene.h"
#include "engine/core/Context.h"
#include "framework/tools/SaveExtend.h"
#include "play/GameManager.h"
#include "support/engine/PrefsTestFolder.h"

namespace {

namespace fs = std::filesystem;

struct Broken {
    const char* file;  // under assets/, replaced by a broken copy
    const char* said;  // what the error line says
};

class EssentialContent : public ::testing::TestWithParam<Broken> {};

TEST_P(EssentialContent, BrokenFileStopsTheBuildWithAnErrorNamingIt) {
    // The shipped assets, linked entry by entry, with one file broken.
    quillory_test::PrefsTestFolder assets;
    const fs::path shipped = fs::path(QUILLORY_SOURCE_DIR) / "assets";
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != GetParam().file)
            fs::create_symlink(entry.path(), assets / entry.path().filename().string());
    quillory_test::WriteBytes(assets / GetParam().file, "{ \"broken\": ");

    engine::Context ctx;
    engine::LogCapture log(ctx.log);
    EXPECT_FALSE(quillory::BuildGameScene(ctx, assets.Path())) << quillory_test::Dump(log);
    const std::string file = (assets / GetParam().file).string();
    EXPECT_TRUE(log.Contains(file)) << quillory_test::Dump(log);
    EXPECT_TRUE(log.Contains(GetParam().said)) << quillory_test::Dump(log);
}

INSTANTIATE_TEST_SUITE_P(Files, EssentialContent,
                         ::testing::Values(Broken{"pen.json", "No pen to play with"},
                                           Broken{"colors.json", "No playable level"},
                                           Broken{"paper.json", "malformed JSON"}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

// A level file is read when its level comes up: one broken then is reported, naming the file and the field,
// and left out of the order, and the game plays the next level instead of stopping.
TEST(BrokenLevel, MetAtLevelStartIsReportedAndTheNextLevelPlays) {
    quillory_test::PrefsTestFolder assets;
    const fs::path shipped = fs::path(QUILLORY_SOURCE_DIR) / "assets";
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "levels")
            fs::create_symlink(entry.path(), assets / entry.path().filename().string());
    fs::create_directories(assets / "levels");
    for (const auto& entry : fs::directory_iterator(shipped / "levels"))
        if (entry.path().filename() != "balloon.json")  // the first level played
            fs::create_symlink(entry.path(), assets / "levels" / entry.path().filename().string());
    std::string text = quillory_test::ReadBytes(shipped / "levels" / "balloon.json");
    const std::size_t radius = text.find("\"radius\":");
    ASSERT_NE(radius, std::string::npos);
    const std::size_t value = radius + 9;
    text.replace(value, text.find(',', value) - value, " \"wide\"");
    quillory_test::WriteBytes(assets / "levels" / "balloon.json", text);

    engine::Context ctx;
    engine::LogCapture log(ctx.log);
    QUARN::Util::Tools::SaveExtend::Save<int>(1, "Level");
    const auto scene = quillory::BuildGameScene(ctx, assets.Path());
    ASSERT_TRUE(scene) << quillory_test::Dump(log);
    EXPECT_FALSE(log.Contains("balloon.json")) << "read before its level came up";
    const auto orderBefore = scene->content->levelOrder.order;
    ASSERT_EQ(orderBefore.front(), 2);  // balloon

    ctx.RunFrames(2);
    const std::string file = (assets / "levels" / "balloon.json").string();
    EXPECT_TRUE(log.Contains(file + ": radius: is not a number; level left out")) << quillory_test::Dump(log);
    const auto& order = scene->content->levelOrder.order;
    EXPECT_EQ(order, std::vector<std::int32_t>(orderBefore.begin() + 1, orderBefore.end()));
    const auto& playing = Quillory::Manager::GameManager::Instance().CurLevelData();
    ASSERT_TRUE(playing.LevelPaths);
    EXPECT_EQ(playing.LevelPaths, scene->content->levelFactory.GetLevelData(order.front() - 1).LevelPaths);
}

}  // namespace

namespace {

// The game's level manager asks the files wait given before the build, and the level starts only when the
// wait lets it.
TEST(LevelFilesWait, TheBuiltGameWaitsForALevelsFilesBeforeStartingIt) {
    quillory_test::PrefsTestFolder data;
    engine::Context ctx;
    std::vector<int> asked;
    std::function<void()> startLater;
    quillory::SetLevelFilesWait([&](int level, std::function<void()> start) {
        asked.push_back(level);
        startLater = std::move(start);
    });
    quillory::Options options;
    options.level = 10;
    options.assets = QUILLORY_SOURCE_DIR "/assets";
    const bool built = quillory::BuildGame(ctx, options);
    quillory::SetLevelFilesWait(nullptr);  // for the games built after this one
    ASSERT_TRUE(built);
    ctx.RunFrames(2);
    EXPECT_EQ(asked, std::vector<int>{10});
    EXPECT_FALSE(Quillory::Manager::GameManager::Instance().CurLevelData().LevelPaths);
    ASSERT_TRUE(startLater);
    startLater();
    EXPECT_TRUE(Quillory::Manager::GameManager::Instance().CurLevelData().LevelPaths);
    EXPECT_EQ(Quillory::Manager::LevelManager::Instance().Level(), 10);
}

}  // namespace
