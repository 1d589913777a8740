#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine::tween {

// Tweens of any value reached through a getter and a setter. `owner` is the component the value belongs
// to: the getter and setter run only while it lives, so they may capture it by reference. A new kind of
// target needs one line, e.g. an image's fill amount:
//   FloatTo(img, [&img] { return img.fillAmount; }, [&img](float f) { img.fillAmount = f; }, 1, 0.5f);
TweenHandle FloatTo(Component& owner, std::function<float()> get, std::function<void(float)> set,
                    float target, float duration);
TweenHandle Vec2To(Component& owner, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
                   const glm::vec2& target, float duration);
TweenHandle Vec3To(Component& owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                   const glm::vec3& target, float duration);
TweenHandle ColorTo(Component& owner, std::function<Color()> get, std::function<void(Color)> set,
                    const Color& target, float duration);

}  // namespace engine::tween
