#include "engine/backend/web/IdbPreferenceStore.h"

#include <emscripten.h>

#include <utility>

// The page's script owns the copying (one IDBFS sync at a time, the outcome counted for the page).
// JavaScript inside: not for clang-format.
// clang-format off
EM_JS(void, quillory_persist_saves, (), { Module.quilloryPersist(); });
// clang-format on

namespace engine {

IdbPreferenceStore::IdbPreferenceStore(std::filesystem::path folder, Log& log)
    : file(std::move(folder), log) {
    // Loading may have kept a corrupt store aside or removed leftovers: that is a change to keep too.
    CopyToIndexedDb();
}

void IdbPreferenceStore::CopyToIndexedDb() {
    quillory_persist_saves();
}

void IdbPreferenceStore::SetInt(const std::string& key, int value) {
    file.SetInt(key, value);
    CopyToIndexedDb();
}

void IdbPreferenceStore::SetFloat(const std::string& key, float value) {
    file.SetFloat(key, value);
    CopyToIndexedDb();
}

void IdbPreferenceStore::SetString(const std::string& key, const std::string& value) {
    file.SetString(key, value);
    CopyToIndexedDb();
}

void IdbPreferenceStore::SetValues(const PreferenceValues& given) {
    file.SetValues(given);
    CopyToIndexedDb();
}

void IdbPreferenceStore::DeleteKey(const std::string& key) {
    file.DeleteKey(key);
    CopyToIndexedDb();
}

void IdbPreferenceStore::DeleteAll() {
    file.DeleteAll();
    CopyToIndexedDb();
}

}  // namespace engine
