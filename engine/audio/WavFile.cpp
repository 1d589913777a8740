/*
 * Builds a 44-byte WAV header followed by the samples, writing each number byte by byte in
 * little-endian order whatever the host's own order.
 */
#include "engine/audio/WavFile.h"

namespace engine {

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& pcm, int sampleRate) {
    std::vector<std::uint8_t> out;
    out.reserve(44 + pcm.size() * 2);
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    tag("RIFF");
    // This size leaves out the tag and itself: 44 - 8 = 36. Three samples give 6 data bytes, 42
    // here and 50 in total.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, at two per mono sample.
    u32(static_cast<std::uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (std::int16_t s : pcm) u16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace engine
