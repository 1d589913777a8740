#pragma once
#include <cstdint>
#include <vector>

#include "content/LevelFactory.h"

// The order in which the catalogue levels are played: 1-based catalogue level numbers.
class LevelOrder {
public:
    LevelFactory* factory = nullptr;
    std::vector<std::int32_t> order;

    [[nodiscard]] int OrderCount() const { return static_cast<int>(order.size()); }
    // The entry that the player's level number `level` (from 1) plays: (level - 1) mod OrderCount, kept
    // non-negative so that level 0 plays the last entry and a damaged number never indexes outside; -1 for
    // an empty order.
    [[nodiscard]] int EntryOf(int level) const;

    // The data of the catalogue level at entry `level` (0-based) of the order.
    [[nodiscard]] Quillory::Base::LevelData GetLevelData(int level) const;
    // Starts making the data of the level the player's level number `level` plays (see EntryOf) in the
    // background, for the start that comes next.
    void Prefetch(int level) const;
    // Drops every entry that names the same catalogue level as entry `level`: a level found unplayable when
    // it comes up is left out of the order, the way a broken level is at start-up.
    void LeaveOut(int level);
};
