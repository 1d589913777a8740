#pragma once
#include <glm/glm.hpp>

#include "anim/VeyTweenDriverBase.h"

// Moves the object's world or local Euler angles linearly to a target, on the raw angle triples: no
// wrapping to the shorter way, so the path depends on how the engine reads angles back ([0, 360)).
class VeyTweenRotationDriver final : public engine::ComponentOf<VeyTweenRotationDriver, VeyTweenDriverBase> {
public:
    VeyTweenDriverBase& DoEuler(glm::vec3 target, float duration);
    VeyTweenDriverBase& DoEulerX(float target, float duration);
    VeyTweenDriverBase& DoEulerY(float target, float duration);
    VeyTweenDriverBase& DoEulerZ(float target, float duration);
    VeyTweenDriverBase& DoLocalEuler(glm::vec3 target, float duration);
    VeyTweenDriverBase& DoLocalEulerX(float target, float duration);
    VeyTweenDriverBase& DoLocalEulerY(float target, float duration);
    VeyTweenDriverBase& DoLocalEulerZ(float target, float duration);

protected:
    // Every frame while active; dt is the frame's scaled seconds.
    void OnUpdate(float dt) override;

private:
    VeyTweenDriverBase& Start(glm::vec3 target, float duration);
    // Builds the full target in _target from the current angles with one axis replaced.
    VeyTweenDriverBase& OneAxis(bool local, int axis, float target, float duration);
    [[nodiscard]] glm::vec3 Read() const;
    void Write(glm::vec3 value);

    glm::vec3 _target{0.0f};
    glm::vec3 _speed{0.0f};
    bool _isLocal = false;
};
