#include "engine/prefs/MemoryPreferenceStore.h"

#include <bit>
#include <cstdint>

namespace engine {

template <typename T>
std::optional<T> MemoryPreferenceStore::GetAs(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    const T* value = std::get_if<T>(&it->second);
    return value ? std::optional<T>(*value) : std::nullopt;
}

std::optional<int> MemoryPreferenceStore::GetInt(const std::string& key) const {
    return GetAs<int>(key);
}
std::optional<float> MemoryPreferenceStore::GetFloat(const std::string& key) const {
    return GetAs<float>(key);
}
std::optional<std::string> MemoryPreferenceStore::GetString(const std::string& key) const {
    return GetAs<std::string>(key);
}

bool MemoryPreferenceStore::Set(const std::string& key, PreferenceValue value) {
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(key, std::move(value));
        return true;
    }
    // Compare bit patterns for floats so a NaN that is re-set does not count as a change forever.
    auto same = [](const PreferenceValue& a, const PreferenceValue& b) {
        if (a.index() != b.index()) return false;
        if (const float* fa = std::get_if<float>(&a))
            return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
        return a == b;
    };
    if (same(it->second, value)) return false;
    it->second = std::move(value);
    return true;
}

}  // namespace engine
