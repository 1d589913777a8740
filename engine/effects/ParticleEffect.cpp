/*
 * Runs particles in a fixed set of slots where the first `count` are live and the rest are free.
 * OnCreate registers the effect with EffectsSystem, whose Step calls Simulate; Play sizes the
 * slots and arms the burst, and Simulate moves old particles before emitting new ones. Stop ends
 * emission only, so particles in the air still live out their time.
 */
#include "engine/effects/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/effects/EffectsSystem.h"

namespace engine {

ParticleEffect::ParticleEffect(const ParticleEffect& other)
    : ComponentOf<ParticleEffect>(other), ParticleSettings(other.Settings()) {}

void ParticleEffect::OnCreate() {
    EffectsSystem::For(Context::Current()).Add(*this);
}

void ParticleEffect::OnDestroy() {
    if (Context::HasCurrent() && Context::Current().HasService<EffectsSystem>())
        Context::Current().Service<EffectsSystem>().Remove(*this);
}

void ParticleEffect::Play() {
    if (playing) return;
    const auto slots = static_cast<std::size_t>(std::max(capacity, 0));
    if (particles.size() != slots) {
        particles.resize(slots);
        // A smaller capacity cuts off live particles at the end: 10 live in 6 slots leaves 6.
        count = std::min(count, slots);
    }
    playing = true;
    burstDue = true;
    elapsed = 0;
    owed = 0;
}

void ParticleEffect::Stop() {
    playing = false;
    burstDue = false;
}

void ParticleEffect::Clear() {
    count = 0;
}

void ParticleEffect::Simulate(float dt) {
    // Move and age what is in the air; the dead swap with the last live one.
    for (std::size_t i = 0; i < count;) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The index stays put so that the particle moved into this slot is also aged in this
            // step.
            p = particles[--count];
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing) return;

    if (burstDue) {
        burstDue = false;
        Emit(burst);
    }
    const bool emitting = looping || elapsed < duration;
    if (emitting) {
        // The last step is cut at the duration, so a long frame does not emit for time past the
        // end.
        const float span = looping ? dt : std::min(dt, duration - elapsed);
        owed += rate * span;
        // The fraction is carried over: rate 10 at dt 0.25 owes 2.5, emits 2, and the next step
        // owes 3.
        const int n = static_cast<int>(owed);
        owed -= static_cast<float>(n);
        Emit(n);
    }
    elapsed += dt;
    // A one-shot effect counts as playing until its last particle dies, and Play does nothing
    // before then.
    if (!looping && elapsed >= duration && count == 0) playing = false;
}

void ParticleEffect::Emit(int n) {
    if (n <= 0 || colors.empty()) return;
    Random& random = Context::Current().random;
    const glm::vec3 origin = transform().Position();
    const glm::quat rotation = transform().Rotation();
    const float cosSpread = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
    // When the slots are full the remaining particles are dropped, not owed to a later step.
    for (int k = 0; k < n && count < particles.size(); ++k) {
        // A direction spread evenly over the cap of the cone around local up.
        const float y = random.Range(cosSpread, 1.0f);
        const float around = random.Range(0.0f, glm::two_pi<float>());
        // Keeps the direction at unit length: y 0.6 gives r 0.8.
        const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const glm::vec3 direction = rotation * glm::vec3(r * std::cos(around), y, r * std::sin(around));
        Particle& p = particles[count++];
        p.position = origin;
        p.velocity = direction * startSpeed;
        p.color = colors[static_cast<std::size_t>(random.Range(0, static_cast<int>(colors.size())))];
        p.size = size;
        p.age = 0;
        p.lifetime = lifetime;
    }
}

}  // namespace engine
