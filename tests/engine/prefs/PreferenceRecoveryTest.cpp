/*
 * Checks how FilePreferenceStore recovers when prefs.json, its backup or its staging files are
 * damaged, missing, of the wrong kind, or hold values of the wrong type. The tests share one
 * cycle: build a folder state through real saves or by writing files directly, open a store on it,
 * then compare the captured log, the values read and the files left behind. A bad store must end
 * up under a numbered .corrupt- name, with the backup supplying values where it can. Several tests
 * clear the capture after the setup, so that the counts cover just the opening under test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

#include "engine/prefs/FilePreferenceStore.h"
#include "support/engine/PrefsTestFolder.h"

using namespace engine;
namespace {

using quillory_test::Dump;
using quillory_test::PrefsTestFolder;
using quillory_test::ReadBytes;
using quillory_test::WriteBytes;

// What stands where the store belongs: a file of `bytes`, or something that is no file at all.
enum class Entry { File, Directory, Fifo, DanglingSymlink };

// One row of the bad-store table. The name also becomes the gtest suffix of the case, so it must
// be unique and hold only letters, digits or underscores.
struct BadStore {
    const char* name;
    std::string bytes;    // the file's bytes; the link's target for DanglingSymlink
    const char* problem;  // what the warning must say is wrong
    // Rows that vary only the bytes leave this out. For Directory and Fifo the bytes are not used.
    Entry entry = Entry::File;
};

// The fixed seed gives the same 4096 bytes on each call and each run, so a failure can be
// repeated.
std::string RandomBytes() {
    std::mt19937 random(11);
    std::string bytes(4096, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// Replaces what is at path with the entry that bad describes. The removal must come first: mkfifo
// and create_symlink fail on a name that is taken, as does create_directory where a regular file
// stands. It deletes a file, a link or an empty folder, so path must not already be a folder with
// contents.
void Place(const std::filesystem::path& path, const BadStore& bad) {
    std::filesystem::remove(path);
    switch (bad.entry) {
        case Entry::File:
            WriteBytes(path, bad.bytes);
            break;
        case Entry::Directory:
            std::filesystem::create_directory(path);
            // Makes the folder non-empty, so ExpectSameEntry can tell the folder that was moved
            // from a new one made under the same name.
            WriteBytes(path / "inside", "kept with its folder");
            break;
        case Entry::Fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            break;
        case Entry::DanglingSymlink:
            std::filesystem::create_symlink(bad.bytes, path);
            break;
    }
}

// The entry kept aside is the one that was found: the same bytes, folder, FIFO or link.
void ExpectSameEntry(const std::filesystem::path& aside, const BadStore& bad) {
    // symlink_status looks at the entry itself. Plain status would follow the dangling link and
    // report not_found, as if nothing had been kept.
    const auto type = std::filesystem::symlink_status(aside).type();
    switch (bad.entry) {
        case Entry::File:
            ASSERT_EQ(type, std::filesystem::file_type::regular) << aside;
            EXPECT_EQ(ReadBytes(aside), bad.bytes);
            break;
        case Entry::Directory:
            ASSERT_EQ(type, std::filesystem::file_type::directory) << aside;
            EXPECT_EQ(ReadBytes(aside / "inside"), "kept with its folder");
            break;
        case Entry::Fifo:
            // Only the type is compared, because opening a FIFO for reading blocks until something
            // opens it for writing.
            EXPECT_EQ(type, std::filesystem::file_type::fifo) << aside;
            break;
        case Entry::DanglingSymlink:
            ASSERT_EQ(type, std::filesystem::file_type::symlink) << aside;
            // Compares the target text stored in the link, since there is nothing behind it to
            // read.
            EXPECT_EQ(std::filesystem::read_symlink(aside), bad.bytes);
            break;
    }
}

// Builds a well-formed store, so that its size is the only thing wrong with it. The text before
// the padding is 41 bytes and the text after it 4, which makes the file MaxFileBytes + 45 bytes
// long.
std::string Oversized() {
    std::string text = R"({"version":1,"values":{"Name":{"string":")";
    text.append(FilePreferenceStore::MaxFileBytes, 'a');
    return text + R"("}}})";
}

// Takes each bad store through the same steps: two good saves, the spoiling, a reopening that must
// recover, and one more save. The helpers read the row through GetParam, so they must all work for
// files, folders, FIFOs and links alike.
class PreferenceRecovery : public ::testing::TestWithParam<BadStore> {
protected:
    // Leaves Level=2 in the store and Level=1 in the backup, then spoils the store.
    void SaveTwiceThenSpoilStore(bool keepBackup) {
        {
            // The block ends this store before its file is replaced, so that no open store is
            // working on the folder when Place runs.
            FilePreferenceStore store(folder.Path(), log);
            store.SetInt("Level", 1);
            store.SetInt("Level", 2);
        }
        if (!keepBackup) std::filesystem::remove(folder / "prefs.json.bak");
        Place(folder / "prefs.json", GetParam());
        // Drops what the setup logged, so the single warning expected later can only come from the
        // reopening.
        capture.Clear();
    }

    void ExpectReportedAndKeptAside() {
        // The count is exact, so reporting the same bad store twice fails as well. Call this right
        // after the reopening, before anything else can log a warning.
        ASSERT_EQ(capture.Count(LogLevel::Warning), 1) << Dump(capture);
        EXPECT_TRUE(capture.Contains((folder / "prefs.json").string())) << Dump(capture);
        EXPECT_TRUE(capture.Contains(GetParam().problem)) << Dump(capture);
        EXPECT_TRUE(capture.Contains("prefs.json.corrupt-1")) << Dump(capture);
        ExpectSameEntry(folder / "prefs.json.corrupt-1", GetParam());
    }

    // The kept-aside file survives later saves, and the store they write loads cleanly.
    void ExpectLaterSavesWork(std::optional<int> level) {
        {
            // Call this once the recovering store is gone: the values must now come from disk and
            // not from its memory.
            FilePreferenceStore store(folder.Path(), log);
            store.SetInt("After", 1);
        }
        capture.Clear();
        FilePreferenceStore reopened(folder.Path(), log);
        EXPECT_EQ(capture.Lines().size(), 0u) << Dump(capture);
        // Comparing optionals covers both callers: 1 means the backup's value lived on,
        // std::nullopt means Level must be absent.
        EXPECT_EQ(reopened.GetInt("Level"), level);
        EXPECT_EQ(reopened.GetInt("After"), 1);
        ExpectSameEntry(folder / "prefs.json.corrupt-1", GetParam());
    }

    // The order matters: capture is built from log, so log has to be declared before it.
    // Destruction runs the other way round, which ends the capture while the log still exists.
    PrefsTestFolder folder;
    Log log;
    LogCapture capture{log};
};

// The recovered Level is 1 and not 2, because the backup is one save behind the store that was
// spoiled. Level is the only key in it, hence "restored 1 values".
TEST_P(PreferenceRecovery, FallsBackToBackup) {
    SaveTwiceThenSpoilStore(true);
    {
        FilePreferenceStore store(folder.Path(), log);
        ExpectReportedAndKeptAside();
        EXPECT_TRUE(capture.Contains("restored 1 values from")) << Dump(capture);
        EXPECT_EQ(store.GetInt("Level"), 1);
    }
    ExpectLaterSavesWork(1);
}

// With the backup removed there is nothing to recover from, yet the bad entry must still be kept
// aside before the store starts empty. The std::nullopt at the end checks that a later save does
// not bring Level back.
TEST_P(PreferenceRecovery, StartsEmptyWithoutBackup) {
    SaveTwiceThenSpoilStore(false);
    {
        FilePreferenceStore store(folder.Path(), log);
        ExpectReportedAndKeptAside();
        EXPECT_TRUE(capture.Contains("starting with empty preferences")) << Dump(capture);
        EXPECT_FALSE(store.HasKey("Level"));
    }
    ExpectLaterSavesWork(std::nullopt);
}

// Each row fails for one reason, and its text must show up in the warning. 3000000000 is above the
// int maximum 2147483647, and 1e300 is above the float maximum of about 3.4e38 but fits a double,
// so both are blamed on their key. 1e400 does not even fit a double, so the number itself is
// named. GarbageBytes passes its length because the text contains a zero byte, where a plain C
// string would end.
INSTANTIATE_TEST_SUITE_P(
    PrefsBadFiles, PreferenceRecovery,
    ::testing::Values(
        BadStore{"Empty", "", "empty"},
        BadStore{"TruncatedJson", R"({"version":1,"values":{"Level":{"int":3)", "not valid JSON"},
        BadStore{"GarbageBytes", std::string("\x89PNG\r\n\x1a\n\0\xff\xfe garbage", 20), "not valid JSON"},
        BadStore{"TopLevelArray", R"([1,2,3])", "not a JSON object"},
        BadStore{"ValuesNotAnObject", R"({"version":1,"values":[1]})", "\"values\""},
        BadStore{"TextWhereIntBelongs", R"({"version":1,"values":{"Level":{"int":"three"}}})", "\"Level\""},
        BadStore{"FractionWhereIntBelongs", R"({"version":1,"values":{"Level":{"int":2.5}}})", "\"Level\""},
        BadStore{"IntOutOfRange", R"({"version":1,"values":{"Level":{"int":3000000000}}})", "\"Level\""},
        BadStore{"FloatOutOfRange", R"({"version":1,"values":{"Speed":{"float":1e300}}})", "\"Speed\""},
        BadStore{"UntypedValue", R"({"version":1,"values":{"Level":3}})", "\"Level\""},
        BadStore{"UnknownType", R"({"version":1,"values":{"Level":{"bool":true}}})", "\"Level\""},
        BadStore{"NoVersion", R"({"values":{}})", "\"version\""},
        BadStore{"FutureVersion", R"({"version":2,"values":{}})", "unsupported version 2"},
        BadStore{"DeeplyNested", std::string(100000, '['), "nests deeper"},
        BadStore{"Oversized", Oversized(), "over the limit"},
        BadStore{"NumberBeyondADouble", R"({"version":1,"values":{"Vol":{"float":1e400}}})", "1e400"},
        BadStore{"RandomBytes", RandomBytes(), "not valid JSON"},
        BadStore{"Directory", "", "not a regular file", Entry::Directory},
        BadStore{"Fifo", "", "not a regular file", Entry::Fifo},
        BadStore{"DanglingSymlink", "nowhere/prefs.json", "symbolic link", Entry::DanglingSymlink}),
    [](const auto& info) { return std::string(info.param.name); });

// Cases that need their own folder state instead of a row from the table above.
class PreferenceStartup : public ::testing::Test {
protected:
    // Makes one save per level and closes the store on return. {1, 2} therefore leaves Level 2 in
    // prefs.json and Level 1 in the backup.
    void SaveLevels(std::initializer_list<int> levels) {
        FilePreferenceStore store(folder.Path(), log);
        for (int level : levels) store.SetInt("Level", level);
    }

    PrefsTestFolder folder;
    Log log;
    LogCapture capture{log};
};

TEST_F(PreferenceStartup, KeptAsideFilesAreNeverOverwritten) {
    // The first bad store falls back to Level 1. The next two saves leave 3 in the backup, so the
    // second bad store falls back to 3, and its copy takes number 2 because number 1 is in use.
    SaveLevels({1, 2});
    WriteBytes(folder / "prefs.json", "first bad");
    { FilePreferenceStore store(folder.Path(), log); }
    SaveLevels({3, 4});
    WriteBytes(folder / "prefs.json", "second bad");
    FilePreferenceStore store(folder.Path(), log);
    EXPECT_EQ(ReadBytes(folder / "prefs.json.corrupt-1"), "first bad");
    EXPECT_EQ(ReadBytes(folder / "prefs.json.corrupt-2"), "second bad");
    EXPECT_EQ(store.GetInt("Level"), 3);
}

// Store and backup fail for different reasons, cut-off JSON and an empty file, and each gets its
// own warning. Copies are numbered per file name, so both get number 1.
TEST_F(PreferenceStartup, BadStoreAndBadBackupAreBothKeptAside) {
    SaveLevels({1, 2});
    WriteBytes(folder / "prefs.json", "{");
    WriteBytes(folder / "prefs.json.bak", "");
    capture.Clear();
    FilePreferenceStore store(folder.Path(), log);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2) << Dump(capture);
    EXPECT_TRUE(capture.Contains("prefs.json.bak is unusable too")) << Dump(capture);
    EXPECT_EQ(ReadBytes(folder / "prefs.json.corrupt-1"), "{");
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json.bak.corrupt-1"));
    EXPECT_FALSE(store.HasKey("Level"));
}

// With the store gone, a backup that fails to decode is kept aside just the same.
TEST_F(PreferenceStartup, BackupWithANumberBeyondADoubleIsKeptAside) {
    // Level on its own would decode as 1, but the number out of range makes the whole backup
    // unusable, so Level must not be picked out of it.
    SaveLevels({1, 2});
    std::filesystem::remove(folder / "prefs.json");
    const std::string bad = R"({"version":1,"values":{"Level":{"int":1},"Vol":{"float":-1e400}}})";
    WriteBytes(folder / "prefs.json.bak", bad);
    capture.Clear();
    FilePreferenceStore store(folder.Path(), log);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << Dump(capture);
    EXPECT_TRUE(capture.Contains("prefs.json.bak is unusable")) << Dump(capture);
    EXPECT_EQ(ReadBytes(folder / "prefs.json.bak.corrupt-1"), bad);
    EXPECT_FALSE(store.HasKey("Level"));
}

// Only a crash leaves a staging file, and never a folder: one that is there is moved out of the way.
TEST_F(PreferenceStartup, AFolderWhereTheStagingFileGoesIsMovedAside) {
    SaveLevels({1, 2});
    std::filesystem::create_directory(folder / "prefs.json.tmp");
    // Something inside the folder shows that it is moved with its contents and not deleted and
    // made anew.
    WriteBytes(folder / "prefs.json.tmp" / "inside", "x");
    capture.Clear();
    FilePreferenceStore store(folder.Path(), log);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << Dump(capture);
    EXPECT_TRUE(capture.Contains("prefs.json.tmp.corrupt-1")) << Dump(capture);
    EXPECT_EQ(ReadBytes(folder / "prefs.json.tmp.corrupt-1" / "inside"), "x");
    // A save needs the staging name to be free, so this shows that the folder is really out of the
    // way. The last check opens a second store to read the value from disk.
    store.SetInt("Level", 3);
    EXPECT_FALSE(store.LastWriteFailed()) << Dump(capture);
    EXPECT_EQ(FilePreferenceStore(folder.Path(), log).GetInt("Level"), 3);
}

TEST_F(PreferenceStartup, UnreadableStoreIsKeptAsideLikeACorruptOne) {
    // There were no earlier saves, so there is no backup either. The store must start empty with a
    // single warning and still be able to save.
    std::filesystem::create_directory(folder / "prefs.json");  // opens, but is no file
    FilePreferenceStore store(folder.Path(), log);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << Dump(capture);
    EXPECT_TRUE(capture.Contains("not a regular file")) << Dump(capture);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "prefs.json.corrupt-1"));
    store.SetInt("Level", 1);
    EXPECT_FALSE(store.LastWriteFailed());
}

// A missing store is not the same as a first start: as long as a backup exists, its older Level 1
// is used and the loss is logged.
TEST_F(PreferenceStartup, MissingStoreIsRestoredFromBackup) {
    SaveLevels({1, 2});
    std::filesystem::remove(folder / "prefs.json");
    capture.Clear();
    FilePreferenceStore store(folder.Path(), log);
    EXPECT_EQ(store.GetInt("Level"), 1);
    EXPECT_TRUE(capture.Contains("is missing")) << Dump(capture);
}

// Opening alone must not create prefs.json, and a first start must not look like a lost store in
// the log.
TEST_F(PreferenceStartup, NoFilesMeansAnEmptyStoreSilently) {
    FilePreferenceStore store(folder.Path(), log);
    EXPECT_FALSE(store.HasKey("Level"));
    EXPECT_EQ(capture.Lines().size(), 0u) << Dump(capture);
    EXPECT_FALSE(std::filesystem::exists(store.StorePath()));  // nothing to save yet
}

// Half-written staging files say nothing about prefs.json, which is whole. So Level stays 2, the
// backup is not used, and the clean-up logs nothing.
TEST_F(PreferenceStartup, StaleStagingFilesFromACrashAreRemoved) {
    SaveLevels({1, 2});
    WriteBytes(folder / "prefs.json.tmp", R"({"version":1,"valu)");
    WriteBytes(folder / "prefs.json.bak.tmp", "");
    capture.Clear();
    FilePreferenceStore store(folder.Path(), log);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.bak.tmp"));
    EXPECT_EQ(store.GetInt("Level"), 2);
    EXPECT_EQ(capture.Lines().size(), 0u) << Dump(capture);
}

// One row of the wrong-type table. found is a well-formed store, so a problem shows only once a
// key is asked for as an int.
struct Misread {
    const char* name;
    const char* found;                // prefs.json
    const char* backup;               // prefs.json.bak; null for none
    // std::nullopt where neither the store nor the backup has an int for the key.
    std::optional<int> level, money;  // as read with GetInt
    const char* warning;              // said of each misread key
};

class PreferenceMisread : public ::testing::TestWithParam<Misread> {
protected:
    PrefsTestFolder folder;
    Log log;
    LogCapture capture{log};
};

// A value the game cannot read falls back to the backup's value of that key when that one is good, and
// that value then stays through later saves (the backup is not rotated away before the store holds it).
TEST_P(PreferenceMisread, FallsBackToTheBackupsValueOfTheKey) {
    const Misread& c = GetParam();
    WriteBytes(folder / "prefs.json", c.found);
    if (c.backup) WriteBytes(folder / "prefs.json.bak", c.backup);
    {
        FilePreferenceStore store(folder.Path(), log);
        EXPECT_EQ(store.GetInt("Level"), c.level);
        EXPECT_EQ(store.GetInt("QuilloryMoney"), c.money);
        // The second read must give the same answer without another warning. The count of 2 below
        // stands for one warning per key, not per read, and leaves no room for a separate one
        // about an unusable backup.
        EXPECT_EQ(store.GetInt("Level"), c.level) << "read again";
        EXPECT_EQ(capture.Count(LogLevel::Warning), 2) << Dump(capture);
        for (const char* key : {"\"Level\" holds", "\"QuilloryMoney\" holds"})
            EXPECT_TRUE(capture.Contains(std::string(key) + " a ")) << Dump(capture);
        EXPECT_TRUE(capture.Contains(c.warning)) << Dump(capture);
        // Two saves of unrelated keys, because one would not show the danger: the second replaces
        // the backup with the store from the first. The recovered values survive only if the first
        // save already wrote them to prefs.json.
        store.SetInt("VibratorEnable", 0);
        store.SetInt("SoundEnable", 0);
        EXPECT_FALSE(store.LastWriteFailed()) << Dump(capture);
    }
    // The copy must match the original byte for byte, wrong types included, so that nothing the
    // game could not read is lost.
    EXPECT_EQ(ReadBytes(folder / "prefs.json.corrupt-1"), c.found) << "kept as found";
    capture.Clear();
    {
        FilePreferenceStore reopened(folder.Path(), log);
        EXPECT_EQ(reopened.GetInt("Level"), c.level);
        EXPECT_EQ(reopened.GetInt("QuilloryMoney"), c.money);
        EXPECT_EQ(reopened.GetInt("SoundEnable"), 0);
    }
    // Should the store be lost now, the backup still holds what was recovered.
    std::filesystem::remove(folder / "prefs.json");
    // Leaves the backup as the only source. In the GoodBackup row it must give 6 and 480; rows
    // that recovered nothing have nothing to compare.
    FilePreferenceStore fromBackup(folder.Path(), log);
    if (c.level) EXPECT_EQ(fromBackup.GetInt("Level"), c.level);
    if (c.money) EXPECT_EQ(fromBackup.GetInt("QuilloryMoney"), c.money);
}

// Values are not converted between types: in GoodBackup the string "7" does not become 7, and the
// backup's int 6 is used instead. In UnusableBackup the closing braces are missing, so its
// readable Level 6 must not be used either.
INSTANTIATE_TEST_SUITE_P(
    PrefsWrongType, PreferenceMisread,
    ::testing::Values(
        Misread{"GoodBackup",
                R"({"version":1,"values":{"Level":{"string":"7"},"QuilloryMoney":{"float":500}}})",
                R"({"version":1,"values":{"Level":{"int":6},"QuilloryMoney":{"int":480}}})", 6, 480,
                "prefs.json.bak is used"},
        Misread{"BackupOfTheWrongTypeToo",
                R"({"version":1,"values":{"Level":{"string":"7"},"QuilloryMoney":{"float":500}}})",
                R"({"version":1,"values":{"Level":{"string":"6"},"QuilloryMoney":{"float":480}}})",
                std::nullopt, std::nullopt, "the default is used"},
        Misread{"BackupWithoutTheKeys",
                R"({"version":1,"values":{"Level":{"string":"7"},"QuilloryMoney":{"float":500}}})",
                R"({"version":1,"values":{"VibratorEnable":{"int":1}}})", std::nullopt, std::nullopt,
                "the default is used"},
        Misread{"UnusableBackup",
                R"({"version":1,"values":{"Level":{"string":"7"},"QuilloryMoney":{"float":500}}})",
                R"({"version":1,"values":{"Level":{"int":6})", std::nullopt, std::nullopt,
                "the default is used"},
        Misread{"NoBackup",
                R"({"version":1,"values":{"Level":{"string":"7"},"QuilloryMoney":{"float":500}}})", nullptr,
                std::nullopt, std::nullopt, "the default is used"}),
    [](const auto& info) { return std::string(info.param.name); });

// Past the limit of kept-aside copies the oldest go: the store is still kept aside and saving goes on.
TEST(PreferenceKeptAside, PastTheLimitTheOldestCopiesAreRemovedAndSavingGoesOn) {
    // Fills the folder with copies 1 to MaxKeptAside, so the next bad store needs one place more
    // than the limit allows.
    PrefsTestFolder folder;
    Log log;
    LogCapture capture(log);
    for (int n = 1; n <= FilePreferenceStore::MaxKeptAside; ++n)
        WriteBytes(folder / ("prefs.json.corrupt-" + std::to_string(n)), "old " + std::to_string(n));
    WriteBytes(folder / "prefs.json", "{ not a store");
    {
        FilePreferenceStore store(folder.Path(), log);
        EXPECT_TRUE(capture.Contains("removed the oldest, " + (folder / "prefs.json.corrupt-1").string()))
            << Dump(capture);
        // Numbers go on rising and are not reused: the new copy gets MaxKeptAside + 1, while
        // number 1 is deleted to make room.
        const std::string newest =
            "prefs.json.corrupt-" + std::to_string(FilePreferenceStore::MaxKeptAside + 1);
        EXPECT_EQ(ReadBytes(folder / newest), "{ not a store");
        EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.corrupt-1"));
        EXPECT_EQ(ReadBytes(folder / "prefs.json.corrupt-2"), "old 2");
        store.SetInt("Level", 5);
        EXPECT_FALSE(store.LastWriteFailed()) << Dump(capture);
    }
    EXPECT_EQ(FilePreferenceStore(folder.Path(), log).GetInt("Level"), 5);
    // A misread store is kept aside the same way, past the limit.
    WriteBytes(folder / "prefs.json", R"({"version":1,"values":{"Level":{"string":"9"}}})");
    {
        // This store is well formed and opens normally. Reading Level as an int uncovers the
        // string, and the save that follows must keep the file aside before replacing it.
        FilePreferenceStore store(folder.Path(), log);
        EXPECT_EQ(store.GetInt("Level"), std::nullopt);
        store.SetInt("Level", 6);
        EXPECT_FALSE(store.LastWriteFailed()) << Dump(capture);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.corrupt-2"));
    // Numbers 1 and 2 are gone by now and two newer copies were added, so the total is back at the
    // limit. The prefix leaves out copies of the backup, whose names start with prefs.json.bak.
    std::size_t kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        kept += entry.path().filename().string().starts_with("prefs.json.corrupt-") ? 1 : 0;
    EXPECT_EQ(kept, static_cast<std::size_t>(FilePreferenceStore::MaxKeptAside));
    EXPECT_EQ(FilePreferenceStore(folder.Path(), log).GetInt("Level"), 6);
}

}  // namespace

namespace {

// A value of another type than the game asks for is progress the game cannot read: it is reported, and
// the store as found is kept aside before the first save replaces it, with the backup left as it was.
TEST(PreferenceWrongType, IsReportedAndTheStoreAsFoundIsKeptBeforeTheFirstSave) {
    // Level is a string in the store and a float in the backup, so no int can be found and the
    // caller's default counts. Coins is an int in both and must stay readable.
    PrefsTestFolder folder;
    Log log;
    LogCapture capture(log);
    const std::string found = R"({"version":1,"values":{"Level":{"string":"7"},"Coins":{"int":5}}})";
    const std::string backup = R"({"version":1,"values":{"Level":{"float":6},"Coins":{"int":5}}})";
    WriteBytes(folder / "prefs.json", found);
    WriteBytes(folder / "prefs.json.bak", backup);
    {
        FilePreferenceStore store(folder.Path(), log);
        EXPECT_EQ(store.GetInt("Level", 1), 1) << "the backup has no int to fall back to";
        EXPECT_EQ(store.GetInt("Level", 1), 1);
        ASSERT_EQ(capture.Count(LogLevel::Warning), 1) << Dump(capture);
        EXPECT_TRUE(capture.Contains("\"Level\" holds a string, read as an int")) << Dump(capture);
        EXPECT_EQ(store.GetInt("Coins"), 5);

        // Saves the same 1 that GetInt just returned as the default. It must still be written,
        // because the stored value is a string.
        store.SetInt("Level", 1);
        EXPECT_FALSE(store.LastWriteFailed()) << Dump(capture);
        EXPECT_TRUE(capture.Contains("prefs.json.corrupt-1")) << Dump(capture);
    }
    EXPECT_EQ(ReadBytes(folder / "prefs.json.corrupt-1"), found);
    // The unreadable store went to the .corrupt- copy and did not take the place of the backup, as
    // an ordinary save would have made it do.
    EXPECT_EQ(ReadBytes(folder / "prefs.json.bak"), backup);

    // Once saved as the game's own type, the value reads quietly.
    capture.Clear();
    FilePreferenceStore reopened(folder.Path(), log);
    EXPECT_EQ(reopened.GetInt("Level"), 1);
    EXPECT_EQ(capture.Lines().size(), 0u) << Dump(capture);
}

}  // namespace
