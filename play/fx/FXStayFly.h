#pragma once
#include "engine/anim/AnimationCurve.h"
#include "play/fx/PenFX.h"

namespace Quillory::Mono {

// Placed at a random spot near the pen; stays there horizontally, rises and falls by a curve and changes
// its size.
class FXStayFly final : public engine::ComponentOf<FXStayFly, PenFX> {
public:
    engine::AnimationCurve scaleCurve;
    engine::AnimationCurve speedCurve;
    float height = 1.0f;
    float posRange = 0.1f;
    glm::vec3 OriginPos{0.0f};

    void Initialize(const glm::vec3& position, const engine::Color& fxColor) override;
    [[nodiscard]] bool GameUpdate() override;
};

}  // namespace Quillory::Mono
