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
    : FilePreferenceStore(std::move(folder), log) {
    // Loading may have kept a corrupt store aside or removed leftovers: that is a change to keep too.
    CopyToIndexedDb();
}

void IdbPreferenceStore::CopyToIndexedDb() {
    quillory_persist_saves();
}

}  // namespace engine
