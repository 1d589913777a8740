/*
 * Maps a position in the play order to a catalogue level and asks the factory for it.
 */
#include "content/LevelOrder.h"

#include <string>

#include "framework/tools/Extend.h"

using QUARN::Util::Tools::Extend;

Quillory::Base::LevelData LevelOrder::GetLevelData(int level) const {
    if (level < 0 || level >= OrderCount() || !factory) {
        Extend::Error("level order at " + std::to_string(level) + " not found: Replace return default");
        return {};
    }
    // An order entry of 5 asks for index 4.
    return factory->GetLevelData(order[static_cast<std::size_t>(level)] - 1);
}
