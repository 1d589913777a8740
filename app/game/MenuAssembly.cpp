/*
 * Lays the level map and the shop on the game's canvas and ties them to the desk, the pens and the
 * play panel. BuildMenus reads the content, lays the panels and gives the shop its callbacks;
 * ConnectMenus follows once the play panel exists. Some callbacks keep a plain pointer to the
 * MenuParts, so it must outlive their use.
 */
#include "app/game/MenuAssembly.h"

#include "app/game/ShopPreviews.h"
#include "app/game/ui/MenuPanels.h"
#include "content/loader/ContentError.h"
#include "engine/render/MeshRenderer.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "play/GameManager.h"
#include "ui/LevelReplay.h"
#include "ui/ShopWallet.h"

namespace quillory {
namespace {

// Reaches only the pens that exist at the call, skipping empty handles; pens made for a later
// level need another call.
void DressPens(const PenStyle& style) {
    for (const auto& pen : Quillory::Manager::GameManager::Instance().CurPens())
        if (Quillory::Mono::Pen* p = pen.Get()) ApplyPenStyle(*p, style);
}

// Gives null for a missing object or one without a mesh renderer, so callers can pass a handle's
// Get() unchecked.
engine::MaterialPtr MaterialOf(const engine::GameObject* object) {
    const auto* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
    return renderer ? renderer->SharedMaterial() : nullptr;
}

}  // namespace

std::unique_ptr<MenuParts> BuildMenus(engine::Context& ctx, GameScene& scene,
                                      const std::filesystem::path& assetDir) {
    // On the heap from the start, so pointers into it stay valid when the unique_ptr is handed to
    // the caller.
    auto menus = std::make_unique<MenuParts>();
    MenuLayout layout;
    // Both files are read before anything is laid, so a failure leaves no half-built menu on the
    // canvas.
    try {
        menus->catalogue = LoadShopCatalogue(assetDir / "shop.json");
        layout = ReadMenuLayout(assetDir / "menus.json");
    } catch (const std::exception& e) {
        ctx.log.Error(std::string(e.what()) + " (the game plays without its level map and shop)");
        return nullptr;
    }
    menus->sprites = UiSprites::Shared(ctx, assetDir / "ui");
    engine::UiBuilder ui(ctx.scene, menus->sprites);
    engine::Transform& canvas = scene.canvas->transform();
    // Without content the map is laid for 0 levels.
    const int levels = scene.content ? scene.content->levelOrder.OrderCount() : 0;
    menus->map = &LayLevelMap(ui, canvas, layout, levels);
    Quillory::UI::ShopPanel& shop = LayShop(ui, canvas, layout, menus->catalogue);
    menus->shop = &shop;
    // Left for the shop to call, so no preview is made here. Previews are appended in catalogue
    // order, so starting from empty lists, preview i belongs to entry i; a second call would
    // append them all again.
    shop.makePreviews = [](Quillory::UI::ShopPanel& panel) {
        for (const DeskTheme& d : panel.catalogue->desks) panel.deskPreviews.push_back(DeskPreview(d));
        for (const PenStyle& p : panel.catalogue->pens) panel.penPreviews.push_back(PenPreview(p));
    };

    menus->desk = {MaterialOf(scene.desk.Get()), MaterialOf(scene.tray.Get()),
                   scene.camera ? scene.camera->GetComponent<engine::Camera>() : nullptr, scene.deskSide};
    MenuParts* parts = menus.get();
    shop.showDesk = [parts](const DeskTheme& theme) { ApplyDeskTheme(parts->desk, theme); };
    shop.showPen = [](const PenStyle& style) { DressPens(style); };
    // The check below compares addresses, not contents: it relies on the wallet returning an
    // element of this same catalogue, and front() needs at least one desk in it.
    const Quillory::UI::ShopWallet wallet(menus->catalogue);
    // The first theme is the scene's own look: only another one is painted over it.
    if (&wallet.ChosenDesk() != &menus->catalogue.desks.front())
        ApplyDeskTheme(menus->desk, wallet.ChosenDesk());
    // Each level's pens wear the chosen style; the listener ends with the shop.
    QUARN::Message::Listen<GameMessage::EnterLevel>(shop, [parts](const Quillory::Base::LevelData&) {
        // The wallet is made anew at each level start, because the chosen pen can change between
        // levels.
        DressPens(Quillory::UI::ShopWallet(parts->catalogue).ChosenPen());
    });
    return menus;
}

void ConnectMenus(MenuParts& menus, GameScene& scene, Quillory::UI::PlayPanel& play) {
    // Over every other panel, the shop last; they open only while the desk is idle.
    for (engine::Component* panel : {static_cast<engine::Component*>(menus.map.Get()),
                                     static_cast<engine::Component*>(menus.shop.Get())})
        if (panel) {
            // Detached first so that attaching again puts the panel after its siblings.
            panel->transform().SetParent(nullptr, false);
            panel->transform().SetParent(&scene.canvas->transform(), false);
        }
    // The map keeps a handle, not a reference: if the play panel is gone, choosing a level does
    // nothing.
    const engine::Handle<Quillory::UI::PlayPanel> playHandle(&play);
    if (Quillory::UI::LevelMapPanel* map = menus.map.Get())
        map->playLevel = [playHandle](int level) {
            if (playHandle) Quillory::UI::ReplayBehindCover(*playHandle.Get(), level);
        };
}

}  // namespace quillory
