#pragma once
#include <filesystem>

#include "engine/prefs/FilePreferenceStore.h"

namespace engine {

// The page's preferences: the desktop's file store, on a folder of the browser's file system that mirrors
// IndexedDB (IDBFS), with every change copied on to IndexedDB at once. The folder must be mounted and
// filled from IndexedDB before the store is made (the page's start-up script does that before main).
// Copies run one at a time; a change made while one runs is carried by the next. Whether the latest copy
// has landed is visible to the page (see QuilloryPage.js); a failed copy is reported once per outage and
// retried with the next change, the game running on in memory, as on the desktop.
class IdbPreferenceStore final : public FilePreferenceStore {
public:
    IdbPreferenceStore(std::filesystem::path folder, Log& log);

protected:
    void AfterChange() override { CopyToIndexedDb(); }

private:
    static void CopyToIndexedDb();
};

}  // namespace engine
