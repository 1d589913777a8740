// The executable end to end: run as a player would, under SDL's offscreen video driver.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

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

    // Runs the executable with `args` (quoted where needed) under SDL's offscreen driver (unless `offscreen`
    // is false), with the saves in the test's folder unless `dataDir` is false. `environment` goes in front
    // ("NAME=value ").
    Outcome Launch(const std::string& args, bool dataDir = true, const std::string& environment = "") const {
        Outcome run;
#ifdef QUILLORY_EXECUTABLE
        const fs::path out = folder / "stdout.txt", err = folder / "stderr.txt";
        const std::string command = environment + (offscreen ? "SDL_VIDEODRIVER=offscreen '" : "'") +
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
        return LaunchWindowedWith(args, "");
    }
    Outcome LaunchWindowedWith(const std::string& args, const std::string& environment) {
        Outcome run = Launch(args, true, environment);
        if (run.status == 1 && (run.err.find("OpenGL 3.3") != std::string::npos ||
                                run.err.find("no display") != std::string::npos ||
                                run.err.find("cannot open an OpenGL window") != std::string::npos ||
                                run.err.find("has no window") != std::string::npos))
            skipWhy = "no OpenGL 3.3 window can be made here: " + run.err;
        return run;
    }

    fs::path folder;
    std::string skipWhy;
    bool offscreen = true;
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
    fs::create_directories(shot.parent_path());  // captures go only into a folder that is there
    // A size of its own: without one the window is fitted to the display, which differs between machines.
    const Outcome run =
        LaunchWindowed("--frames 20 --width 540 --height 960 --screenshot '" + shot.string() + "'");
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
    // The view is the 3:4 part of the window; the desk continued beside it is not the game's screen.
    EXPECT_EQ(a.height, 600);
    EXPECT_EQ(a.width, 450);
    const std::string prefs = Slurp(folder / "data" / "prefs.json");
    EXPECT_NE(prefs.find("WindowWidth"), std::string::npos) << prefs;

    // Without a size on the command line the window opens as it was left.
    const Outcome again = LaunchWindowed("--frames 2 --screenshot '" + second.string() + "'");
    ASSERT_EQ(again.status, 0) << again.err;
    const Picture b = ReadPng(second);
    EXPECT_EQ(b.width, 450);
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

TEST_F(Executable, CommandLineErrorsSayWhatInOneLineWithStatusTwo) {
    for (const char* args : {"--no-such-option", "--frames", "--frames zero", "stray", "-- stray"}) {
        const Outcome run = Launch(args, false);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.err.rfind("quillory: ", 0), 0u) << args << ": " << run.err;
        EXPECT_NE(run.err.find("see --help\n"), std::string::npos) << args << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << args;
    }
    const Outcome help = Launch("--help", false);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--autoplay-mistakes N"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("Exit status:"), std::string::npos) << help.out;
}

