/*
 * Builds a snapshot of the running game and returns it as one JSON text. PageQuery reads the
 * platform, the context and the manager singletons, and writes each section under its own key.
 * Positions start in the view's pixels with y upwards and go through ViewToCss, so that all
 * sections share one coordinate system. What can't be found is left out or written as null, so a
 * reader must check before using an entry. The code here assigns only to its own locals.
 */
#include "app/loop/web/PageQuery.h"

#include <nlohmann/json.hpp>

#include "app/harness/PlayTargets.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/core/Context.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/Pen.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"
#include "ui/SellPanel.h"
#include "ui/ShopPanel.h"
#include "ui/ShopWallet.h"
#include "ui/UIManager.h"

namespace quillory {

namespace {

using Quillory::Manager::GameManager;

const char* StateName(PenState state) {
    switch (state) {
        case PenState::Perpare:
            return "Perpare";
        case PenState::Moving:
            return "Moving";
        case PenState::Ready:
            return "Ready";
        case PenState::Drawing:
            return "Drawing";
        case PenState::Pausing:
            return "Pausing";
        case PenState::MidPausing:
            return "MidPausing";
        case PenState::End:
            return "End";
    }
    // Reached only by a value outside the enumerators above. Without a default case, compilers
    // that check switches over enums can warn when a new state is not named here.
    return "?";
}

// A key never saved becomes null rather than 0, so the reader can tell a fresh player from one
// whose saved value is zero.
nlohmann::json Saved(engine::PreferenceStore& prefs, const char* key) {
    const std::optional<int> value = prefs.GetInt(key);
    return value ? nlohmann::json(*value) : nlohmann::json();
}

nlohmann::json SavedText(engine::PreferenceStore& prefs, const char* key) {
    const std::optional<std::string> value = prefs.GetString(key);
    return value ? nlohmann::json(*value) : nlohmann::json();
}

// The centre of a drawn UI piece, in the canvas's pixels.
glm::vec2 CentreOf(const engine::GameObject& go) {
    // Corners 0 and 2 are opposite, so their midpoint is the centre even of a turned rectangle:
    // (10, 20) and (50, 40) give (30, 30). The object must have a RectTransform, since the pointer
    // is used unchecked.
    glm::vec2 corners[4];
    go.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

// Adds the view's offset, turns y over, then scales drawable pixels to window units. With a
// 400x300 window, an 800x600 drawable and the view at (40, 20), the point (100, 500) gives ((40 +
// 100) * 0.5, (600 - 20 - 500) * 0.5) = (70, 40). The lower bound of 1 keeps an empty drawable
// from dividing by zero.
glm::vec2 ViewToCss(glm::vec2 p, glm::ivec2 windowSize, glm::ivec2 drawableSize, int viewX, int viewY) {
    const glm::vec2 perPixel = glm::vec2(windowSize) / glm::max(glm::vec2(drawableSize), glm::vec2(1.0f));
    return glm::vec2(static_cast<float>(viewX) + p.x, static_cast<float>(drawableSize.y - viewY) - p.y) *
           perPixel;
}

std::string PageQuery(engine::Context& context, const engine::SdlPlatform& platform, long long frames,
                      bool paused) {
    const engine::Viewport view = platform.View();
    const auto css = [&](glm::vec2 p) {
        const glm::vec2 c = ViewToCss(p, platform.WindowSize(), platform.DrawableSize(), view.x, view.y);
        return nlohmann::json::array({c.x, c.y});
    };
    nlohmann::json out;
    // The view's y grows upwards, so its top edge is at view.height and its bottom edge at 0;
    // swapping them would make the height below negative.
    const glm::vec2 topLeft = ViewToCss({0.0f, static_cast<float>(view.height)}, platform.WindowSize(),
                                        platform.DrawableSize(), view.x, view.y);
    const glm::vec2 bottomRight = ViewToCss({static_cast<float>(view.width), 0.0f}, platform.WindowSize(),
                                            platform.DrawableSize(), view.x, view.y);
    out["view"] = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    out["frames"] = frames;
    out["paused"] = paused;
    out["level"] = Quillory::Manager::LevelManager::Instance().Level();
    // Each inner pair begins with a string, which makes nlohmann build an object here; the four
    // plain numbers of "view" become an array.
    out["saved"] = {
        {"Level", Saved(context.Prefs(), "Level")},
        {"QuilloryMoney", Saved(context.Prefs(), "QuilloryMoney")},
        {Quillory::UI::ShopWallet::OwnedKey, SavedText(context.Prefs(), Quillory::UI::ShopWallet::OwnedKey)},
        {Quillory::UI::ShopWallet::DeskKey, SavedText(context.Prefs(), Quillory::UI::ShopWallet::DeskKey)},
        {Quillory::UI::ShopWallet::PenKey, SavedText(context.Prefs(), Quillory::UI::ShopWallet::PenKey)}};

    nlohmann::json pens = nlohmann::json::array();
    const engine::Camera* camera = engine::Camera::Main();
    auto& game = GameManager::Instance();
    // Without a camera or level paths, "pens" is still written, as an empty array.
    if (camera && game.CurLevelData().LevelPaths) {
        const int n = static_cast<int>(game.CurPens().size());
        const int paths = static_cast<int>(game.CurLevelData().LevelPaths->size());
        for (int i = 0; i < n; ++i) {
            // An empty slot is skipped, so a pen's place in the array can differ from its slot;
            // "index" keeps the slot.
            const Quillory::Mono::Pen* pen = PenAt(i);
            if (!pen) continue;
            nlohmann::json entry{
                {"index", i},
                {"state", StateName(pen->penState)},
                {"grip", css(glm::vec2(camera->WorldToScreenPoint(GripOf(*pen), context.screen)))}};
            // Each pen's own path has its index.
            if (i < paths) entry["drop"] = css(FingerFor(context, pen, AimPointOf(i)));
            pens.push_back(std::move(entry));
        }
    }
    out["pens"] = std::move(pens);
    // After the drawing: where the sheet is (3: on its item, a held press tears the film).
    const Quillory::Mono::Paper* paper = Quillory::Manager::SceneManager::Instance().CurPaper();
    out["paper"] = paper ? nlohmann::json(static_cast<int>(paper->paperState)) : nlohmann::json();

    nlohmann::json buttons = nlohmann::json::object();
    for (engine::GameObject* go : context.scene.Objects()) {
        const auto* button = go->GetComponent<engine::Button>();
        if (!button || !button->interactable || !go->ActiveInHierarchy()) continue;
        // Entries are keyed by object name, so buttons that share a name leave a single entry. One
        // without a centre is left out.
        if (const std::optional<glm::vec2> centre = UiCentre(context, go->name))
            buttons[go->name] = css(*centre);
    }
    out["buttons"] = std::move(buttons);

    // The open shop's items on its shown tab: every card's button is named alike, so each is listed by id.
    nlohmann::json shop = nlohmann::json::array();
    const auto* panel = Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::ShopPanel>();
    if (panel && panel->IsOpen() && panel->catalogue) {
        const Quillory::UI::ShopWallet wallet(*panel->catalogue);
        const auto add = [&](const std::string& id, int price) {
            // An item with no active button is skipped, but one whose button can't be pressed is
            // still listed, with "pressable" false.
            const engine::Button* action = panel->ActionFor(id);
            if (!action || !action->gameObject().ActiveInHierarchy()) return;
            shop.push_back({{"id", id},
                            {"price", price},
                            {"owned", wallet.Owns(id)},
                            {"pressable", action->interactable},
                            {"at", css(CentreOf(action->gameObject()))}});
        };
        for (const DeskTheme& d : panel->catalogue->desks) add(d.id, d.price);
        for (const PenStyle& p : panel->catalogue->pens) add(p.id, p.price);
    }
    out["shop"] = std::move(shop);

    // The corner pieces as drawn, and the safe area they must keep inside, in CSS pixels.
    const auto cssRect = [&](glm::vec2 low, glm::vec2 high) {
        // In CSS pixels the low corner has the larger y, so the top comes from b and the height is
        // a minus b. At scale 1 in a drawable 600 high with no view offset, (0, 0) to (100, 50)
        // gives [0, 550, 100, 50].
        const nlohmann::json a = css(low), b = css(high);
        return nlohmann::json::array(
            {a[0], b[1], b[0].get<float>() - a[0].get<float>(), a[1].get<float>() - b[1].get<float>()});
    };
    nlohmann::json rects = nlohmann::json::object();
    for (const char* name :
         {"Preview", "LevelLabel", "Wallet", "SettingButton", "OffersBox", "PriceImg", "Accept", "Decline"}) {
        engine::GameObject* go = context.scene.Find(name);
        const auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !go->ActiveInHierarchy()) continue;
        glm::vec2 corners[4];
        rect->GetWorldCorners(corners);
        // Sorting the two opposite corners keeps width and height from going negative when a piece
        // is mirrored.
        rects[name] = cssRect(glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2]));
    }
    out["rects"] = std::move(rects);
    bool sale = false;
    for (engine::GameObject* go : context.scene.Objects())
        if (go->GetComponent<Quillory::UI::SellPanel>() && go->ActiveInHierarchy()) sale = true;
    out["sale"] = sale;
    const glm::vec2 safeLow = context.screen.SafeOrigin();
    out["safe"] = cssRect(safeLow, safeLow + context.screen.SafeSize());
    // dump() throws on text that is not valid UTF-8, so object names, item ids and saved strings
    // must be.
    return out.dump();
}

}  // namespace quillory
