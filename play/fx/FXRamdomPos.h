#pragma once
#include "engine/anim/AnimationCurve.h"
#include "play/fx/PenFX.h"

namespace Quillory::Mono {

// Placed at a random spot near the pen; only its size changes.
class FXRamdomPos final : public engine::ComponentOf<FXRamdomPos, PenFX> {
public:
    engine::AnimationCurve scaleCurve;
    float posRange = 0.1f;

    void Initialize(const glm::vec3& position, const engine::Color& fxColor) override;
    [[nodiscard]] bool GameUpdate() override;
};

}  // namespace Quillory::Mono
