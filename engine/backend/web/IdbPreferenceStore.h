#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/FilePreferenceStore.h"

namespace engine {

// The page's preferences: the desktop's file store, on a folder of the browser's file system that mirrors
// IndexedDB (IDBFS), with every change copied on to IndexedDB at once. The folder must be mounted and
// filled from IndexedDB before the store is made (the page's start-up script does that before main).
// Copies run one at a time; a change made while one runs is carried by the next. Whether the latest copy
// has landed is visible to the page (see QuilloryPage.js); a failed copy is reported once per outage and
// retried with the next change, the game running on in memory, as on the desktop.
class IdbPreferenceStore final : public PreferenceStore {
public:
    IdbPreferenceStore(std::filesystem::path folder, Log& log);

    using PreferenceStore::GetFloat;
    using PreferenceStore::GetInt;
    using PreferenceStore::GetString;

    [[nodiscard]] bool HasKey(const std::string& key) const override { return file.HasKey(key); }
    [[nodiscard]] std::vector<std::string> Keys() const override { return file.Keys(); }
    [[nodiscard]] std::optional<PreferenceValue> StoredValue(const std::string& key) const override {
        return file.StoredValue(key);
    }
    [[nodiscard]] std::optional<int> GetInt(const std::string& key) const override {
        return file.GetInt(key);
    }
    [[nodiscard]] std::optional<float> GetFloat(const std::string& key) const override {
        return file.GetFloat(key);
    }
    [[nodiscard]] std::optional<std::string> GetString(const std::string& key) const override {
        return file.GetString(key);
    }

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetValues(const PreferenceValues& given) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

private:
    static void CopyToIndexedDb();
    FilePreferenceStore file;
};

}  // namespace engine
