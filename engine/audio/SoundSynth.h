#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/Sound.h"

namespace engine {

// Makes the game's sounds from oscillators, noise and envelopes: no sample files. Mono samples in -1..1 at
// `sampleRate`; the same sound comes out the same every time. Loops end where they begin, so they repeat
// without a click; one-shots start and end at silence.
[[nodiscard]] std::vector<float> SynthesizeSound(Sound sound, int sampleRate);

// 16-bit PCM, clamped.
[[nodiscard]] std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);

}  // namespace engine
