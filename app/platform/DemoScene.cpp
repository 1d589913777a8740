/*
 * Builds a fixed, self-animating scene out of engine objects, with its textures computed in code,
 * so it needs no asset files. BuildDemoScene places camera, desk, sheet, film, pens, boxes, line
 * and sparks in world space and then hands the scene to BuildCanvas for the interface. Nothing
 * here keeps state between frames: the pens and the progress bar work out their position and fill
 * from the context's clock at each update. The sheet's size and height are shared constants, which
 * keep pens, film and light line lined up with the paper.
 */
#include "app/platform/DemoScene.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/paint/BrushRaster.h"
#include "engine/paint/HitEmitter.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintSphere.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace quillory {

namespace {

using engine::Color;
using engine::GameObject;

constexpr float SheetSize = 5.0f;  // world units a side
// Lifts the paper just off the desk, which lies at y = 0; two planes at one height would flicker
// through each other.
constexpr float SheetY = 0.01f;

// Walks a Lissajous figure over the sheet, its brush at the paper.
class DemoPen final : public engine::ComponentOf<DemoPen> {
public:
    // The rates are in radians per second of game time; `phase` shifts the x swing only, which
    // changes the figure's shape and starting point.
    float rateX = 1, rateZ = 1, phase = 0;

protected:
    void OnUpdate(float) override {
        // The position follows from the absolute time rather than from added-up steps, so it
        // cannot drift and the step length does not matter.
        const auto t = static_cast<float>(engine::Context::Current().time.time);
        // 0.42 of the 5-unit side is a swing of 2.1 each way; the paper ends at 2.5, so 0.4 units
        // of margin stay unpainted.
        const float reach = SheetSize * 0.42f;
        transform().SetPosition({reach * std::sin(t * rateX + phase), SheetY, reach * std::sin(t * rateZ)});
    }
};

// Runs the canvas's progress bar round and round.
class DemoProgress final : public engine::ComponentOf<DemoProgress> {
protected:
    // One sweep takes 5 seconds: at 7 s the product is 1.4 and fmod leaves 0.4. Without an Image
    // on the same object the update does nothing.
    void OnUpdate(float) override {
        if (auto* image = GetComponent<engine::Image>())
            image->fillAmount =
                std::fmod(static_cast<float>(engine::Context::Current().time.time) * 0.2f, 1.0f);
    }
};

// The shader kind follows from `transparent` alone, not from the colour's alpha, so a see-through
// colour needs the flag as well.
engine::MaterialPtr Unlit(const std::string& name, Color color, bool transparent = false) {
    auto m = std::make_shared<engine::Material>(
        name, transparent ? engine::ShaderKind::UnlitTransparent : engine::ShaderKind::Unlit);
    m->SetMainColor(color);
    return m;
}

// Takes over the mesh and material pointers and returns the new object, so callers can go on
// adding components to it.
GameObject& MeshObject(engine::Scene& scene, const std::string& name, engine::MeshPtr mesh,
                       engine::MaterialPtr material, glm::vec3 position) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition(position);
    object.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return object;
}

// Wood grain: bands of two browns, wobbling along the desk.
engine::TexturePtr DeskTexture() {
    auto texture = std::make_shared<engine::Texture>(256, 256);
    const engine::TexelRows rows = texture->WriteAll();
    for (int y = 0; y < 256; ++y) {
        std::uint8_t* texel = rows.Row(y).data();
        for (int x = 0; x < 256; ++x, texel += 4) {
            const auto fy = static_cast<float>(y);
            // The wobble depends on the row only and stays within 7 texels either way, so it bends
            // the bands sideways without breaking them.
            const float wobble = std::sin(fy * 0.05f) * 6.0f + std::sin(fy * 0.31f);
            // A band repeats about every 18 texels (two pi / 0.35), and `band` runs from 0 to 1.
            // That keeps `shade` between 150 and 190, so the three colour bytes fit without
            // clamping.
            const float band = 0.5f + 0.5f * std::sin((static_cast<float>(x) + wobble) * 0.35f);
            const float shade = 150.0f + 40.0f * band;
            texel[0] = static_cast<std::uint8_t>(shade);
            texel[1] = static_cast<std::uint8_t>(shade * 0.72f);
            texel[2] = static_cast<std::uint8_t>(shade * 0.5f);
            texel[3] = 255;
        }
    }
    return texture;
}

