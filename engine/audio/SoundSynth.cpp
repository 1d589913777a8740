#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// A small fixed-seed noise source, so every run makes the same sounds.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 1u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state;
};

// One-pole low-pass at `hz`.
class LowPass {
public:
    LowPass(float hz, int rate) : a(1.0f - std::exp(-TwoPi * hz / static_cast<float>(rate))) {}
    float Step(float x) { return y += a * (x - y); }

private:
    float a;
    float y = 0;
};

struct Voice {
    float startHz, endHz;  // the pitch glides exponentially over `glide` seconds
    float glide;
    float amplitude;
    float decay;  // seconds for the envelope to fall to 1/e
};

float Sine(const Voice& v, float t, float& phase, int rate) {
    const float k = v.glide > 0 ? std::min(t / v.glide, 1.0f) : 1.0f;
    const float hz = v.startHz * std::pow(v.endHz / v.startHz, k);
    phase += TwoPi * hz / static_cast<float>(rate);
    if (phase > TwoPi) phase -= TwoPi;
    return v.amplitude * std::exp(-t / v.decay) * std::sin(phase);
}

std::vector<float> Tones(std::initializer_list<Voice> voices, float seconds, int rate) {
    std::vector<float> out(static_cast<std::size_t>(seconds * static_cast<float>(rate)), 0.0f);
    for (const Voice& v : voices) {
        float phase = 0;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] += Sine(v, static_cast<float>(i) / static_cast<float>(rate), phase, rate);
    }
    return out;
}

// Adds a decaying burst of low-passed noise: the click or knock at a sound's start.
void AddTransient(std::vector<float>& out, float amplitude, float decay, float lowPassHz, std::uint32_t seed,
                  int rate) {
    Noise noise(seed);
    LowPass lp(lowPassHz, rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        out[i] += amplitude * std::exp(-t / decay) * lp.Step(noise.Next());
    }
}

// A short attack and a fade to silence at the end, so a one-shot never clicks.
void Envelope(std::vector<float>& out, int rate) {
    const std::size_t attack =
        std::min(out.size(), static_cast<std::size_t>(0.002f * static_cast<float>(rate)));
    const std::size_t release =
        std::min(out.size(), static_cast<std::size_t>(0.008f * static_cast<float>(rate)));
    for (std::size_t i = 0; i < attack; ++i) out[i] *= static_cast<float>(i) / static_cast<float>(attack);
    for (std::size_t i = 0; i < release; ++i)
        out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(release);
}

void Normalise(std::vector<float>& out, float peak) {
    float max = 0;
    for (float s : out) max = std::max(max, std::abs(s));
    if (max <= 0) return;
    for (float& s : out) s *= peak / max;
}

// A texture that repeats: `body(i)` is made for one length and a bit more, and the bit more is crossfaded
// into the start, so the last sample runs on into the first.
template <class Body>
std::vector<float> Loop(float seconds, float crossfadeSeconds, int rate, Body body) {
    const auto n = static_cast<std::size_t>(seconds * static_cast<float>(rate));
    const auto x = static_cast<std::size_t>(crossfadeSeconds * static_cast<float>(rate));
    std::vector<float> raw(n + x);
    for (std::size_t i = 0; i < raw.size(); ++i)
        raw[i] = body(static_cast<float>(i) / static_cast<float>(rate));
    std::vector<float> out(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t i = 0; i < x; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(x);
        out[i] = raw[i] * k + raw[n + i] * (1.0f - k);
    }
    return out;
}

std::vector<float> Scribble(int rate) {
    Noise noise(7);
    LowPass high(3200.0f, rate), low(700.0f, rate);
    // Pen strokes: a felt tip rasping back and forth a little under nine times a second.
    return Loop(0.7f, 0.05f, rate, [&](float t) {
        const float n = noise.Next();
        const float band = high.Step(n) - low.Step(n);
        const float stroke = std::sin(std::numbers::pi_v<float> * 8.6f * t);
        return band * (0.35f + 0.65f * stroke * stroke);
    });
}

std::vector<float> Tear(int rate) {
    Noise noise(23), crackle(5);
    LowPass lp(5200.0f, rate), body(900.0f, rate);
    // Paper fibres giving way: a rough rush with little cracks in it.
    return Loop(0.6f, 0.05f, rate, [&](float t) {
        const float n = noise.Next();
        const float crack = crackle.Next() > 0.995f ? 3.0f : 1.0f;
        const float swell = 0.7f + 0.3f * std::sin(TwoPi * 5.0f * t);
        return (lp.Step(n) * crack * 0.8f + body.Step(n) * 0.6f) * swell;
    });
}

std::vector<float> StarDing(float hz, int rate) {
    // A small bell: inharmonic partials that die faster the higher they are.
    return Tones({{hz, hz, 0, 1.0f, 0.28f},
                  {hz * 2.76f, hz * 2.76f, 0, 0.3f, 0.12f},
                  {hz * 5.4f, hz * 5.4f, 0, 0.1f, 0.05f}},
                 0.75f, rate);
}

}  // namespace

std::vector<float> SynthesizeSound(Sound sound, int rate) {
    std::vector<float> out;
    float peak = 0.8f;
    switch (sound) {
        case Sound::PenPickUp:
            out = Tones({{520, 880, 0.06f, 1.0f, 0.035f}, {1040, 1760, 0.06f, 0.15f, 0.02f}}, 0.1f, rate);
            peak = 0.6f;
            break;
        case Sound::Snap:
            out = Tones({{190, 140, 0.05f, 1.0f, 0.03f}}, 0.12f, rate);
            AddTransient(out, 0.9f, 0.005f, 6000.0f, 11, rate);
            break;
        case Sound::Scribble:
            out = Scribble(rate);
            peak = 0.3f;
            break;
        case Sound::StarDing1:
            out = StarDing(1046.5f, rate);
            break;
        case Sound::StarDing2:
            out = StarDing(1318.5f, rate);
            break;
        case Sound::StarDing3:
            out = StarDing(1568.0f, rate);
            break;
        case Sound::Tear:
            out = Tear(rate);
            peak = 0.4f;
            break;
        case Sound::OfferPop:
            out = Tones({{280, 1100, 0.05f, 1.0f, 0.04f}}, 0.14f, rate);
            peak = 0.7f;
            break;
        case Sound::Hammer:
            out = Tones({{110, 95, 0.1f, 1.0f, 0.09f}, {420, 380, 0.05f, 0.6f, 0.03f}}, 0.4f, rate);
            AddTransient(out, 1.2f, 0.01f, 2500.0f, 31, rate);
            peak = 0.9f;
            break;
        case Sound::CoinLand:
            out = Tones({{2093, 2093, 0, 1.0f, 0.09f},
                         {3136, 3136, 0, 0.6f, 0.07f},
                         {4186, 4186, 0, 0.35f, 0.05f},
                         {5274, 5274, 0, 0.2f, 0.04f}},
                        0.3f, rate);
            AddTransient(out, 0.4f, 0.002f, 8000.0f, 41, rate);
            peak = 0.5f;
            break;
        case Sound::Count:
            return {};
    }
    if (!IsLoop(sound)) Envelope(out, rate);
    Normalise(out, peak);
    return out;
}

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

}  // namespace engine
