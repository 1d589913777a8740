/*
 * Checks tweens that write a material's colour or a camera's field of view, by running a test
 * context for set frames and reading the value back. The renderer cases begin with one material
 * shared by two renderers, so a write that leaks into it would show. A component that holds its
 * own material is reached through an accessor function handed to the tween calls.
 */
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/engine/TweenTestKit.h"

using namespace engine;
using namespace engine::tween;
using namespace quillory_test;

namespace {

class MaterialTweensTest : public TweenTest {
protected:
    // The member initialisers have already run, in declaration order, so the material and both
    // renderers exist here.
    MaterialTweensTest() {
        shared->SetColor("_Color", Color(0.2f, 0.4f, 0.6f, 1.0f));
        renderer.SetSharedMaterial(shared);
        other.SetSharedMaterial(shared);
    }
    MaterialPtr shared = std::make_shared<Material>("paint", ShaderKind::UnlitTransparent);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    MeshRenderer& other = ctx.scene.CreateObject("other").AddComponent<MeshRenderer>();
};

TEST_F(MaterialTweensTest, FadeChangesOnlyAlphaOfTheRenderersOwnMaterial) {
    FadeTo(renderer, "_Color", 0.0f, 1.0f);
    ctx.RunFrames(30);
    const Color mid = renderer.OwnMaterial().GetColor("_Color");
    EXPECT_GT(mid.a, 0.0f);
    EXPECT_LT(mid.a, 1.0f);
    ctx.RunFrames(30);
    EXPECT_EQ(renderer.OwnMaterial().GetColor("_Color"), Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_EQ(shared->GetColor("_Color"), Color(0.2f, 0.4f, 0.6f, 1.0f))
        << "the shared material is left alone";
    EXPECT_EQ(other.EffectiveColor(PropertyToID("_Color")), Color(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(MaterialTweensTest, ColourAndFadeOnOneMaterialBothApply) {
    ColorTo(renderer, "_Color", Color(1, 0, 0, 1), 1.0f);
    // Both tweens write alpha; this one is made second and has the last word, so 0.25 stands over
    // the colour's 1.
    FadeTo(renderer, "_Color", 0.25f, 1.0f);
    ctx.RunFrames(60);
    EXPECT_EQ(renderer.OwnMaterial().GetColor("_Color"), Color(1, 0, 0, 0.25f));
}

// A line-like component that owns its material directly.
struct LineStub final : ComponentOf<LineStub> {
    Material material{"line", ShaderKind::Line};
};

// The cast is unchecked, so pair this accessor only with a LineStub.
Material& LineMaterial(Component& c) {
    return static_cast<LineStub&>(c).material;
}

TEST_F(TweenTest, MaterialOfAnotherComponentPulsesUntilKilled) {
    LineStub& line = object.AddComponent<LineStub>();
    line.material.SetColor("_Color", Color(1, 1, 1, 0));
    TweenHandle pulse =
        FadeTo(line, LineMaterial, "_Color", 0.5f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // These 1.5 s are one full pass up to 0.5 and half of the linear way back, hence 0.25.
    ctx.RunFrames(3, 0.5f);
    EXPECT_NEAR(line.material.GetColor("_Color").a, 0.25f, 1e-5f) << "on its way back down";
    pulse.Kill();
    ctx.RunFrames(3, 0.5f);
    EXPECT_NEAR(line.material.GetColor("_Color").a, 0.25f, 1e-5f);

    ColorTo(line, LineMaterial, "_Color", Color(0, 1, 0, 1), 0.5f);
    ctx.RunFrames(30);
    EXPECT_EQ(line.material.GetColor("_Color"), Color(0, 1, 0, 1));
}

TEST_F(TweenTest, CameraFieldOfView) {
    Camera& camera = object.AddComponent<Camera>();
    FieldOfViewTo(camera, 30.0f, 1.0f);
    // Half time gives 1 - 0.5 * 0.5 = 0.75, so from 60 degrees the view has narrowed by 22.5 of
    // 30.
    ctx.RunFrames(2, 0.25f);
    EXPECT_NEAR(camera.fieldOfView, 37.5f, 1e-4f);  // OutQuad: three quarters of the way at half time
    ctx.RunFrames(2, 0.25f);
    EXPECT_EQ(camera.fieldOfView, 30.0f);
}

}  // namespace
