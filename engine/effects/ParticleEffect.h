#pragma once
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

// One live particle, in world space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    Color color;
    float size = 0;
    float age = 0;
    float lifetime = 0;
};

// What a particle effect is authored with. Kept in one struct so a copy takes every setting, new ones too.
struct ParticleSettings {
    int capacity = 64;      // most particles alive at once; later ones are dropped
    float duration = 1.0f;  // seconds of emission per play, unless looping
    bool looping = false;
    float rate = 0.0f;        // particles per second while emitting
    int burst = 0;            // particles at once when played
    float lifetime = 1.0f;    // seconds
    float startSpeed = 2.0f;  // world units per second
    float size = 0.1f;        // world units
    float spread = 30.0f;     // half-angle of the emission cone, degrees around local up
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    // Each particle takes one of these at random. Made by count, not from a braced list: GCC 12 at -O3
    // reports the list's temporary array as read uninitialised when the settings are inlined.
    std::vector<Color> colors = std::vector<Color>(1, Color::White());

    friend bool operator==(const ParticleSettings&, const ParticleSettings&) = default;
};

// A small particle emitter: a burst when played, then a steady rate, from the object's position into a cone
// around its up direction, pulled by gravity. Particles live in a fixed-capacity array (allocated once,
// when first played) and are readable by the renderer. Stepped in FramePhase::Effects while the object is
// active; random numbers come from the context's source.
// The settings are its own fields (effect.rate, effect.colors, ...).
class ParticleEffect final : public ComponentOf<ParticleEffect>, public ParticleSettings {
public:
    ParticleEffect() = default;
    ParticleEffect(const ParticleEffect& other);  // the settings, not the live particles

    [[nodiscard]] ParticleSettings& Settings() { return *this; }
    [[nodiscard]] const ParticleSettings& Settings() const { return *this; }

    void Play();   // starts emitting; does nothing while already playing
    void Stop();   // stops emitting; particles in the air live out their lifetime
    void Clear();  // removes every live particle
    [[nodiscard]] bool IsPlaying() const { return playing; }

    [[nodiscard]] std::span<const Particle> Particles() const { return {particles.data(), count}; }

    // One simulation step of `dt` seconds (the effects system calls it every frame).
    void Simulate(float dt);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Emit(int n);

    std::vector<Particle> particles;  // sized to `capacity` once
    std::size_t count = 0;
    bool playing = false;
    bool burstDue = false;
    float elapsed = 0;
    float owed = 0;  // fraction of a particle carried to the next frame
};

}  // namespace engine
