#pragma once
#include <cstdint>

// Where a sheet is in its level. Moving is declared but never entered.
enum class PaperState : std::int32_t {
    Drawing = 0,    // laid for the level; the pens draw on it
    CanMoving = 1,  // resting on the chosen item's stay point; the paste button is offered
    Moving = 2,
    EndMoving = 3,   // on the item's paste point; a held press tears the film
    EndTearing = 4,  // the film is off
};
