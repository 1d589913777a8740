#include "engine/prefs/MemoryPreferenceStore.h"

#include <cstdint>
#include <cstring>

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

namespace {

// std::bit_cast's job; clang 14's libc++ (the web build's) has no std::bit_cast.
std::uint32_t BitsOf(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

}  // namespace

bool MemoryPreferenceStore::Set(const std::string& key, PreferenceValue value) {
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(key, std::move(value));
        return true;
    }
    // Compare bit patterns for floats so a NaN that is re-set does not count as a change forever.
    auto same = [](const PreferenceValue& a, const PreferenceValue& b) {
        if (a.index() != b.index()) return false;
        if (const float* fa = std::get_if<float>(&a)) return BitsOf(*fa) == BitsOf(std::get<float>(b));
        return a == b;
    };
    if (same(it->second, value)) return false;
    it->second = std::move(value);
    return true;
}

}  // namespace engine
