#pragma once
#include <cstdint>

// The ids of the message bus, with the payload each carries.
enum class GameMessage : std::int32_t {
    DrawTogetherMode = 1001,  // bool: every pen stands ready (true), or a ready pen was picked up (false)
    EnterLevel = 1002,        // LevelData: a level begins
    FinishDraw = 1003,        // float 0..1: share of paths drawn in the expected colour
    PasteUIBtn = 1004,        // bool (always true): the sheet has settled on the item
    SellUIBtn = 1005,         // none: the film is torn off
    Transition = 1006,        // int: money earned by the sale, -1 when leaving for the sell scene
    Auction = 1007,           // none: the item stands on the sell desk
};
