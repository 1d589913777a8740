#include "app/game/GameScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/game/AuthoredShape.h"
#include "app/game/ItemScenery.h"
#include "app/game/SaleAssembly.h"
#include "app/game/SceneLayout.h"
#include "content/loader/JsonFile.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasCamera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/LightManager.h"
#include "play/PenSoft.h"
#include "play/PenSymbol.h"
#include "play/drag/PenDragTemplate.h"
#include "play/fx/FXTemplateLoader.h"
#include "play/loader/PenTemplateLoader.h"
#include "scene/PaperTemplate.h"
#include "scene/SceneManager.h"
#include "ui/UIManager.h"

namespace quillory {
namespace {

// A soft, warm desk surface: a gentle vignette with faint grain, so the flat colour does not look like a
// debug view. The grain keeps its size per world unit however large the desk is.
engine::TexturePtr DeskTexture(engine::Color base, engine::Color grain, float deskSide) {
    constexpr float texelsPerUnit = 6.4f, vignetteUnits = 20.0f;
    const int size = std::clamp(static_cast<int>(std::lround(deskSide * texelsPerUnit)), 16, 1024);
    auto tex = std::make_shared<engine::Texture>(size, size);
    const engine::TexelRows rows = tex->WriteAll();
    tex->name = "desk";
    std::uint32_t seed = 7;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const float noise = static_cast<float>(seed >> 24) / 255.0f;
            const float stripe = 0.5f + 0.5f * std::sin(static_cast<float>(y) * 0.21f +
                                                        std::sin(static_cast<float>(x) * 0.03f) * 2.0f);
            // Darker towards 20 units out, and as dark beyond: a larger desk only adds more of its edge.
            const float dx = (static_cast<float>(x) - size / 2.0f) / (vignetteUnits * texelsPerUnit);
            const float dy = (static_cast<float>(y) - size / 2.0f) / (vignetteUnits * texelsPerUnit);
            const float vignette = 1.0f - 0.10f * std::min(dx * dx + dy * dy, 1.0f);
            const float t = 0.25f * stripe + 0.10f * noise;
            engine::Color c = engine::Lerp(base, grain, t);
            c = {c.r * vignette, c.g * vignette, c.b * vignette, 1};
            const engine::Color32 rgba = engine::ToColor32(c);
            std::uint8_t* p = rows.Row(y).data() + static_cast<std::size_t>(x) * 4;
            p[0] = rgba.r;
            p[1] = rgba.g;
            p[2] = rgba.b;
            p[3] = rgba.a;
        }
    return tex;
}

engine::GameObject& MakeQuad(engine::Scene& scene, const std::string& name, glm::vec2 size,
                             engine::MaterialPtr material, engine::Transform* parent = nullptr) {
    engine::GameObject& go = scene.CreateObject(name, parent);
    go.AddComponent<engine::MeshFilter>().mesh = engine::Mesh::Plane(size.x, size.y);
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return go;
}

}  // namespace

