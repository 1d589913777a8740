#pragma once
#include <string>

namespace engine {
class Audio;
}

namespace quillory {

// One line for the end of a run: whether the sound is on and which sounds the game asked for, e.g.
// "sound on, 42 sounds (pen pick-up 10, snap 10, scribble 12, star ding 1 10)".
[[nodiscard]] std::string SoundSummary(const engine::Audio& audio);

}  // namespace quillory
