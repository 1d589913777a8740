// A frame that would look like the last one keeps its key; any change to what is drawn gives a new one.
#include <gtest/gtest.h>

#include <functional>

#include "engine/backend/plan/FramePlan.h"
#include "engine/backend/plan/PictureKey.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/MeshRenderer.h"

namespace {

// A small scene with one of each thing the cases change: a camera, a mesh, a text and a textured
// image. The raw pointers refer to components owned by the scene in ctx, so they are good only as
// long as the Desk is.
struct Desk {
    engine::Context ctx;
    // Members initialise in declaration order, so ctx has to stay above box, which is created in
    // its scene.
    engine::GameObject& box = ctx.scene.CreateObject("box");
    engine::MeshRenderer* renderer = nullptr;
    engine::Text* label = nullptr;
    engine::Image* panel = nullptr;
    // The panel's sprite is made from this texture, so painting a pixel here changes what the
    // panel shows.
    engine::TexturePtr texture = std::make_shared<engine::Texture>(4, 4);
    engine::FramePlan plan;

    Desk() {
        auto& camera = ctx.scene.CreateObject("camera").AddComponent<engine::Camera>();
        camera.transform().SetPosition({0, 0, -10});
        box.AddComponent<engine::MeshFilter>().mesh = engine::Mesh::Box({1, 1, 1});
        renderer = &box.AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<engine::Material>("box", engine::ShaderKind::Unlit));
        engine::GameObject& canvas = ctx.scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& labelObject = ctx.scene.CreateObject("label", &canvas.transform());
        labelObject.AddComponent<engine::RectTransform>();
        label = &labelObject.AddComponent<engine::Text>();
        label->text = "100";
        engine::GameObject& panelObject = ctx.scene.CreateObject("panel", &canvas.transform());
        panelObject.AddComponent<engine::RectTransform>();
        panel = &panelObject.AddComponent<engine::Image>();
        panel->sprite = engine::Sprite::Whole(texture);
        // One frame runs before any key is taken, so first-frame work is not mistaken for a
        // change.
        ctx.RunFrames(1);
    }
    // Plans into the same FramePlan each time, so anything left over from the last call would
    // disturb the key. The screen size is fixed, which leaves the scene as the only source of a
    // difference.
    std::uint64_t Key() {
        engine::PlanFrame(ctx.scene, plan);
        return engine::PictureKey(plan, engine::Screen{540, 960});
    }
};

TEST(PictureKey, StaysForAnUnchangedFrameAndMovesWithWhatIsDrawn) {
    const struct {
        const char* what;
        std::function<void(Desk&)> change;
    } cases[] = {
        {"a moved mesh",
         [](Desk& d) {
             d.box.transform().SetLocalPosition({0.5f, 0, 0});
         }},
        {"a hidden mesh", [](Desk& d) { d.box.SetActive(false); }},
        {"a new colour",
         [](Desk& d) {
             d.renderer->OwnMaterial().SetColor("_Color", engine::Color{1, 0, 0, 1});
         }},
        {"a new label", [](Desk& d) { d.label->text = "101"; }},
        {"a painted texture",
         [](Desk& d) {
             // The texture object stays the same and only its content changes, so a key made from
             // its address alone would miss this.
             d.texture->SetPixel(1, 1, {255, 0, 0, 255});
         }},
        {"a faded panel", [](Desk& d) { d.panel->color.a = 0.5f; }},
        {"a filled panel", [](Desk& d) { d.panel->fillMethod = engine::FillMethod::Horizontal; }},
        {"a moved camera",
         [](Desk& d) {
             d.ctx.scene.Find("camera")->transform().SetLocalPosition({0, 1, -10});
         }},
    };
    for (const auto& c : cases) {
        // Each case gets a new Desk, so one change cannot hide or cause the next.
        Desk desk;
        const std::uint64_t before = desk.Key();
        // An idle frame passes first: a key that took in a frame counter or the clock would fail
        // here, before the change is made.
        desk.ctx.RunFrames(1);
        EXPECT_EQ(desk.Key(), before) << "nothing changed before " << c.what;
        c.change(desk);
        desk.ctx.RunFrames(1);
        EXPECT_NE(desk.Key(), before) << c.what;
    }
}

}  // namespace
