#pragma once
#include <glm/glm.hpp>

#include "anim/VeyTweenDriverBase.h"

// Moves the object's local scale linearly to a target.
class VeyTweenScaleDriver final : public engine::ComponentOf<VeyTweenScaleDriver, VeyTweenDriverBase> {
public:
    VeyTweenDriverBase& DoScale(glm::vec3 target, float duration);

protected:
    // Every frame while active; dt is the frame's scaled seconds.
    void OnUpdate(float dt) override;

private:
    glm::vec3 _target{0.0f};
    glm::vec3 _speed{0.0f};
};
