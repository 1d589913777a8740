#include "app/game/ui/DeskPanels.h"

#include "app/game/ui/PanelLayouts.h"
#include "ui/UIManager.h"

namespace quillory {

void BuildDeskPanels(engine::Context& ctx, engine::GameObject& canvas, const std::filesystem::path& assetDir,
                     const std::function<void()>& onNext,
                     const std::vector<engine::Handle<Quillory::UI::UIPanel>>& morePanels) {
    const UiSprites sprites = UiSprites::Load(assetDir / "ui", ctx.log);
    UiBuilder ui(ctx.scene, sprites);
    Quillory::UI::PlayPanel& play = LayPlayPanel(ui, canvas.transform());
    Quillory::UI::FinishPanel& finish = LayFinishPanel(ui, canvas.transform());
    play.transitionImg = &LayTransitionCover(ui, canvas.transform());

    // The panels wake in this order when the manager is created.
    std::vector<engine::Handle<Quillory::UI::UIPanel>> panels{engine::Handle<Quillory::UI::UIPanel>(&play),
                                                              engine::Handle<Quillory::UI::UIPanel>(&finish)};
    panels.insert(panels.end(), morePanels.begin(), morePanels.end());
    ctx.scene.CreateObject("UIManager").AddComponent<Quillory::Manager::UIManager>(std::move(panels));
    // After the panel has closed itself: the press that leads on is the scene's.
    for (engine::GameObject* block : {finish.fail.Get(), finish.complete.Get()})
        if (auto* button = block->transform().Children()[1]->gameObject().GetComponent<engine::Button>())
            button->onClick.AddListener(onNext);
}

}  // namespace quillory
