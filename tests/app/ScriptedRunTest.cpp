// The executable played by an input script, headless: the keys and the pause as a window takes them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/CiSkip.h"

namespace {

namespace fs = std::filesystem;

// Each test writes an input script into a temporary folder, runs the executable on it through the
// shell and looks at the exit status, the two output streams and the summary line. Play does this
// and returns an Outcome, in which -1 stays wherever nothing could be read. SetUp makes the folder
// Play writes to, and TearDown removes it.
struct Outcome {
    int status = -1;
    std::string out, err;
    long long steps = -1;  // from the headless summary line
    double gameSeconds = -1;
};

class ScriptedRun : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef QUILLORY_EXECUTABLE
        QUILLORY_SKIP_UNLESS_CI("this build has no quillory executable to run");
#else
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        folder =
            fs::temp_directory_path() / ("quillory-script-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
#endif
    }
    void TearDown() override {
        if (!folder.empty()) fs::remove_all(folder);
    }

    static std::string Slurp(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Paths set here are quoted for the shell, but args goes in bare, so a caller quotes its own.
    // Runs within one test share the data folder, so a later run starts from what the earlier one
    // left.
    Outcome Play(const std::string& script, const std::string& args = "--frames 600") const {
        Outcome run;
#ifdef QUILLORY_EXECUTABLE
        const fs::path file = folder / "input.script";
        // The unnamed stream closes at the end of this statement, so the script is on disk before
        // the command starts.
        std::ofstream(file) << script;
        const fs::path out = folder / "out.txt", err = folder / "err.txt";
        const std::string command = "'" + std::string(QUILLORY_EXECUTABLE) + "' --headless --data-dir '" +
                                    (folder / "data").string() + "' --input-script '" + file.string() + "' " +
                                    args + " > '" + out.string() + "' 2> '" + err.string() + "'";
        const int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = Slurp(out);
        run.err = Slurp(err);
        if (const auto at = run.out.find("quillory: headless, "); at != std::string::npos)
            std::sscanf(run.out.c_str() + at, "quillory: headless, %lld fixed steps (%lf s", &run.steps,
                        &run.gameSeconds);
#else
        (void)script, (void)args;
#endif
        return run;
    }

    fs::path folder;
};

TEST_F(ScriptedRun, CtrlQPressedAndReleasedWithinOneFrameQuits) {
    const Outcome run = Play("wait 0.5\nkey ctrl+q\nwait 5\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_GT(run.steps, 0) << run.out;
    // Had the keys been missed, the five-second wait would have carried the run and its step count
    // on.
    EXPECT_LT(run.steps, 60) << "the run went on after Ctrl+Q";
}

TEST_F(ScriptedRun, AClickOnThePauseCardResumesAndEscStillDoes) {
    const struct { const char* resume; } cases[] = {{"tap 540 960"}, {"tap 100 1800"}, {"key escape"}};
    for (const auto& c : cases) {
        // Half a second of play, paused for half a second, then half a second more.
        const Outcome run =
            Play(std::string("wait 0.5\nkey escape\nwait 0.5\n") + c.resume + "\nwait 0.5\nkey ctrl+q\n");
        EXPECT_EQ(run.status, 0) << run.err;
        // Half a second on each side of the pause makes 1.0. A pause that never ended would leave
        // about 0.5, and one that did not stop the game about 1.5, both outside the tolerance.
        EXPECT_NEAR(run.gameSeconds, 1.0, 0.1) << c.resume << ": the pause card stayed\n" << run.out;
    }
}

TEST_F(ScriptedRun, ABadScriptLineIsAnErrorWithStatusTwoNamingFileLineAndField) {
    const Outcome run = Play("wait 1\ndown 540\n");
    EXPECT_EQ(run.status, 2);
    // Fields count from 1 with the command itself: down is field 1, 540 is field 2, and y, the
    // third, is absent.
    EXPECT_NE(run.err.find("input.script:2: field 3 (y): missing"), std::string::npos) << run.err;
    EXPECT_EQ(run.steps, -1) << "nothing ran";
}

TEST_F(ScriptedRun, TheReportSaysHowFarTheScriptGot) {
    const Outcome run = Play("wait 0.2\ntap button:NoSuchButton\n",
                             "--frames 600 --report '" + (folder / "r.json").string() + "'");
    // A target that never shows does not fail the run; the frame limit ends it with status 0, and
    // the report tells what happened.
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string report = Slurp(folder / "r.json");
    EXPECT_NE(report.find("\"inputScript\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"line\": 2"), std::string::npos) << report;
    EXPECT_NE(report.find("input.script:2: its target did not show"), std::string::npos) << report;
}

}  // namespace
