#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/prefs/FilePreferenceStore.h"
#include "engine/prefs/PreferenceFormat.h"
#include "support/engine/PrefsTestFolder.h"

using namespace engine;
namespace {

using quillory_test::Dump;
using quillory_test::PrefsTestFolder;
using quillory_test::ReadBytes;

using Save = void (*)(FilePreferenceStore&, int);

// Saves n = loaded Level + 1, + 2, ... forever with `save`, reporting each n once the save has returned.
[[noreturn]] void RunWriter(const std::filesystem::path& folder, int reportFd, Save save) {
    Log log;
    log.SetSink([](LogLevel, std::string_view) {});
    FilePreferenceStore store(folder, log);
    // Padding makes each save long enough for kills to land in the middle of writing.
    store.SetString("Padding", std::string(64 * 1024, 'p'));
    for (int n = store.GetInt("Level", 0) + 1;; ++n) {
        save(store, n);
        if (store.LastWriteFailed()) ::_exit(2);
        if (::write(reportFd, &n, sizeof n) != sizeof n) ::_exit(3);
    }
}

// Every value the writer reported; blocks until it has reported `atLeast` or died.
std::vector<int> ReadReports(int fd, std::size_t atLeast) {
    std::vector<int> reports;
    int level = 0;
    while (reports.size() < atLeast && ::read(fd, &level, sizeof level) == sizeof level)
        reports.push_back(level);
    return reports;
}

// Forks a writer saving with `save`, kills it after a random pause and collects every value it reported.
// With `killEarly` the kill may land before the first save has finished.
void RunAndKillWriter(const std::filesystem::path& folder, Save save, std::mt19937& random, bool killEarly,
                      std::vector<int>& reports) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        RunWriter(folder, pipeFds[1], save);
    }
    ::close(pipeFds[1]);
    reports = ReadReports(pipeFds[0], killEarly ? 0 : 1);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<>(0, 3000)(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited with " << WEXITSTATUS(status);
    std::vector<int> rest = ReadReports(pipeFds[0], SIZE_MAX);
    reports.insert(reports.end(), rest.begin(), rest.end());
    ::close(pipeFds[0]);
}

TEST(PreferenceCrash, KilledWriterLeavesTheLastOrPreviousSavedValue) {
    PrefsTestFolder folder;
    std::mt19937 random(20240611);
    std::optional<int> onDisk;
    int roundsWithSaves = 0;

    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A quarter of the rounds kill before the first save can finish; the rest after one or more.
        std::vector<int> reports;
        ASSERT_NO_FATAL_FAILURE(RunAndKillWriter(
            folder.Path(), [](FilePreferenceStore& store, int n) { store.SetInt("Level", n); }, random,
            round % 4 == 0, reports));
        roundsWithSaves += reports.empty() ? 0 : 1;

        // Both files are whole at every instant, whatever the kill interrupted.
        for (const char* name : {"prefs.json", "prefs.json.bak"}) {
            std::filesystem::path path = folder / name;
            if (std::filesystem::exists(path)) {
                EXPECT_TRUE(DecodePreferences(ReadBytes(path)).Ok()) << name;
            }
        }

        Log log;
        LogCapture capture(log);
        FilePreferenceStore store(folder.Path(), log);
        EXPECT_EQ(capture.Lines().size(), 0u) << Dump(capture);

        // The last reported save is on disk, or the one the writer finished just before dying.
        const int saved = reports.empty() ? onDisk.value_or(0) : reports.back();
        std::optional<int> level = store.GetInt("Level");
        if (saved == 0) {
            EXPECT_TRUE(!level || *level == 1) << *level;
        } else {
            ASSERT_TRUE(level.has_value()) << "saved " << saved << " was lost";
            EXPECT_TRUE(*level == saved || *level == saved + 1) << "saved " << saved << ", loaded " << *level;
        }
        onDisk = level;
    }
    EXPECT_GE(roundsWithSaves, 20);
}

// Values saved together are found together after a kill at any moment: never one without the other.
TEST(PreferenceCrash, KilledWriterLeavesValuesSavedTogetherTogether) {
    PrefsTestFolder folder;
    std::mt19937 random(20261230);
    int roundsWithSaves = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Level = n and Coins = 10 n, saved together.
        std::vector<int> reports;
        ASSERT_NO_FATAL_FAILURE(RunAndKillWriter(
            folder.Path(),
            [](FilePreferenceStore& store, int n) {
                store.SetValues({{"Level", n}, {"Coins", 10 * n}});
            },
            random, round % 4 == 0, reports));

        Log log;
        LogCapture capture(log);
        FilePreferenceStore store(folder.Path(), log);
        EXPECT_EQ(capture.Lines().size(), 0u) << Dump(capture);
        const std::optional<int> level = store.GetInt("Level");
        roundsWithSaves += level ? 1 : 0;
        if (!reports.empty()) {
            ASSERT_TRUE(level.has_value()) << "saved " << reports.back() << " was lost";
            EXPECT_TRUE(*level == reports.back() || *level == reports.back() + 1) << *level;
        }
        if (level) {
            EXPECT_EQ(store.GetInt("Coins"), 10 * *level);
        } else {
            EXPECT_FALSE(store.HasKey("Coins"));
        }
    }
    EXPECT_GE(roundsWithSaves, 20);
}

}  // namespace
