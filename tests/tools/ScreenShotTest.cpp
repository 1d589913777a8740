#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "support/engine/PrefsTestFolder.h"
#include "tools/ScreenShot.h"
#include "tools/Uuid.h"

namespace {

using quillory_test::PrefsTestFolder;
namespace fs = std::filesystem;

// Only the "/Assets" the game puts at the end of its data path is replaced: a player's folder named Assets
// further up stays where it is.
TEST(ScreenShotFolder, ReplacesTheClosingAssetsPartAndLeavesOtherPathsAlone) {
    const struct {
        const char* dataPath;
        const char* folder;
    } cases[] = {
        {"/home/ann/Quillory/Assets", "/home/ann/Quillory/Quillory_Screenshot/1080x1920"},
        {"/a/Assets/b/Assets", "/a/Assets/b/Quillory_Screenshot/1080x1920"},
        {"/home/ann/Assets/data/Assets", "/home/ann/Assets/data/Quillory_Screenshot/1080x1920"},
        {"/data/quillory", "/data/quillory"},  // nothing to replace: the data path itself
        {"/data/Assets/quillory", "/data/Assets/quillory"},
        {"/data/AssetsStore", "/data/AssetsStore"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScreenShot::Folder(c.dataPath, "Quillory", ScreenShot::SizeText(1080, 1920)), c.folder)
            << c.dataPath;
}

TEST(Uuid, VersionFourTextAndNeverTheSameTwice) {
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = QUARN::Util::Tools::NewUuidV4();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
    // All bits set or none: the version and variant still show, every other digit comes from the bits.
    EXPECT_EQ(QUARN::Util::Tools::NewUuidV4([] { return ~0ull; }), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    EXPECT_EQ(QUARN::Util::Tools::NewUuidV4([] { return 0ull; }), "00000000-0000-4000-8000-000000000000");
}

// A scene with the screenshot key on one object; the platform's capture is played by writing the file.
class ScreenShotKey : public ::testing::Test {
protected:
    void SetUp() override {
        context.screen = {1080, 1920};
        shot = &context.scene.CreateObject("[Tools]").AddComponent<ScreenShot>();
        shot->dataPath = (folder.Path() / "Assets").string();
        context.RunFrames(1);
    }
    // One frame with `key` down; returns the capture asked for, written as the platform would, or "".
    std::string Press(engine::Key key) {
        context.input.KeyDown(key);
        context.RunFrames(1);
        auto& pending = context.Service<engine::ScreenCaptureRequests>().pending;
        if (pending.empty()) return "";
        const engine::ScreenCaptureRequest capture = pending.back();
        pending.clear();
        quillory_test::WriteBytes(capture.path, "png");
        if (capture.written) capture.written();
        return capture.path;
    }
    std::string LastLine() const { return log.Lines().empty() ? "" : log.Lines().back().text; }

    PrefsTestFolder folder;
    engine::Context context;
    engine::LogCapture log{context.log};
    ScreenShot* shot = nullptr;
};

TEST_F(ScreenShotKey, PFreezesCapturesIntoTheSizeFolderAndCountsTheFiles) {
    const fs::path sizeFolder = folder.Path() / "Quillory_Screenshot" / "1080x1920";
    const std::string first = Press(engine::Key::P);
    EXPECT_EQ(context.time.timeScale, 0.0f);
    ASSERT_FALSE(first.empty());
    const fs::path file(first);
    EXPECT_EQ(file.parent_path(), sizeFolder);
    EXPECT_TRUE(std::regex_match(
        file.filename().string(),
        std::regex("1080x1920_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\.png")))
        << file;
    EXPECT_EQ(LastLine(), "***截图成功:" + file.filename().string() + "  |***存放路径" + sizeFolder.string() +
                              "  |***该尺寸数量1");
    EXPECT_EQ(log.Lines().back().level, engine::LogLevel::Info);

    // Frozen, a second capture: its own name, and the count holds both. A sub-folder is not counted.
    fs::create_directories(sizeFolder / "old");
    const std::string second = Press(engine::Key::P);
    EXPECT_NE(second, first);
    EXPECT_NE(LastLine().find("  |***该尺寸数量2"), std::string::npos) << LastLine();

    // Another screen size goes into a sibling folder, counted on its own.
    context.screen = {720, 1280};
    const std::string other = Press(engine::Key::P);
    EXPECT_EQ(fs::path(other).parent_path(), folder.Path() / "Quillory_Screenshot" / "720x1280");
    EXPECT_NE(LastLine().find("该尺寸数量1"), std::string::npos) << LastLine();

    EXPECT_EQ(Press(engine::Key::O), "");
    EXPECT_EQ(context.time.timeScale, 1.0f);
}

// The line says the capture is on disk, so it comes only once the platform has written it; a capture that
// fails says nothing here (the platform logs its one error), and the next one still counts right.
TEST_F(ScreenShotKey, TheCapturedLineWaitsForTheFileAndAFailedCaptureHasNone) {
    const std::size_t before = log.Lines().size();
    context.input.KeyDown(engine::Key::P);
    context.RunFrames(1);
    auto& pending = context.Service<engine::ScreenCaptureRequests>().pending;
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(log.Lines().size(), before) << "nothing is written yet";
    pending.clear();  // the platform could not write it

    const std::string next = Press(engine::Key::P);
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(log.Lines().size(), before + 1);
    EXPECT_NE(LastLine().find(fs::path(next).filename().string()), std::string::npos) << LastLine();
    EXPECT_NE(LastLine().find("  |***该尺寸数量1"), std::string::npos) << LastLine();
}

TEST_F(ScreenShotKey, OWithoutACaptureOnlyLetsTimeRunAndBothInOneFrameCaptureThenResume) {
    context.time.timeScale = 0.5f;
    const std::size_t before = log.Lines().size();
    EXPECT_EQ(Press(engine::Key::O), "");
    EXPECT_EQ(context.time.timeScale, 1.0f);
    EXPECT_EQ(log.Lines().size(), before);

    context.input.KeyDown(engine::Key::P);
    EXPECT_FALSE(Press(engine::Key::O).empty());
    EXPECT_EQ(context.time.timeScale, 1.0f);
}

TEST_F(ScreenShotKey, AFolderThatCannotBeMadeIsOneErrorAndTheGameGoesOn) {
    // A plain file where the folder would go.
    quillory_test::WriteBytes(folder.Path() / "Quillory_Screenshot", "in the way");
    EXPECT_EQ(Press(engine::Key::P), "");
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1) << quillory_test::Dump(log);
    EXPECT_NE(LastLine().find("Quillory_Screenshot/1080x1920"), std::string::npos) << LastLine();
    context.RunFrames(3);
    EXPECT_EQ(Press(engine::Key::O), "");
    EXPECT_EQ(context.time.timeScale, 1.0f);
}

}  // namespace
