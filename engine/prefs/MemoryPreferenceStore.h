/*
 * Holds typed values in a sorted map and answers every lookup from it, with no I/O. The setters
 * all go through Set, which decides whether anything changed, and the typed getters share GetAs.
 * FilePreferenceStore encodes its saves from Values() and uses Set's result to tell whether a save
 * is needed.
 */
#pragma once
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Keeps values in memory only; for tests, and as the working copy of the file store.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;
    // Inside the initializer the moved-from name is the parameter, which hides the member.
    explicit MemoryPreferenceStore(PreferenceValues values) : values(std::move(values)) {}

    using PreferenceStore::GetFloat;
    using PreferenceStore::GetInt;
    using PreferenceStore::GetString;

    [[nodiscard]] bool HasKey(const std::string& key) const override { return values.contains(key); }
    [[nodiscard]] std::optional<int> GetInt(const std::string& key) const override;
    [[nodiscard]] std::optional<float> GetFloat(const std::string& key) const override;
    [[nodiscard]] std::optional<std::string> GetString(const std::string& key) const override;

    void SetInt(const std::string& key, int value) override { Set(key, value); }
    void SetFloat(const std::string& key, float value) override { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
    void SetValues(const PreferenceValues& given) override {
        // Set's result is dropped because nothing here needs saving.
        for (const auto& [key, value] : given) Set(key, value);
    }
    void DeleteKey(const std::string& key) override { values.erase(key); }
    void DeleteAll() override { values.clear(); }
    [[nodiscard]] std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        // The map iterates in key order, which gives the ascending order the base class promises.
        for (const auto& entry : values) keys.push_back(entry.first);
        return keys;
    }
    [[nodiscard]] std::optional<PreferenceValue> StoredValue(const std::string& key) const override {
        auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional<PreferenceValue>(it->second);
    }

    // Returns false when the key already held exactly this value, so callers can skip saving.
    bool Set(const std::string& key, PreferenceValue value);
    // This refers to the live map, so later changes show through it and deleting a key invalidates
    // iterators to its entry.
    [[nodiscard]] const PreferenceValues& Values() const { return values; }

private:
    template <typename T>
    [[nodiscard]] std::optional<T> GetAs(const std::string& key) const;

    PreferenceValues values;
};

}  // namespace engine
