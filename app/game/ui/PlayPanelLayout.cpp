#include "app/game/SaleSprites.h"
#include "app/game/data/LayoutParts.h"
#include "app/game/ui/PanelLayouts.h"

namespace quillory {
namespace {
constexpr int RingBand = 30;  // texels across the tear ring's band; the ring is drawn at the size it shows
}  // namespace

Quillory::UI::PlayPanel& LayPlayPanel(UiBuilder& ui, engine::Transform& canvas, const UiLayout& layout) {
    engine::GameObject& root = ui.Build(layout.root, canvas);
    const LayoutParts parts(root, layout.file);
    auto& panel = root.AddComponent<Quillory::UI::PlayPanel>();
    panel.levelTxt = &parts.Get<engine::Text>("LevelLabel/Text", "text");
    panel.moneyImg = &parts.Get<engine::RectTransform>("Wallet/Coin", "rectangle");
    panel.moneyTxt = &parts.Get<engine::Text>("Wallet/Amount", "text");
    panel.colorfulPicture = &parts.Get<engine::Image>("Preview/Picture", "image");
    panel.colorfulPaperUI = &parts.Object("Preview");
    panel.playBtn = &parts.Get<engine::Button>("PlayButton", "button");
    panel.pasteBtn = &parts.Get<engine::Button>("PasteButton", "button");
    panel.tip = &parts.Object("Tip");
    // The tear ring and its fill share one ring.
    engine::Image& track = parts.Get<engine::Image>("TearProgress", "image");
    engine::Image& ring = parts.Get<engine::Image>("TearProgress/Fill", "image");
    const glm::vec2 side = track.GetComponent<engine::RectTransform>()->sizeDelta;
    track.sprite = RingSprite(static_cast<int>(side.x), RingBand);
    ring.sprite = track.sprite;
    panel.tearRing = &track.gameObject();
    panel.tearFill = &ring;
    return panel;
}

engine::Image& LayTransitionCover(UiBuilder& ui, engine::Transform& canvas, const UiLayout& layout) {
    engine::GameObject& cover = ui.Build(layout.root, canvas);
    return LayoutParts(cover, layout.file).Get<engine::Image>("", "image");
}

}  // namespace quillory
