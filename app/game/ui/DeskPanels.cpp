#include "app/game/ui/DeskPanels.h"

#include "app/game/ui/PanelLayouts.h"
#include "app/game/ui/SettingPanelLayout.h"
#include "engine/audio/Audio.h"
#include "engine/ui/UiAtlas.h"
#include "play/ColorSymbolSwitch.h"
#include "ui/LevelReplay.h"
#include "ui/PreviewSymbols.h"
#include "ui/UIManager.h"

namespace quillory {

void BuildDeskPanels(engine::Context& ctx, engine::GameObject& canvas, const std::filesystem::path& assetDir,
                     const std::function<void()>& onNext,
                     const std::vector<engine::Handle<Quillory::UI::UIPanel>>& morePanels,
                     ColorSymbolCollection* symbols, PanelSprites packing) {
    const UiSprites& sprites = UiSprites::Shared(ctx, assetDir / "ui");
    engine::UiBuilder ui(ctx.scene, sprites);
    Quillory::UI::PlayPanel& play =
        LayPlayPanel(ui, canvas.transform(), ReadPanelLayout(assetDir, "play_panel"));
    // The first level's hand over the play panel, under the menu, the finish card and the cover.
    LayFirstLevelHint(ui, canvas.transform(), ReadPanelLayout(assetDir, "first_level_hint"));
    // The settings menu over the play panel, under the finish panel's card.
    Quillory::UI::SettingPanel& settings =
        LaySettingPanel(ui, canvas.transform(), ReadPanelLayout(assetDir, "setting_panel"));
    AddMenuToggle(
        ui, settings, "SoundButton", "button_sound", [] { return engine::Audio::Get().SoundEnabled(); },
        [] { engine::Audio::Get().ToggleSound(); });
    AddMenuToggle(
        ui, settings, "SymbolsButton", "button_symbols",
        [] { return Quillory::Manager::ColorSymbolSwitch::Enabled(); },
        [] { Quillory::Manager::ColorSymbolSwitch::Toggle(); });
    Quillory::UI::FinishPanel& finish =
        LayFinishPanel(ui, canvas.transform(), ReadPanelLayout(assetDir, "finish_panel"));
    play.transitionImg =
        &LayTransitionCover(ui, canvas.transform(), ReadPanelLayout(assetDir, "transition_cover"));
    if (symbols && play.colorfulPicture) {
        auto& marks = play.colorfulPicture->gameObject().AddComponent<Quillory::UI::PreviewSymbols>();
        marks.symbols = symbols;
        marks.picture = play.colorfulPicture->GetComponent<engine::RectTransform>();
    }

    // The panels wake in this order when the manager is created.
    std::vector<engine::Handle<Quillory::UI::UIPanel>> panels{
        engine::Handle<Quillory::UI::UIPanel>(&play), engine::Handle<Quillory::UI::UIPanel>(&finish),
        engine::Handle<Quillory::UI::UIPanel>(&settings)};
    panels.insert(panels.end(), morePanels.begin(), morePanels.end());
    ctx.scene.CreateObject("UIManager").AddComponent<Quillory::Manager::UIManager>(std::move(panels));
    // After the panel has closed itself: the press that leads on is the scene's. A failed drawing's RETRY
    // plays the level again; its SKIP, like a good drawing's NEXT, leads on to the bag.
    const auto buttonAt = [](const engine::GameObject* block, std::size_t index) -> engine::Button* {
        const auto& children = block->transform().Children();
        return index < children.size() ? children[index]->gameObject().GetComponent<engine::Button>()
                                       : nullptr;
    };
    if (engine::Button* next = buttonAt(finish.complete.Get(), 1)) next->onClick.AddListener(onNext);
    if (engine::Button* skip = buttonAt(finish.fail.Get(), 2)) skip->onClick.AddListener(onNext);
    const engine::Handle<Quillory::UI::PlayPanel> playHandle(&play);
    if (engine::Button* retry = buttonAt(finish.fail.Get(), 1))
        retry->onClick.AddListener([playHandle] {
            if (playHandle) Quillory::UI::ReplayBehindCover(*playHandle.Get());
        });
    // Every sprite the canvas lays onto the UI atlas, at the size it is shown at: few textures, few draws.
    if (packing == PanelSprites::PackNow)
        (void)engine::PackShownSprites(canvas, ctx.Service<engine::UiAtlas>(), ctx.log);
}

}  // namespace quillory
