/*
 * Checks what a FilePreferenceStore does when its file cannot be written: values stay readable in
 * memory, the last good file stays as it was, and one outage logs one warning. An outage is staged
 * by putting a regular file where the store's folder belongs; the size test makes the contents too
 * big instead. The store under test logs to the fixture's log, which capture counts, while results
 * on disk are read back through a second store.
 */
#include <gtest/gtest.h>

#include "engine/prefs/FilePreferenceStore.h"
#include "support/engine/PrefsTestFolder.h"

using namespace engine;
namespace {

using quillory_test::Dump;
using quillory_test::PrefsTestFolder;
using quillory_test::WriteBytes;

// Tests run as root, where permissions stop no write; a regular file where a folder belongs does.
class PreferenceWriteFailure : public ::testing::Test {
protected:
    // Reads through a fresh store, so the answer comes from the file and not from the tested
    // store's memory. Its own log keeps anything it reports out of the counts in capture.
    std::optional<int> LevelOnDisk(const std::filesystem::path& path) {
        Log quiet;
        LogCapture ignored(quiet);
        return FilePreferenceStore(path, quiet).GetInt("Level");
    }

    PrefsTestFolder folder;
    Log log;
    // Bound to log, so log has to be declared above it: members are built in this order and
    // destroyed in reverse.
    LogCapture capture{log};
};

TEST_F(PreferenceWriteFailure, FolderThatCannotExistIsReportedOnceAndValuesStayInMemory) {
    WriteBytes(folder / "blocker", "a file, not a folder");
    FilePreferenceStore store(folder / "blocker/prefs", log);
    for (int level = 1; level <= 5; ++level) store.SetInt("Level", level);
    EXPECT_TRUE(store.LastWriteFailed());
    EXPECT_EQ(store.GetInt("Level"), 5);
    ASSERT_EQ(capture.Count(LogLevel::Warning), 1) << Dump(capture);
    EXPECT_TRUE(capture.Contains((folder / "blocker/prefs").string())) << Dump(capture);
}

TEST_F(PreferenceWriteFailure, OutageKeepsOldStoreAndIsReportedOncePerOutage) {
    const std::filesystem::path saves = folder / "saves";
    const std::filesystem::path away = folder / "saves-away";
    FilePreferenceStore store(saves, log);
    store.SetInt("Level", 1);

    auto breakFolder = [&] {
        std::filesystem::rename(saves, away);
        WriteBytes(saves, "in the way");
    };
    auto repairFolder = [&] {
        // The blocking file goes first, since a folder cannot be renamed onto a regular file.
        std::filesystem::remove(saves);
        std::filesystem::rename(away, saves);
    };

    breakFolder();
    store.SetInt("Level", 2);
    store.SetString("Name", "Ada");
    store.DeleteKey("Name");
    EXPECT_TRUE(store.LastWriteFailed());
    EXPECT_EQ(store.GetInt("Level"), 2);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << Dump(capture);
    EXPECT_TRUE(capture.Contains((saves / "prefs.json").string())) << Dump(capture);
    EXPECT_EQ(LevelOnDisk(away), 1);

    repairFolder();
    store.SetInt("Level", 3);
    EXPECT_FALSE(store.LastWriteFailed());
    EXPECT_TRUE(capture.Contains("works again")) << Dump(capture);
    EXPECT_EQ(LevelOnDisk(saves), 3);

    breakFolder();  // a new outage is news again
    store.SetInt("Level", 4);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2) << Dump(capture);
    repairFolder();
}

TEST_F(PreferenceWriteFailure, FailedWriteIsRetriedOnTheNextCallEvenWithoutAChange) {
    const std::filesystem::path saves = folder / "saves";
    FilePreferenceStore store(saves, log);
    std::filesystem::remove_all(saves);
    WriteBytes(saves, "in the way");
    store.SetInt("Level", 7);
    // Leaves no folder at all, so the next write has to create it again.
    std::filesystem::remove(saves);
    store.SetInt("Level", 7);  // same value, but the disk has not got it yet
    EXPECT_FALSE(store.LastWriteFailed());
    EXPECT_EQ(LevelOnDisk(saves), 7);
}

TEST_F(PreferenceWriteFailure, StoreTooLargeToLoadIsNeverWritten) {
    FilePreferenceStore store(folder.Path(), log);
    store.SetInt("Level", 1);
    // The value alone is as long as the limit, so the key beside it pushes the file over.
    store.SetString("Huge", std::string(FilePreferenceStore::MaxFileBytes, 'x'));
    EXPECT_TRUE(store.LastWriteFailed());
    EXPECT_TRUE(capture.Contains("over the limit")) << Dump(capture);
    EXPECT_EQ(store.GetString("Huge")->size(), FilePreferenceStore::MaxFileBytes);
    EXPECT_EQ(LevelOnDisk(folder.Path()), 1);

    // Deleting is a change that writes too, and what is left fits again.
    store.DeleteKey("Huge");
    EXPECT_FALSE(store.LastWriteFailed());
}

}  // namespace
