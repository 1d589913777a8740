/*
 * Turns an object's transform towards a point and checks the resulting axes instead of the stored
 * angles. A table of eye positions, targets and starting angles runs through one body, with a
 * fresh context for each row. Sloped and level views must not roll, while a vertical one must keep
 * its earlier heading. A second test covers a target that gives no direction at all.
 */
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/Transform.h"

namespace {

struct LookCase {
    const char* what;
    glm::vec3 from, target, startEuler;
};

TEST(LookAt, ForwardPointsAtTheTargetWithUpKeptAsUpAsItCanBe) {
    const LookCase cases[] = {
        {"the desk camera at the paste point", {0, 11.9f, -6.5f}, {0, 4.3f, 1.05f}, {60, 0, 0}},
        {"sideways and behind", {2, 1, 3}, {-4, 0, -2}, {0, 0, 0}},
        {"level", {0, 0, 0}, {0, 0, 5}, {0, 45, 0}},
        {"straight down keeps the heading", {1, 10, 1}, {1, 0, 1}, {30, 90, 0}},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Context ctx;
        engine::Transform& t = ctx.scene.CreateObject("eye").transform();
        t.SetPosition(c.from);
        t.SetEulerAngles(c.startEuler);
        // Taken before the turn, since a vertical view has no heading of its own to compare with.
        const glm::vec3 rightBefore = t.Right();
        t.LookAt(c.target);
        const glm::vec3 want = glm::normalize(c.target - c.from);
        EXPECT_GT(glm::dot(t.Forward(), want), 0.99999f);
        EXPECT_NEAR(glm::dot(t.Right(), t.Forward()), 0.0f, 1e-5f);
        // Looking from (1, 10, 1) to (1, 0, 1) gives want = (0, -1, 0), so that row takes the else
        // branch. There a level right axis would not prove that the heading survived.
        if (std::abs(want.y) < 0.999f) {
            EXPECT_NEAR(t.Right().y, 0.0f, 1e-5f) << "the view rolls";
            EXPECT_GT(t.Up().y, 0.0f);
        } else {
            EXPECT_GT(glm::dot(t.Right(), rightBefore), 0.99f) << "the heading was lost";
        }
    }
}

TEST(LookAt, ATargetAtTheEyeLeavesTheTurnAlone) {
    engine::Context ctx;
    engine::Transform& t = ctx.scene.CreateObject("eye").transform();
    t.SetPosition({1, 2, 3});
    t.SetEulerAngles({10, 20, 30});
    const glm::quat before = t.Rotation();
    t.LookAt({1, 2, 3});
    // The absolute value is needed because q and -q are the same rotation.
    EXPECT_GT(std::abs(glm::dot(t.Rotation(), before)), 0.99999f);
}

}  // namespace