// Without a display the game says so and stops, instead of running unseen on SDL's offscreen driver;
// a display that does not answer is no display either. `timeout` stands guard against the old endless run.
TEST_F(Executable, WithoutADisplayItStopsAndPointsToHeadless) {
    offscreen = false;
    for (const char* environment :
         {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 ",
          "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4917 timeout 20 ",
          "env -u DISPLAY -u SDL_VIDEODRIVER WAYLAND_DISPLAY=quillory-no-such-display timeout 20 "}) {
        const Outcome run = Launch("", true, environment);
        EXPECT_EQ(run.status, 1) << environment << run.err;
        EXPECT_NE(run.err.find("no display"), std::string::npos) << environment << run.err;
        EXPECT_NE(run.err.find("--headless"), std::string::npos) << environment << run.err;
    }
    // Headless needs none.
    const Outcome headless =
        Launch("--headless --frames 2", true, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    EXPECT_EQ(headless.status, 0) << headless.err;
}

// The same seed replays the same run in a window (fixed steps, as headless) and headless: the same items
// chosen, the same offers accepted, the same wallet.
TEST_F(Executable, ASeedReplaysTheSameRunWindowedAndHeadless) {
    const std::string play = "--seed 4242 --autoplay-levels 3 --level 1 --width 540 --height 960 ";
    const Outcome headless = Launch("--headless --frames 60000 " + play);
    ASSERT_EQ(headless.status, 0) << headless.err;
    fs::remove_all(folder / "data");  // a fresh start for the second run
    const Outcome windowed = LaunchWindowed("--frames 60000 " + play);
    if (!skipWhy.empty()) QUILLORY_SKIP_UNLESS_CI(skipWhy);
    ASSERT_EQ(windowed.status, 0) << windowed.err;
    const auto saleLines = [](const std::string& out) {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.find(" item ") != std::string::npos || line.find(" price ") != std::string::npos)
                lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> expected = saleLines(headless.out);
    ASSERT_EQ(expected.size(), 6u) << headless.out;  // an item and a sale for each of the 3 levels
    EXPECT_EQ(saleLines(windowed.out), expected) << windowed.out;
}

TEST_F(Executable, AReportThatCannotBeWrittenFailsTheRun) {
    const fs::path report = folder / "no" / "such" / "report.json";
    const Outcome run = Launch("--headless --frames 2 --report '" + report.string() + "'");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find(report.string()), std::string::npos) << run.err;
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

// Three levels played by autoplay through real pointer input, in each draw mode: each goes through the
// finish panel, whose next button autoplay presses; the run quits on the third's result, which the last
// frame shows: the panel's card and its green bar and next button. Unpaced: every frame is still drawn,
// only not held back to 60 a second (the paced window is played by the seed replay above).
TEST_P(AutoplayRun, PlaysThreeLevelsThroughTheFinishPanel) {
    const fs::path shot = folder / "level3.png", report = folder / "report.json";
    const Outcome run = LaunchWindowed(
        std::string("--unpaced --autoplay-levels 3 --autoplay-quit-on-result --level 1 --draw-mode ") +
        GetParam() + " --frames 14400 --screenshot '" + shot.string() + "' --report '" + report.string() +
        "'");
    if (!skipWhy.empty()) QUILLORY_SKIP_UNLESS_CI(skipWhy);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* line : {"level 1 score 1.00", "level 2 score 1.00", "level 3 score 1.00"})
        EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
    EXPECT_EQ(Count(run.out, "press next"), 2u) << run.out;
    const nlohmann::json state = nlohmann::json::parse(Slurp(report));
    EXPECT_EQ(state["level"]["number"], 3);
    EXPECT_TRUE(state["panels"]["FinishPanel"]["complete"]["active"].get<bool>());
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(ShareNear(shot, 247, 244, 240, 12), 0.15) << "the card";
    EXPECT_GT(ShareNear(shot, 70, 195, 80, 40), 0.01) << "the full bar and the next button";
}

INSTANTIATE_TEST_SUITE_P(DrawModes, AutoplayRun, ::testing::Values("together", "onebyone"));

class ShippedLevelsAutoplay : public Executable, public ::testing::WithParamInterface<const char*> {};