std::unique_ptr<GameScene> BuildGameScene(engine::Context& ctx, const std::filesystem::path& assetDir) {
    auto out = std::make_unique<GameScene>();
    nlohmann::json layout;
    SceneLayout place;
    try {
        const std::filesystem::path file = assetDir / "scene.json";
        layout = ReadJsonFile(file);
        place = ReadSceneLayout(layout, file.string());
    } catch (const std::exception& e) {
        ctx.log.Error(e.what());
        return nullptr;
    }
    engine::Scene& scene = ctx.scene;

    // Camera looking down at the desk.
    engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition(place.camera.position);
    cameraObject.transform().SetEulerAngles(place.camera.euler);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = place.camera.fieldOfView;
    camera.keepWidthBelowAspect = AuthoredAspect;
    camera.clearColor = place.camera.clearColor;
    out->camera = &cameraObject;

    // The user interface: its canvas and the camera that shows it.
    engine::GameObject& uiCameraObject = scene.CreateObject("UICamera");
    auto& uiCamera = uiCameraObject.AddComponent<engine::Camera>();
    uiCamera.orthographic = true;
    uiCamera.depth = 1;
    uiCamera.clearColorBuffer = false;
    uiCamera.cullingMask = 1 << UiLayer;
    uiCameraObject.AddComponent<engine::CanvasCamera>();  // bag items stand in the canvas's pixel space
    camera.cullingMask = ~(1 << UiLayer);
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.layer = UiLayer;
    canvas.AddComponent<engine::Canvas>().screenMatchMode = engine::Canvas::ScreenMatchMode::Expand;
    out->canvas = &canvas;

    // The desk.
    auto deskMaterial = std::make_shared<engine::Material>("Desk", engine::ShaderKind::Unlit);
    deskMaterial->SetTexture("_MainTex", DeskTexture(place.desk.color, place.desk.grain,
                                                     std::max(place.desk.size.x, place.desk.size.y)));
    engine::GameObject& desk = MakeQuad(scene, "Desk", place.desk.size, deskMaterial);
    // Where a carried pen looks down to find the path under it.
    desk.AddComponent<engine::PlaneCollider>().size = place.desk.size;
    out->desk = &desk;

    // The sheet anchor, with a soft shadow under where the sheet lies.
    engine::GameObject& paperTrans = scene.CreateObject("PaperTrans");
    paperTrans.transform().SetPosition(place.paperTrans.position);
    paperTrans.transform().SetEulerAngles(place.paperTrans.euler);
    out->paperTrans = &paperTrans;
    auto shadowMaterial = std::make_shared<engine::Material>("Shadow", engine::ShaderKind::UnlitTransparent);
    shadowMaterial->SetColor("_BaseColor", {0.35f, 0.22f, 0.10f, 0.18f});
    engine::GameObject& shadow = MakeQuad(scene, "SheetShadow", {6.25f, 6.25f}, shadowMaterial);
    shadow.transform().SetPosition(paperTrans.transform().Position() + glm::vec3(0.06f, -0.015f, -0.08f));

    // The rack and its tray.
    engine::GameObject& rack = scene.CreateObject("PenSoft");
    rack.transform().SetPosition(place.rack.position);
    auto& penSoft = rack.AddComponent<Quillory::Mono::PenSoft>();
    out->rack = &rack;
    auto trayMaterial = std::make_shared<engine::Material>("Tray", engine::ShaderKind::Unlit);
    trayMaterial->SetColor("_BaseColor", place.rack.trayColor);
    engine::GameObject& tray = scene.CreateObject("Tray");
    const glm::vec3 traySize = place.rack.tray;
    tray.AddComponent<engine::MeshFilter>().mesh = engine::Mesh::Box(traySize);
    tray.AddComponent<engine::MeshRenderer>().SetSharedMaterial(trayMaterial);
    tray.transform().SetPosition(
        glm::vec3(rack.transform().Position().x, traySize.y * 0.5f, rack.transform().Position().z) +
        place.rack.trayOffset);

    // Content: catalogues, level path trees under the anchor's placement, the pen template.
    out->content = LoadGameContent(assetDir, paperTrans.transform(), ctx.log, LoadPenTemplate);
    if (const std::string why = WhyUnplayable(out->content.get(), assetDir); !why.empty()) {
        ctx.log.Error(why);
        return nullptr;
    }
    GameContent& content = *out->content;
    content.penFactory.InitializePosition = place.penStart;
    penSoft.space = content.settings.rackSpace;

    Quillory::Mono::Paper* paperPrefab = nullptr;
    try {
        paperPrefab = &Quillory::Mono::LoadPaperTemplate(assetDir / "paper.json");
    } catch (const std::exception& e) {
        ctx.log.Error(e.what());
        return nullptr;
    }

    for (const auto& pen : content.pens.Pen)
        if (pen) Quillory::Mono::AddDragging(pen->gameObject());
    // Colour-blind symbols: every pen carries its badge, shown while the player's switch is on.
    for (const auto& pen : content.pens.Pen)
        if (pen)
            Quillory::Mono::AddPenSymbol(*static_cast<Quillory::Mono::Pen*>(pen.Get()), content.symbols,
                                         0.42f);

    // Trail effects are decoration: without them the game still plays.
    try {
        out->effects = LoadFXFactory(assetDir / "effects.json", ctx.templates);
        for (const auto& pen : content.pens.Pen)
            if (pen) static_cast<Quillory::Mono::Pen*>(pen.Get())->factory = out->effects.get();
    } catch (const std::exception& e) {
        ctx.log.Error(std::string(e.what()) + " (pens leave no trail effects)");
    }

    // The managers. The scene manager subscribes when it is created; the level starts on the first frame.
    auto& sceneManager = Quillory::Manager::SceneManager::Instance();
    sceneManager.penSoft = &penSoft;
    sceneManager.paperPrefab = paperPrefab;
    sceneManager.paperTrans = &paperTrans.transform();
    auto& gameManager = Quillory::Manager::GameManager::Instance();
    gameManager.penFactory = &content.penFactory;
    gameManager.order = &content.levelOrder;
    gameManager.drawMode =
        content.settings.drawMode == "DrawOneByOne" ? DrawMode::DrawOneByOne : DrawMode::DrawTogether;
    // The light hint's line: a clear blue glow that reads on white paper while it pulses.
    engine::GameObject& lightLine = ctx.templates.CreateObject("LightLine");
    auto& line = lightLine.AddComponent<engine::LineRenderer>();
    auto lineMaterial = std::make_shared<engine::Material>("LightLine", engine::ShaderKind::Line);
    lineMaterial->SetMainColor(place.lightLine.color);
    line.SetSharedMaterial(lineMaterial);
    line.endWidth = place.lightLine.endWidth;
    line.sortingOrder = 1;  // over the sheet's film
    Quillory::Manager::LightManager::Instance().linePrefab = &line;
    if (!BuildItemScenery(ctx, *out, layout, assetDir)) return nullptr;
    try {
        out->sale = std::make_unique<SaleParts>(BuildSale(ctx, canvas, assetDir));
    } catch (const std::exception& e) {
        ctx.log.Error(e.what());
        return nullptr;
    }
    sceneManager.sellScene = out->sale->scenery.root;
    sceneManager.desk = out->sale->scenery.desk;
    out->sellScene = out->sale->scenery.root;
    sceneManager.buyerReset = [] { Quillory::Manager::UIManager::Instance().BuyerReset(); };
    (void)Quillory::Manager::LevelManager::Instance();
    return out;
}

}  // namespace quillory
