/*
 * Builds the play panel and the transition cover from their layouts. Each function creates the
 * objects first and then looks up by path the parts that the code needs, so a layout that lacks
 * one fails here and not during play.
 */
#include "app/game/data/LayoutParts.h"
#include "app/game/ui/PanelLayouts.h"

namespace quillory {
Quillory::UI::PlayPanel& LayPlayPanel(engine::UiBuilder& ui, engine::Transform& canvas,
                                      const UiLayout& layout) {
    engine::GameObject& root = ui.Build(layout.root, canvas);
    const LayoutParts parts(root, layout.file);
    auto& panel = root.AddComponent<Quillory::UI::PlayPanel>();
    // The paths repeat the element names in the layout, so renaming or moving an element there
    // means changing its path here.
    panel.levelTxt = &parts.Get<engine::Text>("LevelLabel/Text", "text");
    panel.moneyImg = &parts.Get<engine::RectTransform>("Wallet/Coin", "rectangle");
    panel.moneyTxt = &parts.Get<engine::Text>("Wallet/Amount", "text");
    panel.colorfulPicture = &parts.Get<engine::Image>("Preview/Picture", "image");
    panel.colorfulPaperUI = &parts.Object("Preview");
    panel.playBtn = &parts.Get<engine::Button>("PlayButton", "button");
    panel.pasteBtn = &parts.Get<engine::Button>("PasteButton", "button");
    panel.tip = &parts.Object("Tip");
    panel.tearRing = &parts.Object("TearProgress");
    panel.tearFill = &parts.Get<engine::Image>("TearProgress/Fill", "image");
    return panel;
}

engine::Image& LayTransitionCover(engine::UiBuilder& ui, engine::Transform& canvas, const UiLayout& layout) {
    engine::GameObject& cover = ui.Build(layout.root, canvas);
    // The LayoutParts is a temporary used for this one lookup; the image returned belongs to the
    // object just built under the canvas.
    return LayoutParts(cover, layout.file).Get<engine::Image>("", "image");
}

}  // namespace quillory