// A grey outline to colour in: a house under a sun.
engine::TexturePtr SheetTexture() {
    auto texture = std::make_shared<engine::Texture>(DemoSheetTexels, DemoSheetTexels,
                                                     engine::Color32{250, 248, 242, 255});
    const engine::Color32 grey{150, 150, 150, 255};
    // The drawing is laid out on a 1024 grid and scaled to the real texture: at 1024 texels `s` is
    // 1, at 512 it would be 0.5 and the strokes would thin along with the shape.
    const float s = DemoSheetTexels / 1024.0f;
    const auto line = [&](float x0, float y0, float x1, float y1) {
        engine::PaintCapsule(*texture, {{x0 * s, y0 * s}, {x1 * s, y1 * s}, 5.0f * s, grey});
    };
    // Walls, then roof, then door. The roof runs from 220 to 800 and so overhangs the walls, at
    // 250 and 770, by 30 on each side.
    line(250, 150, 250, 500), line(250, 500, 770, 500), line(770, 500, 770, 150), line(770, 150, 250, 150);
    line(220, 500, 510, 760), line(510, 760, 800, 500);
    line(440, 150, 440, 330), line(440, 330, 580, 330), line(580, 330, 580, 150);
    // The sun is 24 chords of 15 degrees each. Every chord starts where the one before ended, and
    // the last ends at a full turn, which closes the ring.
    for (int i = 0; i < 24; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / 24,
                    a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / 24;
        line(830 + 90 * std::cos(a0), 860 + 90 * std::sin(a0), 830 + 90 * std::cos(a1),
             860 + 90 * std::sin(a1));
    }
    return texture;
}

void BuildCanvas(engine::Scene& scene) {
    GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();

    // Makes one element under `parent`. Both anchors get the same point, so the element keeps the
    // size given instead of stretching with its parent; `position` is the offset from that point,
    // with y upwards.
    const auto element = [&](const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                             glm::vec2 position, glm::vec2 size) -> GameObject& {
        GameObject& o = scene.CreateObject(name, parent);
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.anchorMin = rt.anchorMax = anchor;
        rt.sizeDelta = size;
        rt.SetAnchoredPosition(position);
        return o;
    };
    // Anchored to the middle of the bottom edge and lifted 260 from it; the bar and title below
    // hang from the top edge, hence their negative offsets.
    GameObject& button = element("PlayBtn", &root.transform(), {0.5f, 0.0f}, {0, 260}, {420, 160});
    button.AddComponent<engine::Image>().color = Color(0.22f, 0.72f, 0.38f, 1.0f);
    GameObject& label = element("Text", &button.transform(), {0.5f, 0.5f}, {0, 0}, {420, 160});
    auto& text = label.AddComponent<engine::Text>();
    text.text = "PLAY";
    text.fontSize = 84;
    text.color = Color::White();

    GameObject& bar = element("Progress", &root.transform(), {0.5f, 1.0f}, {0, -150}, {800, 36});
    bar.AddComponent<engine::Image>().color = Color(1, 1, 1, 0.35f);
    // The same size as the bar behind it, so a fill amount of 1 covers the bar exactly.
    GameObject& fill = element("Fill", &bar.transform(), {0.5f, 0.5f}, {0, 0}, {800, 36});
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.color = Color(1.0f, 0.78f, 0.2f, 1.0f);
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    // Has to sit on the object that carries the Image, because it looks the image up on its own
    // object.
    fill.AddComponent<DemoProgress>();

    GameObject& title = element("Title", &root.transform(), {0.5f, 1.0f}, {0, -80}, {900, 80});
    auto& titleText = title.AddComponent<engine::Text>();
    titleText.text = "Quillory";
    titleText.fontSize = 64;
    titleText.color = Color(0.98f, 0.96f, 0.9f, 1.0f);
}

}  // namespace

