/*
 * Checks the synthesised sounds as raw float samples and the WAV encoding byte by byte, with no
 * audio device involved. The sound tests mostly walk the whole Sound enumeration, so a newly added
 * sound must meet the same limits on length, loudness and edges. The WAV test follows five samples
 * through PCM conversion into a finished file image.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/audio/SoundSynth.h"
#include "engine/audio/WavFile.h"

namespace {

using engine::Sound;

constexpr int Rate = 44100;

// Takes the absolute value so that negative swings count too; an empty buffer gives 0.
float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

// The largest step between neighbouring samples: a click shows as a step far above the sound's own.
float LargestStep(const std::vector<float>& s) {
    float step = 0;
    for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

TEST(SoundSynth, EverySoundIsShortAudibleUnclippedAndTheSameEachTime) {
    for (std::size_t i = 0; i < engine::SoundCount; ++i) {
        const auto sound = static_cast<Sound>(i);
        const std::vector<float> s = engine::SynthesizeSound(sound, Rate);
        const double seconds = static_cast<double>(s.size()) / Rate;
        EXPECT_GT(seconds, 0.05) << engine::SoundName(sound);
        EXPECT_LT(seconds, 1.0) << engine::SoundName(sound);
        for (float v : s) ASSERT_TRUE(std::isfinite(v)) << engine::SoundName(sound);
        EXPECT_GT(Peak(s), 0.2f) << engine::SoundName(sound);
        EXPECT_LE(Peak(s), 0.9f + 1e-6f) << engine::SoundName(sound) << ": headroom for several at once";
        // Synthesising again must give identical samples, so any noise in a sound has to be
        // repeatable.
        EXPECT_EQ(s, engine::SynthesizeSound(sound, Rate)) << engine::SoundName(sound);
    }
}

TEST(SoundSynth, OneShotsStartAndEndInSilenceAndLoopsRunOnIntoTheirStart) {
    for (std::size_t i = 0; i < engine::SoundCount; ++i) {
        const auto sound = static_cast<Sound>(i);
        const std::vector<float> s = engine::SynthesizeSound(sound, Rate);
        // A loop's last sample is followed by its first, so that jump is measured like any other
        // step. One-shots are held to silence at both ends instead.
        if (engine::IsLoop(sound)) {
            // The seam is no bigger a step than the sound takes anywhere inside.
            EXPECT_LE(std::abs(s.front() - s.back()), LargestStep(s) + 1e-6f) << engine::SoundName(sound);
        } else {
            EXPECT_EQ(s.front(), 0.0f) << engine::SoundName(sound);
            EXPECT_LT(std::abs(s.back()), 0.01f) << engine::SoundName(sound);
        }
    }
    // At another device rate a sound lasts as long.
    EXPECT_NEAR(static_cast<double>(engine::SynthesizeSound(Sound::Hammer, 48000).size()) / 48000,
                static_cast<double>(engine::SynthesizeSound(Sound::Hammer, Rate).size()) / Rate, 0.001);
}

TEST(SoundSynth, StarDingsRiseInPitch) {
    // Zero crossings per second stand for the pitch of a bell whose fundamental leads.
    const auto crossings = [](Sound sound) {
        const std::vector<float> s = engine::SynthesizeSound(sound, Rate);
        int n = 0;
        // Counts sign changes between neighbouring samples, with zero taken as positive, over the
        // first quarter of the sound only.
        for (std::size_t i = 1; i < s.size() / 4; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
        return n;
    };
    EXPECT_LT(crossings(Sound::StarDing1), crossings(Sound::StarDing2));
    EXPECT_LT(crossings(Sound::StarDing2), crossings(Sound::StarDing3));
}

TEST(WavFile, HeaderDescribesMonoSixteenBitPcm) {
    const std::vector<std::int16_t> pcm = engine::ToPcm16({0.0f, 1.0f, -1.0f, 2.0f, 0.5f});
    // Full scale is 32767 both ways, so -1 gives -32767. The 2.0 is clamped rather than wrapped,
    // and 0.5 gives 16383.5, rounded up to 16384.
    EXPECT_EQ(pcm, (std::vector<std::int16_t>{0, 32767, -32767, 32767, 16384}));
    const std::vector<std::uint8_t> wav = engine::EncodeWav(pcm, 22050);
    // A 44 byte header, then five samples of two bytes each.
    ASSERT_EQ(wav.size(), 44u + 10u);
    const auto u32 = [&](std::size_t at) {
        // WAV numbers are little-endian. The top byte is widened to unsigned before its shift,
        // because shifting it by 24 as an int could run into the sign bit.
        return wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | static_cast<std::uint32_t>(wav[at + 3]) << 24;
    };
    const auto u16 = [&](std::size_t at) { return wav[at] | wav[at + 1] << 8; };
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    // The RIFF size leaves out its own first 8 bytes, the tag and the size field: 54 - 8 = 46.
    EXPECT_EQ(u32(4), wav.size() - 8);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u32(24), 22050u);
    // 22050 samples a second, one channel, two bytes each.
    EXPECT_EQ(u32(28), 44100u);  // bytes a second
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(u32(40), 10u);
    // Samples start at byte 44, so byte 46 holds the second one, the 1.0 converted above.
    EXPECT_EQ(u16(46), 32767);
}

}  // namespace