// From a fresh data folder, autoplay goes through every shipped level in playing order, each to a full score.
TEST_P(ShippedLevelsAutoplay, ScoresEveryLevelFullInOrder) {
    std::ifstream catalogue(fs::path(QUILLORY_SOURCE_DIR) / "assets" / "levels" / "catalogue.json");
    const std::string text((std::istreambuf_iterator<char>(catalogue)), std::istreambuf_iterator<char>());
    const auto levels = static_cast<int>(std::count(text.begin(), text.end(), '.'));  // one ".json" each
    ASSERT_GE(levels, 30);
    const Outcome run = Launch("--headless --autoplay-levels " + std::to_string(levels) + " --draw-mode " +
                               GetParam() + " --frames 400000");
    ASSERT_EQ(run.status, 0) << run.err;
    for (int level = 1; level <= levels; ++level)
        EXPECT_NE(run.out.find("level " + std::to_string(level) + " score 1.00\n"), std::string::npos)
            << "level " << level << "\n"
            << run.out;
    EXPECT_EQ(run.out.find("level " + std::to_string(levels + 1) + " score"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(DrawModes, ShippedLevelsAutoplay, ::testing::Values("together", "onebyone"));

TEST_F(Executable, AutoplayHeadlessPrintsAScorePerDrawingWithMistakes) {
    const Outcome run =
        Launch("--headless --autoplay-mistakes 1 --autoplay-levels 2 --level 2 --frames 20000");
    ASSERT_EQ(run.status, 0) << run.err;
    // One pen goes wrong first and is displaced, so the drawing still ends right.
    EXPECT_NE(run.out.find("level 2 score"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("level 3 score"), std::string::npos) << run.out;
}

}  // namespace

namespace {

// Headless runs, checked through the state report written at exit.
class ReportRun : public Executable {
protected:
    nlohmann::json RunAndReport(const std::string& args, Outcome& run) {
        const fs::path report = folder / "report.json";
        run = Launch("--headless --frames 30000 " + args + " --report '" + report.string() + "'");
        return fs::exists(report) ? nlohmann::json::parse(Slurp(report)) : nlohmann::json();
    }
    static std::vector<std::string> Texts(const nlohmann::json& panel) {
        std::vector<std::string> out;
        for (const auto& t : panel["texts"]) out.push_back(t["text"].get<std::string>());
        return out;
    }
};

TEST_F(ReportRun, APerfectFirstLevelQuitOnItsResultReportsItAll) {
    Outcome run;
    const nlohmann::json state =
        RunAndReport("--autoplay --autoplay-levels 1 --autoplay-quit-on-result --level 1", run);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(state["level"]["number"], 1);
    EXPECT_EQ(state["saved"]["Level"], 1);
    const nlohmann::json& finish = state["panels"]["FinishPanel"];
    EXPECT_TRUE(finish["active"].get<bool>());
    const auto texts = Texts(finish);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "100% ACCURATE"), texts.end()) << finish.dump();
    EXPECT_TRUE(finish["complete"]["active"].get<bool>());
    EXPECT_FALSE(finish["fail"]["active"].get<bool>());
    EXPECT_EQ(finish["stars"], 3);
    const nlohmann::json& play = state["panels"]["PlayPanel"];
    EXPECT_TRUE(play["preview"].get<bool>());
    const auto playTexts = Texts(play);
    EXPECT_NE(std::find(playTexts.begin(), playTexts.end(), "LEVEL 1"), playTexts.end()) << play.dump();
    EXPECT_EQ(play["money"], 0);
    EXPECT_EQ(state["sheet"]["present"], true);
}

// Past the last shipped level the order starts again: level N of an order of N plays its last entry and
// level N + 1 its first, each to a full score (told apart by their pens, as the level files list them).
TEST_F(ReportRun, TheLevelAfterTheLastShippedOnePlaysTheFirstAgain) {
    const fs::path levels = fs::path(QUILLORY_SOURCE_DIR) / "assets" / "levels";
    const nlohmann::json catalogue = nlohmann::json::parse(Slurp(levels / "catalogue.json"));
    const auto& order = catalogue["order"];
    const int n = static_cast<int>(order.size());
    const auto pensOfEntry = [&](int entry) {
        const std::string file = catalogue["levels"][order[static_cast<std::size_t>(entry)].get<int>() - 1];
        return nlohmann::json::parse(Slurp(levels / file))["paths"].size();
    };
    ASSERT_NE(pensOfEntry(n - 1), pensOfEntry(0)) << "the first and last levels look alike";
    for (const auto& [level, entry] : {std::pair{n, n - 1}, std::pair{n + 1, 0}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Outcome run;
        const nlohmann::json state = RunAndReport(
            "--autoplay --autoplay-levels 1 --autoplay-quit-on-result --level " + std::to_string(level), run);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("level " + std::to_string(level) + " score 1.00\n"), std::string::npos)
            << run.out;
        EXPECT_EQ(state["level"]["number"], level);
        EXPECT_EQ(state["level"]["pens"], pensOfEntry(entry));
    }
}

TEST_F(ReportRun, TwoMistakesOnTheFirstLevelShowTheFailBlock) {
    Outcome run;
    const nlohmann::json state = RunAndReport(
        "--autoplay --autoplay-mistakes 2 --autoplay-levels 1 --autoplay-quit-on-result --level 1", run);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("level 1 score 0.00"), std::string::npos) << run.out;
    const nlohmann::json& finish = state["panels"]["FinishPanel"];
    EXPECT_TRUE(finish["fail"]["active"].get<bool>());
    EXPECT_FALSE(finish["complete"]["active"].get<bool>());
    const auto texts = Texts(finish);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "0% ACCURATE"), texts.end()) << finish.dump();
    EXPECT_TRUE(finish["fail"]["retryButton"].get<bool>()) << finish.dump();
    EXPECT_TRUE(finish["fail"]["skipButton"].get<bool>()) << finish.dump();
    for (const char* label : {"RETRY", "SKIP"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label << finish.dump();
}

// A failed drawing is answered by SKIP (on to the bag and the sale, the level done) or, when asked, by
// RETRY once: the same level again with nothing paid, played right this time, and then on.
TEST_F(ReportRun, AFailedDrawingIsSkippedOrRetriedOnceAndTheRunGoesOn) {
    const struct {
        const char* option;
        std::vector<const char*> lines;  // in this order
        std::size_t firstLevelScores;
    } cases[] = {
        {"", {"level 1 score 0.00", "press skip", "level 1 item", "level 2 score 0.00", "press skip"}, 1},
        {"--autoplay-retry",
         {"level 1 score 0.00", "press retry", "level 1 retry", "level 1 score 1.00", "press next",
          "level 1 item", "level 2 score 0.00", "level 2 retry", "level 2 score 1.00"},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        fs::remove_all(folder / "data");
        Outcome run;
        const nlohmann::json state =
            RunAndReport(std::string("--autoplay-mistakes 2 --autoplay-levels 2 --level 1 ") + c.option, run);
        ASSERT_EQ(run.status, 0) << run.err;
        std::size_t at = 0;
        for (const char* line : c.lines) {
            at = run.out.find(line, at);
            ASSERT_NE(at, std::string::npos) << line << " in order in\n" << run.out;
        }
        EXPECT_EQ(Count(run.out, "level 1 score"), c.firstLevelScores) << run.out;
        EXPECT_EQ(Count(run.out, "retry"), std::string(c.option).empty() ? 0u : 4u) << run.out;
        // Two sales, one a level: a retry pays nothing and does not move the level on.
        ASSERT_EQ(state["sale"]["sales"].size(), 2u) << state["sale"].dump();
        EXPECT_EQ(state["sale"]["sales"][0]["level"], 1);
        EXPECT_EQ(state["sale"]["sales"][1]["level"], 2);
        EXPECT_EQ(state["saved"]["Level"], 3);
        EXPECT_EQ(state["saved"]["QuilloryMoney"], state["sale"]["sales"][1]["wallet"]);
    }
}

TEST_F(ReportRun, ThreeLevelsInEachDrawModeGoThroughTheNextButton) {
    for (const char* mode : {"together", "onebyone"}) {
        SCOPED_TRACE(mode);
        fs::remove_all(folder / "data");
        Outcome run;
        const nlohmann::json state = RunAndReport(
            std::string("--autoplay --autoplay-levels 3 --autoplay-quit-on-result --level 1 --draw-mode ") +
                mode,
            run);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Count(run.out, "press next"), 2u) << run.out;
        EXPECT_EQ(Count(run.out, "press play"), std::string(mode) == "together" ? 3u : 0u) << run.out;
        EXPECT_EQ(state["level"]["number"], 3);
        EXPECT_EQ(state["saved"]["Level"], 3) << "each next saved the next level at once";
    }
}

// At the largest level number the next level is the same level: autoplay plays it again.
TEST_F(Executable, AutoplayReplaysWhenTheNextLevelIsTheSameLevel) {
    const Outcome run = Launch("--headless --autoplay-levels 2 --level 2147483647 --frames 30000");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string line = "level 2147483647 score";
    const std::size_t first = run.out.find(line);
    ASSERT_NE(first, std::string::npos) << run.out;
    EXPECT_NE(run.out.find(line, first + 1), std::string::npos) << run.out;
}

TEST_F(Executable, AWindowLargerThanTheScreenIsShrunkToFit) {
    if (const Outcome usual = LaunchWindowed("--frames 1"); !skipWhy.empty() || usual.status != 0)
        QUILLORY_SKIP_UNLESS_CI("no window can be made here in the first place: " << usual.err);
    const fs::path shot = folder / "huge.png";
    const Outcome run =
        Launch("--frames 1 --width 100000 --height 100000 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const Picture picture = ReadPng(shot);
    EXPECT_GT(picture.height, 0);
    EXPECT_LE(picture.height, 3840);
}

// The screenshot goes only into a folder that is there; a missing one is an error before the game runs.
TEST_F(Executable, ScreenshotIntoAMissingFolderIsAnErrorAndCreatesNothing) {
    const fs::path missing = folder / "no" / "such";
    const Outcome run = Launch("--frames 1 --screenshot '" + (missing / "shot.png").string() + "'");
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find((folder / "no").string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("no such folder"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(folder / "no"));
}

// A capture that cannot be written is one error and never the success line.
TEST_F(Executable, AScreenshotOntoAFullDeviceIsAnErrorNotASuccess) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const Outcome run = LaunchWindowed("--frames 2 --width 270 --height 480 --screenshot /dev/full");
    if (!skipWhy.empty()) QUILLORY_SKIP_UNLESS_CI(skipWhy);
    EXPECT_EQ(Count(run.err, "screen captured"), 0u) << run.err;
    EXPECT_EQ(Count(run.err, "screen capture failed: cannot write /dev/full"), 1u) << run.err;
}

// scene.json is read as strictly as the other content: a block that is missing, a field of the wrong form or
// a number the scene cannot show ends the start with one error naming the file and the field, and status 1.
TEST_F(Executable, ABadSceneFileNamesItsFieldAndEndsTheStart) {
    const fs::path assets = folder / "assets";
    fs::copy(fs::path(QUILLORY_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    const nlohmann::json good = nlohmann::json::parse(Slurp(assets / "scene.json"));
    const std::string file = (assets / "scene.json").string();
    const struct {
        const char* pointer;
        std::optional<nlohmann::json> value;  // none: the field is removed
        std::string error;
    } cases[] = {
        {"/camera", std::nullopt, file + ": camera: is missing"},
        {"/lightLine", std::nullopt, file + ": lightLine: is missing"},
        {"/rack/trayColor", std::nullopt, file + ": rack.trayColor: is missing"},
        {"/desk/size", nlohmann::json{40, 40, 0}, file + ": desk.size: is not a point [x, y]"},
        {"/camera/fieldOfView", 0, file + ": camera.fieldOfView: is 0, outside 1..179"},
        {"/penStart", nlohmann::json{0, 3e38, 0}, file + ": penStart[1]: is 3e+38, outside -100..100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        nlohmann::json bad = good;
        const nlohmann::json::json_pointer at(c.pointer);
        if (c.value)
            bad[at] = *c.value;
        else
            bad[at.parent_pointer()].erase(at.back());
        std::ofstream(assets / "scene.json") << bad.dump();
        const Outcome run = Launch("--headless --frames 2 --assets '" + assets.string() + "'");
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(Count(run.err, c.error), 1u) << run.err;
    }
}

// The interface's pictures are loaded once for the whole game: a broken table or a missing picture is said
// once (not once per set of panels), and the game still starts in plain colours.
TEST_F(Executable, ABrokenInterfaceSpriteIsSaidOnceAndTheGameStarts) {
    const fs::path assets = folder / "assets";
    const struct {
        const char* name;
        std::function<void()> breakIt;
        std::string error;
    } cases[] = {
        {"a missing picture", [&] { fs::remove(assets / "ui" / "coin.png"); }, "coin.png"},
        {"a broken table", [&] { std::ofstream(assets / "ui" / "sprites.json") << "{"; },
         "(the interface draws in plain colours)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(assets);
        fs::copy(fs::path(QUILLORY_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
        c.breakIt();
        const Outcome run = Launch("--headless --frames 2 --assets '" + assets.string() + "'");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Count(run.err, c.error), 1u) << run.err;
    }
}

TEST_F(Executable, VersionPrintsOneLine) {
    for (const char* args : {"--version", "-V"}) {
        const Outcome run = Launch(args, false);
        EXPECT_EQ(run.status, 0) << args;
        EXPECT_EQ(run.out.rfind("quillory ", 0), 0u) << args << run.out;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << args << run.out;
    }
}

// The whole loop headless with the sound on (the silent device) and off; the data folder gets its log,
// the last run's log and the analytics file, which tags the install only on the first start.
TEST_F(Executable, HeadlessAutoplayWithSoundOnAndOffKeepsItsLogsAndAnalytics) {
    const std::string play = "--headless --autoplay-levels 1 --level 1 --frames 20000 --sound ";
    const Outcome on = Launch(play + "on");
    ASSERT_EQ(on.status, 0) << on.err;
    EXPECT_NE(on.out.find("level 1 score 1.00"), std::string::npos) << on.out;
    EXPECT_NE(on.out.find("sound on, "), std::string::npos) << on.out;
    EXPECT_NE(on.out.find("pen pick-up 2, snap 2, scribble 1, star ding 1 1, star ding 2 1, star ding 3 1"),
              std::string::npos)
        << on.out;

    const fs::path report = folder / "report.json";
    const Outcome off = Launch(play + "off --report '" + report.string() + "'");
    ASSERT_EQ(off.status, 0) << off.err;
    EXPECT_NE(off.out.find("level 1 score 1.00"), std::string::npos) << off.out;
    EXPECT_NE(off.out.find("sound off, "), std::string::npos) << off.out;
    const nlohmann::json settings = nlohmann::json::parse(Slurp(report))["settings"];
    EXPECT_EQ(settings["menuOpen"], false) << settings.dump();
    EXPECT_EQ(settings["sound"]["enabled"], false) << settings.dump();
    EXPECT_EQ(settings["sound"]["stored"], 0) << settings.dump();
    EXPECT_EQ(settings["toggles"][0]["marker"], "off") << settings.dump();
    EXPECT_EQ(settings["vibration"]["marker"], "on") << settings.dump();
    EXPECT_EQ(settings["vibration"]["haptics"], true) << settings.dump();
    EXPECT_EQ(settings["sound"]["asked"]["snap"], 2) << settings.dump();
    EXPECT_NE(Slurp(folder / "data" / "prefs.json").find("\"SoundEnable\""), std::string::npos);

    EXPECT_NE(Slurp(folder / "data" / "quillory.log").find("Loaded"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder / "data" / "quillory.log.1"));
    const std::string analytics = Slurp(folder / "data" / "analytics.jsonl");
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), '\n'), 3) << analytics;
    EXPECT_EQ(analytics.find("new_user_tag"), analytics.rfind("new_user_tag")) << "tagged once";
}

TEST_F(Executable, AWindowLeftTinyReopensPlayable) {
    const fs::path shot = folder / "reopened.png";
    const Outcome tiny = LaunchWindowed("--frames 2 --width 200 --height 200");
    if (!skipWhy.empty()) QUILLORY_SKIP_UNLESS_CI(skipWhy);
    ASSERT_EQ(tiny.status, 0) << tiny.err;
    const Outcome again = LaunchWindowed("--frames 2 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(again.status, 0) << again.err;
    // The playable minimum window, 320 x 480, is a portrait shape the view fills whole.
    const Picture view = ReadPng(shot);
    EXPECT_EQ(view.width, 320);
    EXPECT_EQ(view.height, 480);
}

TEST_F(Executable, NoSoundDeviceRunsSilentAndSaysSoOnce) {
    const Outcome run = LaunchWindowedWith("--frames 20", "SDL_AUDIODRIVER=no-such-driver ");
    if (!skipWhy.empty()) QUILLORY_SKIP_UNLESS_CI(skipWhy);
    ASSERT_EQ(run.status, 0) << run.err;
    std::size_t lines = 0;
    for (std::size_t at = run.err.find("no sound device"); at != std::string::npos;
         at = run.err.find("no sound device", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << run.err;
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;

    // Left to choose its own driver: a device, or one quiet line, never a page of driver errors.
    const Outcome own = LaunchWindowedWith("--frames 5", "env -u SDL_AUDIODRIVER ");
    ASSERT_EQ(own.status, 0) << own.err;
    const bool opened = own.err.find("[info] sound: ") != std::string::npos;
    const bool silent = Count(own.err, "no sound device, running silent") == 1;
    EXPECT_TRUE(opened != silent) << own.err;
    if (silent) {
        EXPECT_EQ(own.err.find("ALSA lib"), std::string::npos) << own.err;
    }
}

TEST_F(Executable, AutoplaySellsFiveItemsAndTheWalletAddsUp) {
    const fs::path report = folder / "report.json";
    const Outcome run =
        Launch("--headless --autoplay --autoplay-levels 5 --frames 60000 --report '" + report.string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    int sales = 0, sum = 0, lastWallet = -1, lastLevel = 0;
    while (std::getline(lines, line)) {
        int level = 0, price = 0, wallet = 0;
        if (std::sscanf(line.c_str(), "level %d price %d wallet %d", &level, &price, &wallet) != 3) continue;
        ++sales;
        sum += price;
        EXPECT_EQ(wallet, sum) << line;
        EXPECT_EQ(level, lastLevel + 1) << line;
        EXPECT_GE(price, 0);
        EXPECT_LE(price, 400);
        lastLevel = level;
        lastWallet = wallet;
    }
    EXPECT_EQ(sales, 5) << run.out;
    const std::string prefs = Slurp(folder / "data" / "prefs.json");
    const auto money = nlohmann::json::parse(prefs)["values"]["QuilloryMoney"]["int"];
    EXPECT_EQ(money.get<int>(), lastWallet) << prefs;
    // The report keeps every sale, the last one's wallet being the stored one.
    const nlohmann::json sale = nlohmann::json::parse(Slurp(report))["sale"];
    ASSERT_EQ(sale["sales"].size(), 5u) << sale.dump();
    EXPECT_EQ(sale["sales"][4]["wallet"], lastWallet);
    EXPECT_FALSE(sale["sellScene"].get<bool>()) << "back at the desk";
}

// The whole road of three levels: each drawing is scored, an item chosen from the bag, the sheet pasted and
// torn off; each completion saves the next level, and the report keeps what the last tear left.
TEST_F(ReportRun, ThreeLevelsGoThroughTheBagThePasteAndTheTear) {
    Outcome run;
    const nlohmann::json state = RunAndReport("--autoplay --autoplay-levels 3 --level 4 --seed 9", run);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* line : {"level 4 score", "level 4 item ", "level 5 score", "level 5 item ",
                             "level 6 score", "level 6 item "})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << " missing from\n" << run.out;
    EXPECT_EQ(Count(run.out, "press paste"), 3u) << run.out;
    EXPECT_EQ(state["saved"]["Level"], 7) << "three completions from level 4";
    EXPECT_EQ(state["level"]["number"], 7);
    const nlohmann::json& tear = state["item"]["lastTear"];
    ASSERT_TRUE(tear.is_object()) << state.dump(2);
    EXPECT_EQ(tear["level"], 6);
    const std::string item = tear["item"].get<std::string>();
    EXPECT_NE(run.out.find("level 6 item " + item), std::string::npos) << item << "\n" << run.out;
    EXPECT_TRUE(tear["sheet"]["torn"].get<bool>());
    EXPECT_FALSE(tear["sheet"]["filmShown"].get<bool>());
    EXPECT_TRUE(tear["sheet"]["onItem"].get<bool>());
    EXPECT_TRUE(state["item"]["current"].is_null()) << "the item went back with the sheet";
}

// The report shows each saved value by the type it is stored with, and asks nothing of the store: keys the
// game never reads are not taken for misread values, and nothing is kept aside for them.
TEST_F(ReportRun, SavedValuesAreReportedByTheirStoredTypeAndLeftAlone) {
    const fs::path data = folder / "data";
    fs::create_directories(data);
    std::ofstream(data / "prefs.json")
        << R"({"version":1,"values":{"Level":{"int":2},"QuilloryMoney":{"int":40},)"
           R"("Name":{"string":"Ada"},"Volume":{"float":0.5}}})";
    Outcome run;
    const nlohmann::json state = RunAndReport("--frames 30", run);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json expected = {{"Level", 2}, {"QuilloryMoney", 40}, {"Name", "Ada"}, {"Volume", 0.5}};
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(state["saved"][key], value) << key;
    EXPECT_EQ(run.err.find("holds a"), std::string::npos) << run.err;
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    const std::string stored = Slurp(data / "prefs.json");
    EXPECT_NE(stored.find("\"Ada\""), std::string::npos) << stored;
}

}  // namespace

namespace {

struct BadSave {
    const char* name;
    std::function<void(const fs::path&)> place;  // puts the bad prefs.json in place
};

class BadSaveAtStart : public Executable, public ::testing::WithParamInterface<BadSave> {};

// A save the game cannot use never stops it starting: one warning, the bad entry kept aside, the game runs.
TEST_P(BadSaveAtStart, StartsWithOneWarningAndKeepsTheFileAside) {
    const fs::path data = folder / "data";
    fs::create_directories(data);
    GetParam().place(data / "prefs.json");
    // A start that blocks on the file would hang: the run is cut off after 30 s.
    const Outcome run = Launch("--headless --frames 2", true, "timeout 30 env ");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string all = run.out + run.err;
    EXPECT_NE(all.find("prefs.json.corrupt-1"), std::string::npos) << all;
    EXPECT_TRUE(fs::exists(fs::symlink_status(data / "prefs.json.corrupt-1")));
}

INSTANTIATE_TEST_SUITE_P(
    Saves, BadSaveAtStart,
    ::testing::Values(BadSave{"NumberBeyondADouble",
                              [](const fs::path& p) {
                                  std::ofstream(p) << R"({"version":1,"values":{"Vol":{"float":1e400}}})";
                              }},
                      BadSave{"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// What lies at the log's or the analytics file's name when the game starts; `check` looks at the folder
// after.
struct OddFile {
    const char* name;
    const char* file;  // quillory.log or analytics.jsonl
    std::function<void(const fs::path& at, const fs::path& folder)> place;
    std::function<void(const fs::path& folder)> check;
};

class OddFileAtStart : public Executable, public ::testing::WithParamInterface<OddFile> {};

// Anything but a regular file at those names is left alone with one warning, and the game plays without it.
TEST_P(OddFileAtStart, IsLeftAloneWithOneWarningAndTheGamePlays) {
    const fs::path data = folder / "data";
    fs::create_directories(data);
    const OddFile& odd = GetParam();
    odd.place(data / odd.file, folder);
    // A start that blocks on the file would hang, deaf to SIGTERM: the run is killed after 30 s.
    const Outcome run =
        Launch("--headless --autoplay-levels 1 --level 1 --frames 20000", true, "timeout -s KILL 30 env ");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("level 1 score 1.00"), std::string::npos) << run.out;
    // The console has every line the log has.
    EXPECT_EQ(Count(run.err, (data / odd.file).string() + " is not a regular file"), 1u) << run.err;
    odd.check(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OddFileAtStart,
    ::testing::Values(OddFile{"AnalyticsFifo", "analytics.jsonl",
                              [](const fs::path& at, const fs::path&) {
                                  ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
                              },
                              [](const fs::path& folder) {
                                  EXPECT_EQ(fs::symlink_status(folder / "data" / "analytics.jsonl").type(),
                                            fs::file_type::fifo);
                              }},
                      OddFile{"AnalyticsLink", "analytics.jsonl",
                              [](const fs::path& at, const fs::path& folder) {
                                  std::ofstream(folder / "other.txt") << "someone else's file\n";
                                  fs::create_symlink(folder / "other.txt", at);
                              },
                              [](const fs::path& folder) {
                                  EXPECT_EQ(Slurp(folder / "other.txt"), "someone else's file\n");
                              }},
                      OddFile{"DanglingLogLink", "quillory.log",
                              [](const fs::path& at, const fs::path& folder) {
                                  fs::create_directories(folder / "elsewhere");
                                  fs::create_symlink(folder / "elsewhere" / "made.log", at);
                              },
                              [](const fs::path& folder) {
                                  EXPECT_FALSE(fs::exists(folder / "elsewhere" / "made.log"));
                                  EXPECT_TRUE(fs::is_symlink(folder / "data" / "quillory.log"));
                                  EXPECT_FALSE(fs::exists(folder / "data" / "quillory.log.1"));
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
