#pragma once
#include <any>
#include <concepts>
#include <string>
#include <type_traits>

#include "engine/prefs/PreferenceStore.h"

namespace QUARN::Util::Tools {

// Typed access to the current context's preference store.
// Type codes of Get: 1 integer (missing reads 1), 2 string (missing reads ""), 3 float (missing reads 0).
class SaveExtend {
public:
    SaveExtend() = delete;

    // int, float and strings are stored; any other type logs "type not right" and stores nothing.
    template <class T>
    static void Save(const T& data, const std::string& key) {
        using Value = std::decay_t<T>;
        if constexpr (std::same_as<Value, int>) {
            SaveInt(key, data);
        } else if constexpr (std::same_as<Value, float>) {
            SaveFloat(key, data);
        } else if constexpr (std::same_as<Value, std::string> || std::same_as<Value, const char*> ||
                             std::same_as<Value, char*>) {
            SaveString(key, data);
        } else {
            ReportWrongType();
        }
    }

    // Stores every value given in one save, so that no interruption keeps some of them and not others.
    static void SaveTogether(const engine::PreferenceValues& values);

    // Throws std::runtime_error("type not right") for a code other than 1..3, and std::bad_cast
    // (std::bad_any_cast) when T is not the type the code names.
    template <class T>
    [[nodiscard]] static T Get(const std::string& key, int type) {
        return std::any_cast<T>(Read(key, type));
    }

    [[nodiscard]] static bool Exist(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

private:
    static void SaveInt(const std::string& key, int value);
    static void SaveFloat(const std::string& key, float value);
    static void SaveString(const std::string& key, const std::string& value);
    static void ReportWrongType();
    [[nodiscard]] static std::any Read(const std::string& key, int type);
};

}  // namespace QUARN::Util::Tools
