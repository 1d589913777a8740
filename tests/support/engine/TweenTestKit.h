#pragma once
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Context.h"
#include "engine/tween/Tweens.h"
#include "support/SteppedContext.h"

namespace quillory_test {

constexpr float Frame = 1.0f / 60.0f;

// A bare value to tween: what a UI field or a shader knob looks like to the library.
struct Dial final : engine::ComponentOf<Dial> {
    float value = 0;
};

inline engine::tween::TweenHandle TurnTo(Dial& d, float to, float duration) {
    return engine::tween::FloatTo(
        d, [&d] { return d.value; }, [&d](float v) { d.value = v; }, to, duration);
}

// A fresh context with one object carrying a dial.
class TweenTest : public ::testing::Test {
protected:
    quillory_test::SteppedContext ctx;
    engine::GameObject& object = ctx.scene.CreateObject("target");
    engine::Transform& transform = object.transform();
    Dial& dial = object.AddComponent<Dial>();

    [[nodiscard]] engine::tween::TweenRunner& Runner() { return engine::tween::TweenRunner::Current(); }
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Same rotation (q and -q are one rotation).
inline void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, tolerance);
}

}  // namespace quillory_test
