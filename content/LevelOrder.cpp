/*
 * Translates places in the play order into catalogue levels and passes the requests to the
 * factory, whose numbering starts at 0.
 */
#include "content/LevelOrder.h"

#include <algorithm>
#include <string>

#include "framework/tools/Extend.h"

using QUARN::Util::Tools::Extend;

Quillory::Base::LevelData LevelOrder::GetLevelData(int level) const {
    if (level < 0 || level >= OrderCount() || !factory) {
        Extend::Error("level order at " + std::to_string(level) + " not found: Replace return default");
        return {};
    }
    return factory->GetLevelData(order[static_cast<std::size_t>(level)] - 1);
}

void LevelOrder::Prefetch(int level) const {
    if (const int entry = EntryOf(level); entry >= 0 && factory)
        factory->Prefetch(order[static_cast<std::size_t>(entry)] - 1);
}

int LevelOrder::EntryOf(int level) const {
    const int n = OrderCount();
    if (n <= 0) return -1;
    // With 5 entries, level 1 gives (1 + 4) % 5 = 0, level 7 gives (2 + 4) % 5 = 1 and level 0
    // gives 4.
    const int index = (level % n + n - 1) % n;
    return index < 0 ? index + n : index;
}

void LevelOrder::LeaveOut(int level) {
    if (level < 0 || level >= OrderCount()) return;
    // Copied out first, because std::remove shifts the elements while it compares them.
    const std::int32_t catalogueLevel = order[static_cast<std::size_t>(level)];
    order.erase(std::remove(order.begin(), order.end(), catalogueLevel), order.end());
}
