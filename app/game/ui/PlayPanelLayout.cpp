#include "app/game/SaleSprites.h"
#include "app/game/ui/PanelLayouts.h"

namespace quillory {
namespace {
const engine::Color Ink{0.18f, 0.12f, 0.26f, 1.0f};     // deep plum for text on light cards
const engine::Color Badge{0.20f, 0.14f, 0.30f, 0.78f};  // the dark pills at the top
const engine::Color Outline{0.10f, 0.06f, 0.16f, 0.9f};
}  // namespace

Quillory::UI::PlayPanel& LayPlayPanel(UiBuilder& ui, engine::Transform& canvas) {
    engine::GameObject& root = ui.Stretched("PlayPanel", canvas);
    auto& panel = root.AddComponent<Quillory::UI::PlayPanel>();

    // The level label, top centre.
    engine::GameObject& label =
        ui.Element("LevelLabel", root.transform(), {0.5f, 1.0f}, {0, -96}, {300, 104});
    ui.Image(label, "pill", Badge);
    engine::GameObject& labelText = ui.Element("Text", label.transform(), {0.5f, 0.5f}, {0, 2}, {300, 104});
    panel.levelTxt = &ui.Text(labelText, "LEVEL 1", 58, engine::Color::White());
    panel.levelTxt->SetOutline(0.3f, Outline);

    // The wallet, top right: a coin and the amount.
    engine::GameObject& wallet = ui.Element("Wallet", root.transform(), {1.0f, 1.0f}, {-185, -96}, {300, 92});
    ui.Image(wallet, "pill", Badge);
    engine::GameObject& coin = ui.Element("Coin", wallet.transform(), {0.0f, 0.5f}, {10, 2}, {118, 118});
    ui.Image(coin, "coin").preserveAspect = true;
    panel.moneyImg = coin.GetComponent<engine::RectTransform>();
    engine::GameObject& amount = ui.Element("Amount", wallet.transform(), {1.0f, 0.5f}, {-130, 2}, {210, 92});
    panel.moneyTxt = &ui.Text(amount, "0", 54, engine::Color::White(), engine::TextAlignment::Right);
    panel.moneyTxt->SetOutline(0.3f, Outline);

    // The preview of the finished picture, top left: large enough to tell which colour goes where.
    engine::GameObject& preview =
        ui.Element("Preview", root.transform(), {0.0f, 1.0f}, {214, -396}, {372, 410});
    ui.Image(preview, "panel");
    engine::GameObject& caption =
        ui.Element("Caption", preview.transform(), {0.5f, 1.0f}, {0, -50}, {340, 60});
    ui.Text(caption, "GOAL", 40, Ink);
    engine::GameObject& picture =
        ui.Element("Picture", preview.transform(), {0.5f, 0.5f}, {0, -26}, {300, 300});
    panel.colorfulPicture = &ui.Image(picture, "");
    panel.colorfulPicture->preserveAspect = true;
    panel.colorfulPicture->raycastTarget = false;
    preview.SetActive(false);
    panel.colorfulPaperUI = &preview;

    // The play button of the draw-together mode and the paste button share the bottom.
    panel.playBtn = &ui.Button("PlayButton", root.transform(), {0.5f, 0.0f}, {0, 200}, {440, 176},
                               "button_green", "PLAY", "icon_play");
    panel.playBtn->gameObject().SetActive(false);
    panel.pasteBtn = &ui.Button("PasteButton", root.transform(), {0.5f, 0.0f}, {0, 200}, {440, 176},
                                "button_blue", "PASTE", "icon_next");
    panel.pasteBtn->gameObject().SetActive(false);

    // The hint to hold and tear.
    engine::GameObject& tip = ui.Element("Tip", root.transform(), {0.5f, 0.0f}, {0, 260}, {560, 120});
    ui.Image(tip, "pill", Badge).raycastTarget = false;
    engine::GameObject& tap = ui.Element("Tap", tip.transform(), {0.0f, 0.5f}, {70, 0}, {110, 110});
    ui.Image(tap, "icon_tap").raycastTarget = false;
    engine::GameObject& tipText = ui.Element("Text", tip.transform(), {0.5f, 0.5f}, {50, 2}, {420, 120});
    ui.Text(tipText, "HOLD TO TEAR", 50, engine::Color::White()).SetOutline(0.3f, Outline);
    tip.SetActive(false);
    panel.tip = &tip;

    // Where the hint stood, while the press is held: a ring that fills as the film comes off.
    engine::GameObject& tear =
        ui.Element("TearProgress", root.transform(), {0.5f, 0.0f}, {0, 290}, {190, 190});
    engine::Image& track = ui.Image(tear, "", {0.10f, 0.06f, 0.16f, 0.45f});
    track.sprite = RingSprite(190, 30);
    track.raycastTarget = false;
    engine::GameObject& fill = ui.Stretched("Fill", tear.transform());
    engine::Image& ring = ui.Image(fill, "", {1.0f, 0.80f, 0.24f, 1});
    ring.sprite = track.sprite;
    ring.raycastTarget = false;
    ring.fillMethod = engine::FillMethod::Radial360;
    ring.fillOrigin = 2;
    ring.fillAmount = 0;
    tear.SetActive(false);
    panel.tearRing = &tear;
    panel.tearFill = &ring;
    return panel;
}

engine::Image& LayTransitionCover(UiBuilder& ui, engine::Transform& canvas) {
    engine::GameObject& cover = ui.Stretched("TransitionCover", canvas);
    engine::Image& image = ui.Image(cover, "", {0.99f, 0.71f, 0.33f, 1.0f});
    image.fillMethod = engine::FillMethod::Radial360;
    image.fillOrigin = 2;
    image.fillAmount = 0;
    return image;
}

}  // namespace quillory
