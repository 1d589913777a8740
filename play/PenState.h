#pragma once
#include <cstdint>

// Where a pen is in its life; see Pen for who moves it between states.
enum class PenState : std::int32_t {
    Perpare = 0,     // in the rack or gliding back to it; a freshly handed-out pen
    Moving = 1,      // held and carried by the player
    Ready = 2,       // standing on its path, not yet running
    Drawing = 3,     // running a stroke with the brush on
    Pausing = 4,     // never entered
    MidPausing = 5,  // lifted between two strokes of its run
    End = 6,         // finished its path in the draw-together mode
};
