// Cameras framed for 9:16 on screens of other shapes: what the authored view showed stays in sight, and the
// screen's extra length shows more of the scene.
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace {

constexpr float Authored = 9.0f / 16.0f;

// A camera 10 units above the XZ plane looking straight down: screen right is +X, up is +Z.
engine::Camera& DownCamera(engine::Context& ctx, bool orthographic) {
    engine::GameObject& o = ctx.scene.CreateObject("camera");
    o.transform().SetPosition({0, 10, 0});
    o.transform().SetEulerAngles({90, 0, 0});
    auto& camera = o.AddComponent<engine::Camera>();
    camera.orthographic = orthographic;
    camera.orthographicSize = 4;
    camera.fieldOfView = 40;
    camera.keepWidthBelowAspect = Authored;
    return camera;
}

// Where the right and top edges of the screen meet the desk, in world units.
glm::vec2 VisibleHalfExtent(const engine::Camera& camera, const engine::Screen& screen) {
    const glm::vec3 corner = camera.ScreenToWorldPoint(
        {static_cast<float>(screen.width), static_cast<float>(screen.height), 10.0f}, screen);
    return {corner.x, corner.z};
}

TEST(CameraShape, TallScreensKeepTheAuthoredWidthAndWideOnesItsHeight) {
    for (const bool orthographic : {false, true}) {
        engine::Context ctx;
        const engine::Camera& camera = DownCamera(ctx, orthographic);
        const glm::vec2 authored = VisibleHalfExtent(camera, {1080, 1920});
        const struct {
            engine::Screen screen;
            bool keepsWidth;  // else it keeps the height
        } cases[] = {{{1080, 2340}, true}, {{1080, 2520}, true}, {{1536, 2048}, false}, {{1080, 1920}, true}};
        for (const auto& c : cases) {
            const glm::vec2 seen = VisibleHalfExtent(camera, c.screen);
            const float aspect = static_cast<float>(c.screen.width) / static_cast<float>(c.screen.height);
            const std::string what = std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height) +
                                     (orthographic ? " orthographic" : " perspective");
            if (c.keepsWidth) {
                EXPECT_NEAR(seen.x, authored.x, 1e-3f) << what;
                EXPECT_NEAR(seen.y, authored.x / aspect, 1e-3f) << what;  // more desk above and below
            } else {
                EXPECT_NEAR(seen.y, authored.y, 1e-3f) << what;
                EXPECT_GT(seen.x, authored.x + 0.1f) << what;  // more at the sides
            }
            // The projection and the screen's point conversions agree.
            const glm::vec3 edge = camera.WorldToScreenPoint({seen.x, 0.0f, seen.y}, c.screen);
            EXPECT_NEAR(edge.x, static_cast<float>(c.screen.width), 0.05f) << what;
            EXPECT_NEAR(edge.y, static_cast<float>(c.screen.height), 0.05f) << what;
        }
    }
}

TEST(CameraShape, ACameraWithoutTheRuleKeepsItsHeightOnEveryShape) {
    engine::Context ctx;
    engine::Camera& camera = DownCamera(ctx, false);
    camera.keepWidthBelowAspect = 0;
    EXPECT_NEAR(VisibleHalfExtent(camera, {1080, 2520}).y, VisibleHalfExtent(camera, {1080, 1920}).y, 1e-3f);
    EXPECT_FLOAT_EQ(camera.HeightGrowth(9.0f / 21.0f), 1.0f);
}

}  // namespace
