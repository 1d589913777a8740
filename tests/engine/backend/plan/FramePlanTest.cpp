/*
 * Builds small scenes, has PlanFrame turn each into camera passes and a canvas list, and compares
 * the result by object name or address. The plan points back into the scene, so the tests read
 * names through its items and the context must outlive it. Most of these tests plan straight after
 * building, without running a frame, so whatever a case needs has to be set up by hand first.
 */
#include <gtest/gtest.h>

#include "engine/backend/plan/FramePlan.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::DrawItem;
using engine::GameObject;

// The framework makes a new fixture for each test, so a scene never holds objects from an earlier
// one.
class FramePlanTest : public ::testing::Test {
protected:
    engine::Camera& AddCamera(const std::string& name, float depth, glm::vec3 at = {0, 0, -10}) {
        GameObject& o = ctx.scene.CreateObject(name);
        o.transform().SetPosition(at);  // looking along +Z
        auto& camera = o.AddComponent<engine::Camera>();
        camera.depth = depth;
        return camera;
    }
    engine::MeshRenderer& AddMesh(const std::string& name, glm::vec3 at,
                                  engine::ShaderKind kind = engine::ShaderKind::Unlit, int layer = 0) {
        GameObject& o = ctx.scene.CreateObject(name);
        o.layer = layer;
        o.transform().SetPosition(at);
        o.AddComponent<engine::MeshFilter>().mesh = engine::Mesh::Box({1, 1, 1});
        auto& renderer = o.AddComponent<engine::MeshRenderer>();
        // Each mesh gets a material of its own, so changing the render queue of one leaves the
        // others where they were.
        renderer.SetSharedMaterial(std::make_shared<engine::Material>(name, kind));
        return renderer;
    }
    // Keeps the order of the items, so comparing the names also checks the draw order. An item
    // with none of the three pointers set adds no name, so it would show up only as a missing
    // entry.
    static std::vector<std::string> NamesOf(const std::vector<DrawItem>& items) {
        std::vector<std::string> out;
        for (const DrawItem& item : items) {
            if (item.renderer) out.push_back(item.renderer->gameObject().name);
            if (item.line) out.push_back(item.line->gameObject().name);
            if (item.particles) out.push_back(item.particles->gameObject().name);
        }
        return out;
    }

    engine::Context ctx;
};

using Names = std::vector<std::string>;

TEST_F(FramePlanTest, ActiveCamerasDrawInAscendingDepth) {
    AddCamera("late", 5);
    AddCamera("early", -1);
    // A camera can be out of the frame in two ways: its component disabled, or its whole object
    // inactive.
    AddCamera("off", 0).SetEnabled(false);
    AddCamera("hidden", 0).gameObject().SetActive(false);
    AddCamera("middle", 2);
    const engine::FramePlan plan = engine::PlanFrame(ctx.scene);
    Names order;
    for (const auto& pass : plan.passes) order.push_back(pass.camera->gameObject().name);
    EXPECT_EQ(order, (Names{"early", "middle", "late"}));
}

TEST_F(FramePlanTest, EachCameraTakesTheLayersOfItsMask) {
    // Bit n of the mask stands for layer n, so these two masks share no layer and each mesh
    // belongs to exactly one pass.
    AddCamera("world", 0).cullingMask = 1 << 0;
    AddCamera("effects", 1).cullingMask = 1 << 5;
    AddMesh("desk", {0, 0, 0}, engine::ShaderKind::Unlit, 0);
    AddMesh("spark", {0, 0, 1}, engine::ShaderKind::Unlit, 5);
    const engine::FramePlan plan = engine::PlanFrame(ctx.scene);
    ASSERT_EQ(plan.passes.size(), 2u);
    EXPECT_EQ(NamesOf(plan.passes[0].opaque), (Names{"desk"}));
    EXPECT_EQ(NamesOf(plan.passes[1].opaque), (Names{"spark"}));

    // A mask of -1 has every bit set and also takes layer 40, which has no bit in a 32-bit mask.
    // Any other mask leaves such a layer out: ~(1 << 4) rejects 40 although only bit 4 is clear.
    const struct {
        int mask, layer;
        bool visible;
    } masks[] = {{-1, 0, true},       {-1, 31, true},     {-1, 40, true},        {0, 0, false},
                 {1 << 31, 31, true}, {1 << 3, 2, false}, {~(1 << 4), 4, false}, {~(1 << 4), 40, false}};
    for (const auto& m : masks)
        EXPECT_EQ(engine::LayerVisible(m.mask, m.layer), m.visible) << m.mask << " " << m.layer;
}

