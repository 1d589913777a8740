#include "support/engine/TweenTestKit.h"

namespace quillory_test {
namespace {

using namespace engine::tween;

// The item's jump onto the sell desk: parented first, then hopped in local space. A parent change while a
// jump flies must not make it land in the old parent's space.
TEST_F(TweenTest, ALocalJumpLandsInTheParentItHasWhenItEnds) {
    engine::GameObject& first = ctx.scene.CreateObject("first");
    engine::GameObject& second = ctx.scene.CreateObject("second");
    first.transform().SetPosition({10, 0, 0});
    second.transform().SetPosition({-5, 3, 2});
    second.transform().SetLocalScale(glm::vec3(2.0f));
    transform.SetParent(&first.transform(), false);
    transform.SetLocalPosition({0, 4, 0});
    int landed = 0;
    LocalJumpTo(transform, {1, 0, 0}, 1.0f, 1, 1.0f).OnComplete([&] { ++landed; });
    ctx.RunFrames(30);
    transform.SetParent(&second.transform(), true);
    ctx.RunFrames(40);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(transform.Parent(), &second.transform());
    EXPECT_NEAR(glm::length(transform.LocalPosition() - glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(transform.Position() - glm::vec3(-3, 3, 2)), 0.0f, 1e-4f);
}

// A world jump keeps its world target whatever happens to the parents on the way.
TEST_F(TweenTest, AWorldJumpLandsOnItsWorldTargetAcrossAParentChange) {
    engine::GameObject& parent = ctx.scene.CreateObject("parent");
    parent.transform().SetPosition({0, 2, 0});
    JumpTo(transform, {3, 0, 1}, 2.0f, 2, 1.0f);
    ctx.RunFrames(20);
    transform.SetParent(&parent.transform(), true);
    parent.transform().SetEulerAngles({0, 90, 0});
    ctx.RunFrames(50);
    EXPECT_NEAR(glm::length(transform.Position() - glm::vec3(3, 0, 1)), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace quillory_test
