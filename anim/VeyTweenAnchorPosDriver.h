#pragma once
#include <glm/glm.hpp>

#include "anim/VeyTweenDriverBase.h"
#include "engine/core/Handle.h"
#include "engine/render/Canvas.h"

// Moves the anchored position of the object's UI rectangle linearly to a target.
class VeyTweenAnchorPosDriver final
    : public engine::ComponentOf<VeyTweenAnchorPosDriver, VeyTweenDriverBase> {
public:
    VeyTweenDriverBase& DoAnchorPos(glm::vec2 target, float duration);
    VeyTweenDriverBase& DoAnchorPosY(float targetY, float duration);
    VeyTweenDriverBase& DoAnchorPosX(float targetX, float duration);

    // The object's own UI rectangle, looked up once; throws when the object has none.
    [[nodiscard]] engine::RectTransform& rectTransform();

protected:
    // Every frame while active; dt is the frame's scaled seconds.
    void OnUpdate(float dt) override;

private:
    engine::Handle<engine::RectTransform> _rectTransform;
    glm::vec2 _target{0.0f};
    glm::vec2 _speed{0.0f};
};
