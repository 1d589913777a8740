#include "app/game/GameScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/game/AuthoredShape.h"
#include "app/game/DeskLooks.h"
#include "app/game/ItemScenery.h"
#include "app/game/SaleAssembly.h"
#include "app/game/SceneLayout.h"
#include "app/game/SheetPictureSize.h"
#include "content/loader/JsonFile.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasCamera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiLayer.h"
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

engine::GameObject& MakeQuad(engine::Scene& scene, const std::string& name, glm::vec2 size,
                             engine::MaterialPtr material, engine::Transform* parent = nullptr) {
    engine::GameObject& go = scene.CreateObject(name, parent);
    go.AddComponent<engine::MeshFilter>().mesh = engine::Mesh::Plane(size.x, size.y);
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return go;
}

// The camera looking down at the desk, and the user interface's canvas with the camera that shows it.
void MakeCameras(engine::Scene& scene, const SceneLayout& place, GameScene& out) {
    engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition(place.camera.position);
    cameraObject.transform().SetEulerAngles(place.camera.euler);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = place.camera.fieldOfView;
    camera.keepWidthBelowAspect = AuthoredAspect;
    camera.clearColor = place.camera.clearColor;
    out.camera = &cameraObject;

    engine::GameObject& uiCameraObject = scene.CreateObject("UICamera");
    auto& uiCamera = uiCameraObject.AddComponent<engine::Camera>();
    uiCamera.orthographic = true;
    uiCamera.depth = 1;
    uiCamera.clearColorBuffer = false;
    uiCamera.cullingMask = 1 << engine::UiLayer;
    uiCameraObject.AddComponent<engine::CanvasCamera>();  // bag items stand in the canvas's pixel space
    camera.cullingMask = ~(1 << engine::UiLayer);
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.layer = engine::UiLayer;
    canvas.AddComponent<engine::Canvas>().screenMatchMode = engine::Canvas::ScreenMatchMode::Expand;
    out.canvas = &canvas;
}

// The desk, the sheet anchor with a soft shadow under where the sheet lies, and the rack with its tray.
Quillory::Mono::PenSoft& LayDesk(engine::Scene& scene, const SceneLayout& place, GameScene& out) {
    auto deskMaterial = std::make_shared<engine::Material>("Desk", engine::ShaderKind::Unlit);
    // A soft, warm surface with faint grain, darker out where the view reaches past the sheet's surroundings.
    constexpr float backgroundShade = 0.78f;
    DeskTheme deskLook;
    deskLook.desk = place.desk.color;
    deskLook.grain = place.desk.grain;
    deskLook.background = {place.desk.color.r * backgroundShade, place.desk.color.g * backgroundShade,
                           place.desk.color.b * backgroundShade, 1};
    deskMaterial->SetTexture("_MainTex",
                             DeskTexture(deskLook, std::max(place.desk.size.x, place.desk.size.y)));
    engine::GameObject& desk = MakeQuad(scene, "Desk", place.desk.size, deskMaterial);
    // Where a carried pen looks down to find the path under it.
    desk.AddComponent<engine::PlaneCollider>().size = place.desk.size;
    out.desk = &desk;
    out.deskSide = std::max(place.desk.size.x, place.desk.size.y);

    engine::GameObject& paperTrans = scene.CreateObject("PaperTrans");
    paperTrans.transform().SetPosition(place.paperTrans.position);
    paperTrans.transform().SetEulerAngles(place.paperTrans.euler);
    out.paperTrans = &paperTrans;
    auto shadowMaterial = std::make_shared<engine::Material>("Shadow", engine::ShaderKind::UnlitTransparent);
    shadowMaterial->SetColor("_BaseColor", place.sheetShadow.color);
    engine::GameObject& shadow = MakeQuad(scene, "SheetShadow", place.sheetShadow.size, shadowMaterial);
    shadow.transform().SetPosition(paperTrans.transform().Position() + place.sheetShadow.offset);

    engine::GameObject& rack = scene.CreateObject("PenSoft");
    rack.transform().SetPosition(place.rack.position);
    auto& penSoft = rack.AddComponent<Quillory::Mono::PenSoft>();
    out.rack = &rack;
    auto trayMaterial = std::make_shared<engine::Material>("Tray", engine::ShaderKind::Unlit);
    trayMaterial->SetColor("_BaseColor", place.rack.trayColor);
    engine::GameObject& tray = scene.CreateObject("Tray");
    const glm::vec3 traySize = place.rack.tray;
    tray.AddComponent<engine::MeshFilter>().mesh = engine::Mesh::Box(traySize);
    tray.AddComponent<engine::MeshRenderer>().SetSharedMaterial(trayMaterial);
    // The tray lies on the desk, under the rack.
    tray.transform().SetPosition(
        glm::vec3(rack.transform().Position().x, traySize.y * 0.5f, rack.transform().Position().z) +
        place.rack.trayOffset);
    out.tray = &tray;
    return penSoft;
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

    MakeCameras(scene, place, *out);
    Quillory::Mono::PenSoft& penSoft = LayDesk(scene, place, *out);
    engine::GameObject& paperTrans = *out->paperTrans.Get();
    engine::GameObject& canvas = *out->canvas.Get();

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
    // Level pictures at the size the sheet is seen at on this screen, not the files' (often twice that).
    auto& pictureSize = paperTrans.AddComponent<SheetPictureSize>();
    pictureSize.pictures = &content.pictures;
    pictureSize.sheet = paperPrefab;
    pictureSize.Follow();

    for (const auto& pen : content.pens.Pen)
        if (pen) Quillory::Mono::AddDragging(pen->gameObject());
    // Colour-blind symbols: every pen carries its badge, shown while the player's switch is on.
    for (const auto& pen : content.pens.Pen)
        if (pen)
            Quillory::Mono::AddPenSymbol(*static_cast<Quillory::Mono::Pen*>(pen.Get()), content.symbols,
                                         place.rack.symbolSize);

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
    ItemScenery itemScenery;
    if (!BuildItemScenery(ctx, itemScenery, layout, assetDir)) return nullptr;
    out->items = std::move(itemScenery.items);
    out->drawScene = itemScenery.drawScene;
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
    sceneManager.levelProgress = &Quillory::Manager::LevelManager::Instance();
    return out;
}

}  // namespace quillory
