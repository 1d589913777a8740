/*
 * Checks the plain behaviour of preference stores: typed values, fallbacks, deletion and grouped
 * saves. The contract tests run against both the memory and the file store through the
 * PreferenceStore interface, so a difference between the two shows up as a failure. The round-trip
 * tests cover only the file store and mostly write with one store and read with a second on the
 * same folder, which proves that the values went through the disk. A silent log is part of the
 * expected result in many of them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/prefs/FilePreferenceStore.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "support/engine/PrefsTestFolder.h"

using namespace engine;
namespace {

using quillory_test::PrefsTestFolder;

// The same behaviour is asked of every store, through the interface the game uses.
struct StoreKind {
    const char* name;
    // Gets the folder and the log for stores that need them; the memory store ignores both.
    std::function<std::unique_ptr<PreferenceStore>(const PrefsTestFolder&, Log&)> make;
};

class PreferenceStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    PrefsTestFolder folder;
    Log log;
    LogCapture capture{log};
    // Must stay the last member: its initializer uses folder and log, and being destroyed first it
    // cannot outlive them.
    std::unique_ptr<PreferenceStore> store = GetParam().make(folder, log);
};

// Reading a key as another type gives std::nullopt and no conversion, even from int to float. Such
// reads of values set in the same session must not be logged either.
TEST_P(PreferenceStoreContract, KeyHoldsOneValueOfOneType) {
    store->SetInt("Level", 3);
    EXPECT_TRUE(store->HasKey("Level"));
    EXPECT_EQ(store->GetInt("Level"), 3);
    EXPECT_EQ(store->GetFloat("Level"), std::nullopt);
    EXPECT_EQ(store->GetString("Level"), std::nullopt);

    store->SetString("Level", "three");  // replaces the int
    EXPECT_EQ(store->GetInt("Level"), std::nullopt);
    EXPECT_EQ(store->GetString("Level"), "three");

    store->SetFloat("Level", 0.5f);
    EXPECT_EQ(store->GetString("Level"), std::nullopt);
    EXPECT_EQ(store->GetFloat("Level"), 0.5f);
    EXPECT_EQ(capture.Lines().size(), 0u) << quillory_test::Dump(capture);
}

TEST_P(PreferenceStoreContract, FallbacksCoverMissingKeysAndOtherTypes) {
    store->SetString("Name", "Ada");
    // Reading through a const reference makes sure that the getters can be called on a store that
    // must not change.
    const PreferenceStore& reader = *store;
    EXPECT_EQ(reader.GetInt("Missing", 7), 7);
    EXPECT_EQ(reader.GetInt("Name", 7), 7);
    EXPECT_EQ(reader.GetFloat("Name", 1.5f), 1.5f);
    EXPECT_EQ(reader.GetString("Name", "nobody"), "Ada");
    EXPECT_EQ(reader.GetString("Missing", "nobody"), "nobody");
}

TEST_P(PreferenceStoreContract, DeleteKeyAndDeleteAll) {
    store->SetInt("A", 1);
    store->SetInt("B", 2);
    store->DeleteKey("A");
    // Deleting a key that was never set must do nothing and leave B alone.
    store->DeleteKey("NeverSet");
    EXPECT_FALSE(store->HasKey("A"));
    EXPECT_EQ(store->GetInt("B"), 2);
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("B"));
    store->SetInt("A", 5);  // usable after clearing
    EXPECT_EQ(store->GetInt("A"), 5);
}

TEST_P(PreferenceStoreContract, ValuesSetTogetherAndReadAsStored) {
    store->SetString("Level", "old");
    store->SetValues({{"Level", 4}, {"Volume", 0.25f}, {"Name", std::string("Ada")}});
    EXPECT_EQ(store->GetInt("Level"), 4) << "replaces the string";
    EXPECT_EQ(store->StoredValue("Level"), PreferenceValue(4));
    EXPECT_EQ(store->StoredValue("Volume"), PreferenceValue(0.25f));
    EXPECT_EQ(store->StoredValue("Name"), PreferenceValue(std::string("Ada")));
    EXPECT_EQ(store->StoredValue("Missing"), std::nullopt);
    // An empty group is allowed and must leave the stored values as they are.
    store->SetValues({});
    // Keys come back sorted by name and not in the order they were set, which was Level, Volume,
    // Name.
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Level", "Name", "Volume"}));
    EXPECT_EQ(capture.Lines().size(), 0u) << quillory_test::Dump(capture);
}

// A new kind of store joins the contract tests by adding a row here.
INSTANTIATE_TEST_SUITE_P(
    PrefsAllStores, PreferenceStoreContract,
    ::testing::Values(StoreKind{"Memory",
                                [](const PrefsTestFolder&, Log&) -> std::unique_ptr<PreferenceStore> {
                                    return std::make_unique<MemoryPreferenceStore>();
                                }},
                      StoreKind{
                          "File",
                          [](const PrefsTestFolder& folder, Log& log) -> std::unique_ptr<PreferenceStore> {
                              return std::make_unique<FilePreferenceStore>(folder.Path(), log);
                          }}),
    [](const auto& info) { return std::string(info.param.name); });

// Everything below reopens the folder with a fresh store, so values must come back from disk.
class PreferenceFileRoundTrip : public ::testing::Test {
protected:
    PrefsTestFolder folder;
    Log log;
    LogCapture capture{log};
};

TEST_F(PreferenceFileRoundTrip, TypedValuesSurviveReopening) {
    {
        FilePreferenceStore first(folder / "nested/saves", log);  // missing folders are created
        EXPECT_EQ(first.StorePath(), folder / "nested/saves/prefs.json");
        first.SetInt("Level", 3);
        first.SetInt("Lowest", INT_MIN);
        first.SetInt("Highest", INT_MAX);
        first.SetFloat("Volume", 1.0f);  // integral, yet must come back as a float
        // 0.1 has no exact binary form, so the file must keep enough digits to give back the very
        // same float.
        first.SetFloat("Tiny", 0.1f);
        first.SetFloat("NegativeZero", -0.0f);
        // JSON has no number for infinity or NaN, so these two check that the file format has its
        // own way to store them.
        first.SetFloat("Forever", INFINITY);
        first.SetFloat("Unknown", NAN);
        first.SetString("Name", "Zoë ✏️ \"quoted\"\n");
        first.SetString("Empty", "");
        first.SetString("Doodle", "[[[[[[[[[[{{{{{{{{{{ \\\" ]]");  // brackets in text are not nesting
        first.SetString("Swapped", "text");
        first.SetInt("Swapped", 9);
        first.SetInt("Gone", 1);
        first.DeleteKey("Gone");
        EXPECT_FALSE(first.LastWriteFailed());
    }
    FilePreferenceStore second(folder / "nested/saves", log);
    EXPECT_EQ(capture.Lines().size(), 0u) << quillory_test::Dump(capture);
    EXPECT_EQ(second.GetInt("Level"), 3);
    EXPECT_EQ(second.GetFloat("Level"), std::nullopt);
    EXPECT_EQ(second.GetInt("Lowest"), INT_MIN);
    EXPECT_EQ(second.GetInt("Highest"), INT_MAX);
    EXPECT_EQ(second.GetFloat("Volume"), 1.0f);
    EXPECT_EQ(second.GetInt("Volume"), std::nullopt);
    EXPECT_EQ(second.GetFloat("Tiny"), 0.1f);
    // -0.0f == 0.0f is true, so only the sign bit shows whether the minus survived. The fallback
    // 1.0f has none, so a missing key fails too.
    EXPECT_TRUE(std::signbit(second.GetFloat("NegativeZero", 1.0f)));
    EXPECT_EQ(second.GetFloat("Forever"), INFINITY);
    // NaN is not equal to itself, so it cannot be compared with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(second.GetFloat("Unknown", 0.0f)));
    EXPECT_EQ(second.GetString("Name"), "Zoë ✏️ \"quoted\"\n");
    // An empty string is a stored value and must not turn into std::nullopt, which means there is
    // none.
    EXPECT_EQ(second.GetString("Empty"), "");
    EXPECT_EQ(second.GetString("Doodle"), "[[[[[[[[[[{{{{{{{{{{ \\\" ]]");
    EXPECT_EQ(second.GetInt("Swapped"), 9);
    EXPECT_EQ(second.GetString("Swapped"), std::nullopt);
    EXPECT_FALSE(second.HasKey("Gone"));
}

// Values set together are one save: the backup holds the store from before them, never a half of them,
// and setting them again as they are writes nothing.
TEST_F(PreferenceFileRoundTrip, ValuesSetTogetherAreOneSave) {
    FilePreferenceStore store(folder.Path(), log);
    store.SetValues({{"Level", 3}, {"QuilloryMoney", 40}});
    const std::string before = quillory_test::ReadBytes(folder / "prefs.json");
    // Saved one by one, these would leave a backup with Level 4 and QuilloryMoney 40, a pair that
    // was never set together.
    store.SetValues({{"Level", 4}, {"QuilloryMoney", 160}});
    EXPECT_EQ(quillory_test::ReadBytes(folder / "prefs.json.bak"), before);
    const std::string after = quillory_test::ReadBytes(folder / "prefs.json");
    // The backup is what gives a needless save away: prefs.json would get the same bytes again,
    // but the backup would move on from 3 and 40 to 4 and 160.
    store.SetInt("Level", 4);
    store.SetValues({{"QuilloryMoney", 160}});
    EXPECT_EQ(quillory_test::ReadBytes(folder / "prefs.json.bak"), before) << "no second save";
    EXPECT_EQ(quillory_test::ReadBytes(folder / "prefs.json"), after);
    FilePreferenceStore reopened(folder.Path(), log);
    EXPECT_EQ(reopened.GetInt("Level"), 4);
    EXPECT_EQ(reopened.GetInt("QuilloryMoney"), 160);
}

TEST_F(PreferenceFileRoundTrip, DeleteAllIsSavedToo) {
    {
        FilePreferenceStore first(folder.Path(), log);
        first.SetInt("Level", 3);
        first.SetString("Name", "Ada");
        first.DeleteAll();
    }
    // An empty prefs.json written by DeleteAll is a valid store. It must not be taken for a lost
    // one and refilled from the backup, which is one save behind.
    FilePreferenceStore second(folder.Path(), log);
    EXPECT_FALSE(second.HasKey("Level"));
    EXPECT_FALSE(second.HasKey("Name"));
    EXPECT_EQ(capture.Lines().size(), 0u) << quillory_test::Dump(capture);
}

TEST_F(PreferenceFileRoundTrip, TextThatIsNotUtf8IsSavedRepairedWithAWarning) {
    {
        FilePreferenceStore first(folder.Path(), log);
        // The byte ff cannot occur in UTF-8. The literal is split because the d and a after it
        // would otherwise be read as more hex digits.
        first.SetString("Name",
                        "A\xff"
                        "da");
        EXPECT_TRUE(capture.Contains("not UTF-8"));
        EXPECT_FALSE(first.LastWriteFailed());
    }
    capture.Clear();
    FilePreferenceStore second(folder.Path(), log);
    // The bad byte comes back as the three bytes of U+FFFD, the replacement character, with the
    // text around it unchanged. The file itself is now valid, so this opening logs nothing.
    EXPECT_EQ(second.GetString("Name"),
              "A\xEF\xBF\xBD"
              "da");
    EXPECT_EQ(capture.Lines().size(), 0u) << quillory_test::Dump(capture);
}

}  // namespace
