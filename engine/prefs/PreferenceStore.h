#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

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
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Every key held, in ascending order (for reports and tools).
    [[nodiscard]] virtual std::vector<std::string> Keys() const = 0;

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
