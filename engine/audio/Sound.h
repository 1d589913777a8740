#pragma once
#include <cstddef>

namespace engine {

// The game's sounds. Loops play while something holds them (see Audio::Hold); the rest are one-shots.
enum class Sound {
    PenPickUp,
    Snap,
    Scribble,  // loop: while pens draw
    StarDing1,
    StarDing2,
    StarDing3,
    Tear,  // loop: while the film tears
    OfferPop,
    Hammer,
    CoinLand,
    Count
};

inline constexpr std::size_t SoundCount = static_cast<std::size_t>(Sound::Count);

[[nodiscard]] const char* SoundName(Sound sound);
[[nodiscard]] bool IsLoop(Sound sound);

}  // namespace engine
