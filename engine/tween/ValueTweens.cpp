/*
 * Adapts a getter and setter pair to the access interface of value tweens, so values without an
 * access type of their own can be tweened. The owner serves as the tween's target, and its handle
 * decides whether the functions may still be called.
 */
#include "engine/tween/ValueTweens.h"

#include "engine/tween/ValueTween.h"

namespace engine::tween {
namespace {

template <class Value>
struct FunctionAccess {
    std::function<Value()> get;
    std::function<void(Value)> set;
    // The component is ignored; the tween has already checked that it lives. The getter runs when
    // the tween begins, the setter on each write.
    [[nodiscard]] Value Get(Component&) const { return get(); }
    void Set(Component&, const Value& v) const { set(v); }
};

template <class Value>
TweenHandle StartFunctionTween(Component& owner, std::function<Value()> get, std::function<void(Value)> set,
                               const Value& target, float duration) {
    return StartValueTween(owner, target, duration, FunctionAccess<Value>{std::move(get), std::move(set)});
}

}  // namespace

// Naming the value type here lets callers pass lambdas, from which the template could not deduce
// Value.
TweenHandle FloatTo(Component& owner, std::function<float()> get, std::function<void(float)> set,
                    float target, float duration) {
    return StartFunctionTween(owner, std::move(get), std::move(set), target, duration);
}

TweenHandle Vec2To(Component& owner, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
                   const glm::vec2& target, float duration) {
    return StartFunctionTween(owner, std::move(get), std::move(set), target, duration);
}

TweenHandle Vec3To(Component& owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                   const glm::vec3& target, float duration) {
    return StartFunctionTween(owner, std::move(get), std::move(set), target, duration);
}

TweenHandle ColorTo(Component& owner, std::function<Color()> get, std::function<void(Color)> set,
                    const Color& target, float duration) {
    return StartFunctionTween(owner, std::move(get), std::move(set), target, duration);
}

}  // namespace engine::tween
