#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// A RIFF/WAVE file in memory (mono, 16 bit) that any audio library can load.
[[nodiscard]] std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& pcm, int sampleRate);

}  // namespace engine
