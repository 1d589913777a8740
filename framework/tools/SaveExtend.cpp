/*
 * Backs the typed Save and Get templates with the current context's preference store, fetched anew
 * on every call. Save picks its writer at compile time, whereas Get hands a run-time code to Read
 * and casts the std::any that comes back.
 */
#include "framework/tools/SaveExtend.h"

#include <stdexcept>

#include "engine/core/Context.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/tools/Extend.h"

namespace QUARN::Util::Tools {
namespace {
engine::PreferenceStore& Store() {
    return engine::Context::Current().Prefs();
}
}  // namespace

void SaveExtend::SaveInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
void SaveExtend::SaveFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
void SaveExtend::SaveString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
void SaveExtend::SaveTogether(const engine::PreferenceValues& values) {
    Store().SetValues(values);
}
void SaveExtend::ReportWrongType() {
    // Only logs, where Read throws the same text, so Save returns normally after an unsupported
    // type.
    Extend::Error("type not right");
}

std::any SaveExtend::Read(const std::string& key, int type) {
    switch (type) {
        case 1:
            // A missing key reads the same as a stored 1; Exist tells them apart.
            return Store().GetInt(key, 1);
        case 2:
            return Store().GetString(key, std::string());
        case 3:
            return Store().GetFloat(key, 0.0f);
        default:
            throw std::runtime_error("type not right");
    }
}

bool SaveExtend::Exist(const std::string& key) {
    return Store().HasKey(key);
}
void SaveExtend::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void SaveExtend::DeleteAll() {
    Store().DeleteAll();
}

}  // namespace QUARN::Util::Tools
