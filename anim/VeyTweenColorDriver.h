#pragma once
#include <glm/glm.hpp>

#include "anim/VeyTweenDriverBase.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/render/Canvas.h"

// Moves the colour of the object's image linearly to a target. It keeps its own running colour and writes
// it every frame, so another writer of the image's colour during the tween is overwritten.
class VeyTweenColorDriver final : public engine::ComponentOf<VeyTweenColorDriver, VeyTweenDriverBase> {
public:
    VeyTweenDriverBase& DoColor(engine::Color target, float duration);
    // To the image's current red, green and blue with alpha targetFade.
    VeyTweenDriverBase& DoFade(float targetFade, float duration);

protected:
    // Every frame while active; dt is the frame's scaled seconds.
    void OnUpdate(float dt) override;

private:
    // The object's own image, looked up once; throws when the object has none.
    [[nodiscard]] engine::Image& image();

    engine::Color _target;
    glm::vec4 _speed{0.0f};
    engine::Handle<engine::Image> _image;
    glm::vec4 _nowColor{0.0f};
    glm::vec4 _targetColor{0.0f};
};
