#include "app/game/Game.h"

#include <memory>

#include "app/game/BagPanel.h"
#include "app/game/GameScene.h"
#include "app/game/MenuAssembly.h"
#include "app/game/ui/DeskPanels.h"
#include "app/game/ui/LaterSpritePacking.h"
#include "app/game/ui/UiSprites.h"
#include "app/platform/AssetFolder.h"
#include "engine/FrameSystems.h"
#include "engine/audio/Audio.h"
#include "framework/tools/SaveExtend.h"
#include "play/GameManager.h"
#include "tools/GAInitializer.h"
#include "tools/ScreenShot.h"
#include "ui/UIManager.h"

namespace quillory {
namespace {
Quillory::Manager::LevelManager::FilesWait& LevelFilesWait() {
    static Quillory::Manager::LevelManager::FilesWait wait;
    return wait;
}

// What the game keeps alive for as long as its context runs.
struct RunningGame {
    std::unique_ptr<GameScene> scene;
    std::unique_ptr<MenuParts> menus;  // the level map and the shop
};

// The asset folder the options name, or the one the program finds (empty, with `error`, when none).
std::string AssetsOf(const Options& options, std::string& error) {
    return options.assets.empty() ? FindAssetFolder("", error).string() : options.assets;
}
}  // namespace

void PrepareGame(engine::Context& context, const Options& options) {
    std::string error;
    if (const std::string assets = AssetsOf(options, error); !assets.empty())
        UiSprites::Preload(context, std::filesystem::path(assets) / "ui");
}

bool BuildGame(engine::Context& context, const Options& options, const GameHooks& hooks) {
    if (options.seed) context.random.Seed(*options.seed);
    // Testing aid: start at a given level; it becomes the saved level, as playing there would make it.
    if (options.level > 0) QUARN::Util::Tools::SaveExtend::Save<int>(options.level, "Level");
    if (!options.sound.empty()) engine::Audio::Get().SetSoundEnabled(options.sound == "on");

    auto& running = context.Service<RunningGame>();
    // The frame's systems, once: the hooks' first (an autoplay writes the pointer before the pointer events
    // read it); then the engine's own, in their order.
    if (hooks.addFirstSystems) hooks.addFirstSystems(context);
    engine::AddFrameSystems(context);

    // Without a folder given (a test building the game in its own process), found as the program finds it.
    std::string assetError;
    const std::string assets = AssetsOf(options, assetError);
    if (assets.empty()) {
        context.log.Error(assetError);
        return false;
    }
    running.scene = BuildGameScene(context, assets);
    if (!running.scene) return false;
    Quillory::Manager::LevelManager::Instance().filesWait = LevelFilesWait();
    // The first level's file and pictures are read while the rest is built; not where its files are still
    // on their way (the page fetches them when the level comes up).
    if (!LevelFilesWait())
        running.scene->content->levelOrder.Prefetch(Quillory::Manager::LevelManager::SavedLevel());
    if (!options.drawMode.empty())
        Quillory::Manager::GameManager::Instance().drawMode =
            options.drawMode == "onebyone" ? DrawMode::DrawOneByOne : DrawMode::DrawTogether;
    std::vector<engine::Handle<Quillory::UI::UIPanel>> salePanels;
    if (running.scene->sale) salePanels.emplace_back(running.scene->sale->sellPanel);
    running.menus = BuildMenus(context, *running.scene, assets);
    if (running.menus) {
        salePanels.emplace_back(running.menus->map.Get());
        salePanels.emplace_back(running.menus->shop.Get());
    }
    try {
        (void)BuildPanelsWithBag(context, *running.scene->canvas, *running.scene->items, assets, salePanels,
                                 &running.scene->content->symbols, PanelSprites::PackLater);
    } catch (const std::exception& e) {
        context.log.Error(e.what());
        return false;
    }
    if (auto* play = Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::PlayPanel>()) {
        if (running.scene->sale) ConnectSale(context, *running.scene->sale, *play);
        if (running.menus) ConnectMenus(*running.menus, *running.scene, *play);
    }
    // The whole interface is laid and the closed panels are closed: what the first frame shows goes onto the
    // atlas now, the rest in the frames after it.
    PackSpritesForFirstFrame(context, *running.scene->canvas);
    engine::GameObject& tools = context.scene.CreateObject("[Tools]");
    tools.AddComponent<GAInitializer>();
    // Our data folder stands where the project folder would, so the captures land beside the saves.
    if (!options.dataDir.empty()) tools.AddComponent<ScreenShot>().dataPath = options.dataDir + "/Assets";
    if (hooks.built)
        hooks.built(context, BuiltGame{.sale = running.scene->sale != nullptr,
                                       .shop = running.menus ? &running.menus->catalogue : nullptr});
    return true;
}

void SetLevelFilesWait(Quillory::Manager::LevelManager::FilesWait wait) {
    LevelFilesWait() = std::move(wait);
}

const GameContent* ContentOf(engine::Context& context) {
    const auto& running = context.Service<RunningGame>();
    return running.scene ? running.scene->content.get() : nullptr;
}

}  // namespace quillory
