#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

// Preferences saved in folder/prefs.json on every change, with the previous store kept as prefs.json.bak.
// Neither a crash, a power loss nor a full disk loses a value that was saved before; an unusable file
// is reported, kept aside as prefs.json.corrupt-N and replaced by the backup or an empty store. Of the
// kept-aside copies the newest MaxKeptAside stay; older ones are removed to make room.
// One store per folder, used from one thread.
class FilePreferenceStore : public PreferenceStore {
public:
    // Files above this size are refused on load and never written.
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;
    // Kept-aside copies of each file; past this many the oldest go, so saving never stops.
    static constexpr int MaxKeptAside = 1000;

    FilePreferenceStore(std::filesystem::path folder, Log& log);  // loads at construction
    FilePreferenceStore(const FilePreferenceStore&) =
        delete;  // two copies would overwrite each other's saves
    FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

    using PreferenceStore::GetFloat;
    using PreferenceStore::GetInt;
    using PreferenceStore::GetString;

    [[nodiscard]] bool HasKey(const std::string& key) const override { return values.HasKey(key); }
    [[nodiscard]] std::vector<std::string> Keys() const override { return values.Keys(); }
    [[nodiscard]] std::optional<PreferenceValue> StoredValue(const std::string& key) const override {
        return values.StoredValue(key);
    }
    // A value loaded from the file that is asked for as another type is reported once, and the file as
    // found is kept aside at the next save, before anything replaces it. When the backup holds the key
    // with the type asked for, that value is used from then on (and saved with the next save).
    [[nodiscard]] std::optional<int> GetInt(const std::string& key) const override;
    [[nodiscard]] std::optional<float> GetFloat(const std::string& key) const override;
    [[nodiscard]] std::optional<std::string> GetString(const std::string& key) const override;

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetValues(const PreferenceValues& given) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    [[nodiscard]] const std::filesystem::path& StorePath() const { return storePath; }
    [[nodiscard]] bool LastWriteFailed() const { return lastWriteFailed; }

protected:
    // After every call that sets or deletes, whether or not it wrote: where the folder is mirrored on.
    virtual void AfterChange() {}

private:
    struct StoreFile;

    void Load();
    void ClearStaging();
    [[nodiscard]] StoreFile Examine(const std::filesystem::path& path) const;
    // path + ".corrupt-N", N one past the highest taken, after removing the oldest copies beyond
    // MaxKeptAside; empty (with `problem` set) when they cannot be removed.
    [[nodiscard]] std::optional<std::filesystem::path> FreeAsideName(const std::filesystem::path& path,
                                                                     std::string& problem) const;
    // Renames an unusable file to a fresh .corrupt-N name; returns that name's description for the log.
    [[nodiscard]] std::string KeepAside(const std::filesystem::path& path);
    // Copies the store as it was loaded to a fresh .corrupt-N name before a save replaces it.
    [[nodiscard]] std::string KeepFoundStore();
    template <typename T>
    [[nodiscard]] std::optional<T> Read(const std::string& key, const char* askedType) const;
    void NoteMisread(const std::string& key, const char* askedType, bool fromBackup) const;
    void Forget(const std::string& key) { foundKeys.erase(key); }
    [[nodiscard]] std::string EnsureFolder() const;
    void SaveIf(bool changed);
    void Save();
    [[nodiscard]] std::string Write();

    std::filesystem::path folder;
    std::filesystem::path storePath;
    std::filesystem::path backupPath;
    Log& log;
    // The working copy; a misread value is replaced by the backup's from a read, hence mutable.
    mutable MemoryPreferenceStore values;
    // The backup's values, read beside a good store: what a misread value falls back to.
    PreferenceValues backupValues;
    std::optional<std::string> storeBytes;  // what storePath holds, when that is a good store
    std::optional<std::string> foundBytes;  // the file the values were loaded from, until kept aside
    std::filesystem::path foundFrom;
    std::string writesBlocked;  // set when an unusable file could not be moved out of the way
    std::set<std::string, std::less<>> foundKeys;            // loaded from the file and not changed since
    mutable std::set<std::string, std::less<>> misreadKeys;  // reported as read with another type
    mutable bool keepFoundStore = false;                     // a misread asks for the store as found
    bool keepBackup = false;  // until the next save lands, the backup predates the misread store
    bool lastWriteFailed = false;
    bool failureReported = false;
};

}  // namespace engine
