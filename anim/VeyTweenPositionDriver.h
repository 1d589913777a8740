#pragma once
#include <glm/glm.hpp>

#include "anim/VeyTweenDriverBase.h"

// Moves the object's world or local position linearly to a target.
class VeyTweenPositionDriver final : public engine::ComponentOf<VeyTweenPositionDriver, VeyTweenDriverBase> {
public:
    VeyTweenDriverBase& DoMove(glm::vec3 target, float duration);
    VeyTweenDriverBase& DoLocalMove(glm::vec3 target, float duration);

protected:
    // Every frame while active; dt is the frame's scaled seconds.
    void OnUpdate(float dt) override;

private:
    VeyTweenDriverBase& Start(glm::vec3 target, float duration);
    [[nodiscard]] glm::vec3 Read() const;
    void Write(glm::vec3 value);

    glm::vec3 _target{0.0f};
    glm::vec3 _speed{0.0f};
    bool _isLocal = false;
};
