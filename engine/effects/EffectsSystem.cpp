/*
 * Holds handles to effects and simulates them in the order they were added, resolving each handle
 * at every step so that one with no object behind it is skipped.
 */
#include "engine/effects/EffectsSystem.h"

#include <algorithm>

#include "engine/effects/ParticleEffect.h"

namespace engine {

EffectsSystem& EffectsSystem::For(Context& context) {
    return context.Service<EffectsSystem>();
}

void EffectsSystem::Add(ParticleEffect& effect) {
    const Handle<ParticleEffect> handle(effect);
    // A second entry would simulate the effect twice per step.
    if (std::find(effects.begin(), effects.end(), handle) == effects.end()) effects.push_back(handle);
}

void EffectsSystem::Remove(ParticleEffect& effect) {
    effects.erase(std::remove(effects.begin(), effects.end(), Handle<ParticleEffect>(effect)), effects.end());
}

void EffectsSystem::Step(float dt) {
    for (const auto& handle : effects)
        if (ParticleEffect* effect = handle.Get(); effect && effect->IsActiveAndEnabled())
            effect->Simulate(dt);
}

}  // namespace engine
