#pragma once
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Handle.h"

namespace engine {

class ParticleEffect;

// Steps every particle effect of the context whose object is active, in FramePhase::Effects.
class EffectsSystem final : public FrameSystem {
public:
    EffectsSystem() { effects.reserve(16); }
    // This context's system (its Service).
    static EffectsSystem& For(Context& context);

    void Add(ParticleEffect& effect);
    void Remove(ParticleEffect& effect);
    void Step(float dt) override;

private:
    std::vector<Handle<ParticleEffect>> effects;
};

}  // namespace engine
