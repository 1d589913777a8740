#pragma once

namespace quillory {

// Holds new pictures back to the rate the game asks for while only something slow moves on screen (a
// looping hint), unless the player touches: the game still steps every frame, only fewer frames are drawn.
class PictureRate {
public:
    // Whether a new picture may be drawn at `now` (seconds) when the game asks for `rate` a second (0: every
    // frame) and the pointer is `touching` (held, or let go this frame).
    [[nodiscard]] bool Due(double now, int rate, bool touching) const {
        return rate <= 0 || touching || now - last >= 1.0 / rate - 0.002;
    }
    void Drawn(double now) { last = now; }

private:
    double last = -1e9;  // when the last new picture was drawn
};

}  // namespace quillory