void BuildDemoScene(engine::Context& context, const Options& /*options*/) {
    engine::Scene& scene = context.scene;
    context.time.targetFrameRate = 60;

    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    // Height, distance and tilt belong together: at 60 degrees down the view meets the desk 6.9 /
    // tan 60, about 4 units, ahead, which from z = -4 is the middle of the sheet. Change one and
    // the sheet leaves the centre.
    cameraObject.transform().SetPosition({0.0f, 6.9f, -4.0f});
    cameraObject.transform().SetEulerAngles({60.0f, 0.0f, 0.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.clearColor = Color(0.2f, 0.15f, 0.1f, 1.0f);

    auto deskMaterial = Unlit("Desk", Color::White());
    deskMaterial->SetTexture("_MainTex", DeskTexture());
    MeshObject(scene, "Desk", engine::Mesh::Plane(14.0f, 18.0f), deskMaterial, {0, 0, 0});

    auto sheetMaterial = Unlit("Sheet", Color::White());
    sheetMaterial->SetTexture("_MainTex", SheetTexture());
    GameObject& sheet =
        MeshObject(scene, "Sheet", engine::Mesh::Plane(SheetSize, SheetSize), sheetMaterial, {0, SheetY, 0});
    // The sheet is the only object here that gets the paintable components.
    sheet.AddComponent<engine::MaterialCloner>();
    sheet.AddComponent<engine::PaintableTexture>();
    sheet.AddComponent<engine::PaintableMesh>();

    // 5.2 units a side, so it shows 0.1 beyond the paper all round, and 0.02 above it.
    MeshObject(scene, "Film", engine::Mesh::Plane(SheetSize * 1.04f, SheetSize * 1.04f),
               Unlit("Film", Color(0.85f, 0.92f, 1.0f, 0.18f), true), {0, SheetY + 0.02f, 0});

    const Color inks[8] = {{0.9f, 0.2f, 0.2f},   {1.0f, 0.6f, 0.1f}, {0.95f, 0.85f, 0.15f},
                           {0.3f, 0.75f, 0.3f},  {0.2f, 0.6f, 0.9f}, {0.35f, 0.3f, 0.85f},
                           {0.8f, 0.35f, 0.75f}, {0.45f, 0.3f, 0.2f}};
    for (int i = 0; i < 8; ++i) {
        // The position given here lasts only until DemoPen's first update moves the pen.
        GameObject& pen =
            MeshObject(scene, "Pen" + std::to_string(i), engine::Mesh::Cylinder(0.09f, 1.0f, 16),
                       Unlit("Pen", inks[i]), {0, SheetY, 0});
        auto& brush = pen.AddComponent<engine::PaintSphere>();
        brush.color = inks[i];
        brush.radius = 0.06f;
        pen.AddComponent<engine::HitEmitter>();
        auto& walk = pen.AddComponent<DemoPen>();
        // Each pen gets its own pair of rates and phase, so no two trace the same figure: pen 0
        // has 0.5 and 0.37, pen 7 has 1.27 and 0.86.
        walk.rateX = 0.5f + 0.11f * static_cast<float>(i);
        walk.rateZ = 0.37f + 0.07f * static_cast<float>(i);
        walk.phase = static_cast<float>(i) * 0.8f;
    }

    // Takes every other ink (1, 3, 5, 7) and sets the boxes at x = -3.9, -1.3, 1.3 and 3.9; a
    // height of 0.25 is half a box, so they stand on the desk.
    for (int i = 0; i < 4; ++i)
        MeshObject(scene, "Box" + std::to_string(i), engine::Mesh::Box({0.8f, 0.5f, 0.8f}),
                   Unlit("Box", inks[i * 2 + 1]), {-3.9f + 2.6f * static_cast<float>(i), 0.25f, -3.6f});

    GameObject& hint = scene.CreateObject("LightLine");
    auto& line = hint.AddComponent<engine::LineRenderer>();
    line.SetSharedMaterial(std::make_shared<engine::Material>("Line", engine::ShaderKind::Line));
    line.OwnMaterial().SetMainColor(Color(1.0f, 0.95f, 0.4f, 0.55f));
    line.startWidth = 0.16f;
    line.endWidth = 0.04f;
    line.SetPositionCount(40);
    for (int i = 0; i < 40; ++i) {
        // Divides by 39, not 40, so the last of the 40 points falls on the first and the loop
        // closes. The ellipse reaches 1.9 in x and 2.28 in z, inside the paper's 2.5.
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 39.0f;
        line.SetPosition(i, {1.9f * std::cos(a), SheetY + 0.05f, 1.9f * std::sin(a) * 1.2f});
    }

    GameObject& sparks = scene.CreateObject("Sparks");
    // Just outside the corner of the sheet, which ends at 2.5.
    sparks.transform().SetPosition({2.6f, 0.1f, 2.6f});
    auto& effect = sparks.AddComponent<engine::ParticleEffect>();
    effect.looping = true;
    // With a lifetime of 1.2 s, 40 a second comes to about 48 particles alive at once.
    effect.rate = 40;
    effect.lifetime = 1.2f;
    effect.startSpeed = 2.5f;
    effect.size = 0.25f;
    effect.gravity = {0, -2.0f, 0};
    effect.colors = {Color(1, 0.85f, 0.3f), Color(1, 0.5f, 0.2f), Color(1, 1, 1)};
    effect.Play();

    BuildCanvas(scene);
}

}  // namespace quillory