TEST_F(FramePlanTest, OpaqueNearFirstThenTransparentBackToFront) {
    AddCamera("camera", 0);
    // The camera stands at z -10, so the wall is 30 ahead and the box 10. The wall is added first,
    // so scene order alone would fail the check.
    AddMesh("far wall", {0, 0, 20});
    AddMesh("near box", {0, 0, 0});
    AddMesh("far glass", {0, 0, 10}, engine::ShaderKind::UnlitTransparent);
    AddMesh("near glass", {0, 0, 2}, engine::ShaderKind::UnlitTransparent);
    // Two layers at one distance: sorting order decides, then scene order.
    AddMesh("film", {3, 0, 5}, engine::ShaderKind::UnlitTransparent).sortingOrder = 2;
    // Paint mirrors film across the camera's axis, so both are equally far away. It is added after
    // film, and only its lower sorting order puts it in front in the list.
    AddMesh("paint", {-3, 0, 5}, engine::ShaderKind::UnlitTransparent).sortingOrder = 1;
    AddMesh("overlay", {0, 0, 30}, engine::ShaderKind::UnlitTransparent).SharedMaterial()->renderQueue = 10;
    const engine::FramePlan plan = engine::PlanFrame(ctx.scene);
    ASSERT_EQ(plan.passes.size(), 1u);
    EXPECT_EQ(NamesOf(plan.passes[0].opaque), (Names{"near box", "far wall"}));
    // The overlay is farthest but its later queue puts it last.
    EXPECT_EQ(NamesOf(plan.passes[0].transparent),
              (Names{"far glass", "paint", "film", "near glass", "overlay"}));
}

TEST_F(FramePlanTest, DrawsOnlyWhatHasSomethingToShow) {
    AddCamera("camera", 0);
    AddMesh("shown", {0, 0, 0});
    AddMesh("switched off", {0, 0, 0}).SetEnabled(false);
    AddMesh("inactive", {0, 0, 0}).gameObject().SetActive(false);
    AddMesh("no mesh", {0, 0, 0}).GetComponent<engine::MeshFilter>()->mesh = nullptr;
    // A mesh that exists but holds no geometry is a separate case from the null pointer above.
    AddMesh("empty mesh", {0, 0, 0}).GetComponent<engine::MeshFilter>()->mesh =
        std::make_shared<engine::Mesh>();
    GameObject& parent = ctx.scene.CreateObject("parent");
    // The child's own active flag stays on; it drops out only because its parent is switched off
    // below.
    AddMesh("child of inactive", {0, 0, 0}).transform().SetParent(&parent.transform());
    parent.SetActive(false);

    auto& dot = ctx.scene.CreateObject("one point").AddComponent<engine::LineRenderer>();
    // A single point spans no segment, so this line is left out while the two-point one is drawn.
    dot.SetPositionCount(1);
    auto& line = ctx.scene.CreateObject("line").AddComponent<engine::LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(1, {1, 0, 0});

    ctx.scene.CreateObject("idle sparks").AddComponent<engine::ParticleEffect>();
    auto& sparks = ctx.scene.CreateObject("sparks").AddComponent<engine::ParticleEffect>();
    sparks.burst = 3;
    sparks.Play();
    // No frame runs before the plan, so the effect is stepped by hand to have live particles. The
    // idle one is never played.
    sparks.Simulate(0.01f);

    const engine::FramePlan plan = engine::PlanFrame(ctx.scene);
    ASSERT_EQ(plan.passes.size(), 1u);
    EXPECT_EQ(NamesOf(plan.passes[0].opaque), (Names{"shown"}));
    Names transparent = NamesOf(plan.passes[0].transparent);
    // This test asks which items are drawn, not in what order, so the names are sorted before
    // comparing.
    std::sort(transparent.begin(), transparent.end());
    EXPECT_EQ(transparent, (Names{"line", "sparks"}));
}

TEST_F(FramePlanTest, CanvasesDrawByTheirSortingOrderAndNestedOnesWithTheirRoot) {
    auto& top = ctx.scene.CreateObject("top").AddComponent<engine::Canvas>();
    top.sortingOrder = 5;
    // Created after top and left at the default order, so a list in creation order would fail.
    auto& base = ctx.scene.CreateObject("base").AddComponent<engine::Canvas>();
    GameObject& nested = ctx.scene.CreateObject("nested", &base.transform());
    // The nested object has a Canvas too, yet the plan lists only the two roots.
    nested.AddComponent<engine::Canvas>();
    ctx.scene.CreateObject("off").AddComponent<engine::Canvas>().SetEnabled(false);
    const engine::FramePlan plan = engine::PlanFrame(ctx.scene);
    ASSERT_EQ(plan.canvases.size(), 2u);
    EXPECT_EQ(plan.canvases[0], &base);
    EXPECT_EQ(plan.canvases[1], &top);
}

}  // namespace
