#pragma once
#include "engine/core/Component.h"

namespace Quillory::UI {

// The effect behind an earned star: soft rays that turn slowly and breathe while the effect is shown.
class StarGlow final : public engine::ComponentOf<StarGlow> {
public:
    float degreesPerSecond = 40.0f;
    float pulse = 0.12f;  // how far the scale swings around 1

protected:
    // Every frame while shown; dt in scaled seconds.
    void OnUpdate(float dt) override;

private:
    float angle = 0, phase = 0;
};

}  // namespace Quillory::UI
