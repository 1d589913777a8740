// The executable end to end: run as a player would, under SDL's offscreen video driver.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "support/CiSkip.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string Slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Executable : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef QUILLORY_EXECUTABLE
        QUILLORY_SKIP_UNLESS_CI("this build has no quillory executable to run");
#else
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder =
            fs::temp_directory_path() / ("quillory-e2e-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
#endif
    }
    void TearDown() override {
        if (!folder.empty()) fs::remove_all(folder);
    }

    // Runs the executable with `args` (quoted where needed) under SDL's offscreen driver, with the saves in
    // the test's folder unless `dataDir` is false. `environment` goes in front ("NAME=value ").
    Outcome Launch(const std::string& args, bool dataDir = true, const std::string& environment = "") const {
        Outcome run;
#ifdef QUILLORY_EXECUTABLE
        const fs::path out = folder / "stdout.txt", err = folder / "stderr.txt";
        const std::string command = environment + "SDL_VIDEODRIVER=offscreen '" +
                                    std::string(QUILLORY_EXECUTABLE) + "' " +
                                    (dataDir ? "--data-dir '" + (folder / "data").string() + "' " : "") +
                                    args + " > '" + out.string() + "' 2> '" + err.string() + "'";
        const int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = Slurp(out);
        run.err = Slurp(err);
#else
        (void)args;
        (void)dataDir;
        (void)environment;
#endif
        return run;
    }

    // A windowed run that may find no OpenGL 3.3 on this machine: then the test cannot be judged.
    Outcome LaunchWindowed(const std::string& args) {
        Outcome run = Launch(args);
        if (run.status == 1 && (run.err.find("OpenGL 3.3") != std::string::npos ||
                                run.err.find("no display") != std::string::npos ||
                                run.err.find("cannot open an OpenGL window") != std::string::npos ||
                                run.err.find("has no window") != std::string::npos))
            skipWhy = "no OpenGL 3.3 window can be made here: " + run.err;
        return run;
    }

    fs::path folder;
    std::string skipWhy;
};

struct Picture {
    int width = 0, height = 0;
    std::set<unsigned> colours;  // distinct RGB values
};

Picture ReadPng(const fs::path& file) {
    Picture p;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 4);
    if (!pixels) return p;
    for (int i = 0; i < p.width * p.height; ++i)
        p.colours.insert(pixels[i * 4] << 16 | pixels[i * 4 + 1] << 8 | pixels[i * 4 + 2]);
    stbi_image_free(pixels);
    return p;
}

TEST_F(Executable, DrawsFramesAndWritesTheLastAsPng) {
    const fs::path shot = folder / "shots" / "last.png";
    const Outcome run = LaunchWindowed("--frames 20 --screenshot '" + shot.string() + "'");
    if (!skipWhy.empty()) QUILLORY_SKIP_UNLESS_CI(skipWhy);
    ASSERT_EQ(run.status, 0) << run.err;
    const Picture picture = ReadPng(shot);
    EXPECT_EQ(picture.width, 540);
    EXPECT_EQ(picture.height, 960);
    // A real picture (desk, sheet, pens, text), not one cleared colour.
    EXPECT_GT(picture.colours.size(), 100u);
    EXPECT_NE(run.out.find("20 frames"), std::string::npos) << run.out;
}

TEST_F(Executable, KeepsThePortraitViewInAnyWindowAndRemembersTheSize) {
    const fs::path first = folder / "wide.png", second = folder / "again.png";
    const Outcome wide =
        LaunchWindowed("--frames 3 --width 900 --height 600 --screenshot '" + first.string() + "'");
    if (!skipWhy.empty()) QUILLORY_SKIP_UNLESS_CI(skipWhy);
    ASSERT_EQ(wide.status, 0) << wide.err;
    const Picture a = ReadPng(first);
    // The view is the 9:16 part of the window; the bars are not the game's screen.
    EXPECT_EQ(a.height, 600);
    EXPECT_EQ(a.width, 338);
    const std::string prefs = Slurp(folder / "data" / "prefs.json");
    EXPECT_NE(prefs.find("WindowWidth"), std::string::npos) << prefs;

    // Without a size on the command line the window opens as it was left.
    const Outcome again = LaunchWindowed("--frames 2 --screenshot '" + second.string() + "'");
    ASSERT_EQ(again.status, 0) << again.err;
    const Picture b = ReadPng(second);
    EXPECT_EQ(b.width, 338);
    EXPECT_EQ(b.height, 600);
}

