// Content the game cannot play without: when it is broken the game does not start, and says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game/GameScene.h"
#include "engine/core/Context.h"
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

}  // namespace
