#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// Integers, floats and strings by key. A key holds one value of one type; setting any type replaces it.
// Getters are strict about type: GetFloat on an int key is empty.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    [[nodiscard]] virtual bool HasKey(const std::string& key) const = 0;
    [[nodiscard]] virtual std::optional<int> GetInt(const std::string& key) const = 0;
    [[nodiscard]] virtual std::optional<float> GetFloat(const std::string& key) const = 0;
    [[nodiscard]] virtual std::optional<std::string> GetString(const std::string& key) const = 0;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Sets every key given in one save: an interruption leaves either all of them stored or none.
    virtual void SetValues(const PreferenceValues& values) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Every key held, in ascending order (for reports and tools).
    [[nodiscard]] virtual std::vector<std::string> Keys() const = 0;
    // The value as it is stored, whatever its type; reading it this way is never a misread.
    [[nodiscard]] virtual std::optional<PreferenceValue> StoredValue(const std::string& key) const = 0;

    // Fallback when the key is missing or holds another type. Derived classes re-export these
    // with `using`, since their overrides would hide them otherwise.
    [[nodiscard]] int GetInt(const std::string& key, int fallback) const {
        return GetInt(key).value_or(fallback);
    }
    [[nodiscard]] float GetFloat(const std::string& key, float fallback) const {
        return GetFloat(key).value_or(fallback);
    }
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback) const {
        return GetString(key).value_or(fallback);
    }
};

}  // namespace engine