TEST_F(Executable, HighResolutionView) {
    const fs::path shot = folder / "big.png";
    const Outcome run =
        LaunchWindowed("--frames 2 --width 1080 --height 1920 --screenshot '" + shot.string() + "'");
    if (!skipWhy.empty()) QUILLORY_SKIP_UNLESS_CI(skipWhy);
    ASSERT_EQ(run.status, 0) << run.err;
    const Picture picture = ReadPng(shot);
    EXPECT_EQ(picture.width, 1080);
    EXPECT_EQ(picture.height, 1920);
    EXPECT_GT(picture.colours.size(), 100u);
}

TEST_F(Executable, HeadlessRunsTheFixedStepLoopAndSaysSo) {
    const Outcome run = Launch("--headless --frames 120 --seed 5");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("headless, 120 fixed steps (2.0 s of game time)"), std::string::npos) << run.out;
}

TEST_F(Executable, CommandLineErrorsPrintTheUsageWithStatusTwo) {
    for (const char* args : {"--no-such-option", "--frames", "--frames zero", "stray"}) {
        const Outcome run = Launch(args, false);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.err.find("Usage: quillory"), std::string::npos) << args << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << args;
    }
    const Outcome help = Launch("--help", false);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--autoplay-mistakes N"), std::string::npos) << help.out;
}

TEST_F(Executable, MissingOpenGlIsOneClearLineNotACrash) {
    if (const Outcome usual = LaunchWindowed("--frames 1"); !skipWhy.empty() || usual.status != 0)
        QUILLORY_SKIP_UNLESS_CI("OpenGL 3.3 is missing here in the first place: " << usual.err);
    // Mesa can be told to offer no more than 3.0; no 3.3 core context can then be made.
    const Outcome limited = Launch("--frames 2", true, "MESA_GL_VERSION_OVERRIDE=3.0 ");
    EXPECT_EQ(limited.status, 1) << limited.err;
    EXPECT_NE(limited.err.find("OpenGL 3.3 core profile is not available"), std::string::npos) << limited.err;
    EXPECT_EQ(std::count(limited.err.begin(), limited.err.end(), '\n'), 1) << limited.err;
}

}  // namespace

namespace {

// The share of a picture's pixels close to an RGB colour.
double ShareNear(const fs::path& file, int r, int g, int b, int tolerance = 32) {
    int w = 0, h = 0, channels = 0;
    unsigned char* px = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!px) return 0;
    long near = 0;
    for (int i = 0; i < w * h; ++i)
        if (std::abs(px[i * 4] - r) <= tolerance && std::abs(px[i * 4 + 1] - g) <= tolerance &&
            std::abs(px[i * 4 + 2] - b) <= tolerance)
            ++near;
    stbi_image_free(px);
    return static_cast<double>(near) / std::max(1, w * h);
}

class AutoplayRun : public Executable, public ::testing::WithParamInterface<const char*> {};

// The first level played by autoplay through real pointer input, in each draw mode, to its score; the
// last frame shows the drawn balloons.
TEST_P(AutoplayRun, CompletesLevelOneAndShowsTheDrawnPicture) {
    const fs::path shot = folder / "level1.png";
    const Outcome run = LaunchWindowed(std::string("--autoplay-levels 1 --level 1 --draw-mode ") +
                                       GetParam() + " --frames 7200 --screenshot '" + shot.string() + "'");
    if (!skipWhy.empty()) QUILLORY_SKIP_UNLESS_CI(skipWhy);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("level 1 score 1.00"), std::string::npos) << run.out;
    ASSERT_TRUE(fs::exists(shot));
    // The balloons' paint colours (red and yellow) cover a fair part of the view.
    EXPECT_GT(ShareNear(shot, 235, 66, 66), 0.02) << "red balloon";
    EXPECT_GT(ShareNear(shot, 255, 211, 50), 0.01) << "yellow balloon";
}

INSTANTIATE_TEST_SUITE_P(DrawModes, AutoplayRun, ::testing::Values("together", "onebyone"));

TEST_F(Executable, AutoplayHeadlessPrintsAScorePerDrawingWithMistakes) {
    const Outcome run =
        Launch("--headless --autoplay-mistakes 1 --autoplay-levels 2 --level 2 --frames 20000");
    ASSERT_EQ(run.status, 0) << run.err;
    // Level 2 has three paths: one pen goes wrong first and is displaced, so the drawing still ends right.
    EXPECT_NE(run.out.find("level 2 score"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("level 3 score"), std::string::npos) << run.out;
}

}  // namespace
