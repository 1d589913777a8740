/*
 * Reads and writes the symbol switch in the preference store and counts the writes.
 */
#include "play/ColorSymbolSwitch.h"

#include "engine/core/Context.h"
#include "engine/prefs/PreferenceStore.h"

namespace Quillory::Manager {
namespace {
std::uint64_t revision = 1;
}

bool ColorSymbolSwitch::Enabled() {
    return engine::Context::Current().Prefs().GetInt(Key, 0) == 1;
}

void ColorSymbolSwitch::SetEnabled(bool on) {
    engine::Context::Current().Prefs().SetInt(Key, on ? 1 : 0);
    // Counts even when the value stays the same, so a reader may refresh needlessly.
    ++revision;
}

std::uint64_t ColorSymbolSwitch::Revision() {
    return revision;
}

}  // namespace Quillory::Manager
