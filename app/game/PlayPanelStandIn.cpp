/*
 * Builds a full-screen panel with a wallet, a coin flight and a cover, and runs the level
 * transition over them. Create makes the objects first and then stores references to them in the
 * component's parts. Wake fills in the amount and starts listening for Transition, so Create has
 * to have run before it for the amount to show. When the message comes, the routine runs on this
 * component with those parts and the money read in Wake.
 */
#include "app/game/PlayPanelStandIn.h"

#include <any>
#include <string>

#include "app/game/UiSprites.h"
#include "engine/render/Canvas.h"
#include "framework/message/GameMessage.h"
#include "framework/message/MessageManager.h"
#include "framework/tools/Extend.h"

namespace quillory {
namespace {

// Anchors the child to a single point of its parent, so size is its real size and at its offset
// from that point. Callers that want it stretched spread the anchors afterwards.
engine::GameObject& UiChild(engine::Scene& scene, const char* name, engine::Transform& parent,
                            glm::vec2 anchor, glm::vec2 size, glm::vec2 at) {
    engine::GameObject& go = scene.CreateObject(name, &parent);
    go.layer = 5;
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(at);
    return go;
}

}  // namespace

engine::GameObject& PlayPanelStandIn::CoinTemplate(engine::Scene& templates, engine::SpritePtr coin) {
    engine::GameObject& go = templates.CreateObject("Coin");
    go.layer = 5;
    go.AddComponent<engine::RectTransform>().sizeDelta = {84, 84};
    auto& image = go.AddComponent<engine::Image>();
    // The sprite is handed in, so the caller decides how the flying coins look.
    image.sprite = std::move(coin);
    image.raycastTarget = false;
    go.AddComponent<CoinTween>();
    return go;
}

PlayPanelStandIn& PlayPanelStandIn::Create(engine::GameObject& canvas, engine::GameObject& coinTemplate) {
    engine::Scene& scene = canvas.scene();
    engine::GameObject& panel = UiChild(scene, "PlayPanel", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& rect = *panel.GetComponent<engine::RectTransform>();
    // With the anchors in opposite corners and a zero size the panel fills the canvas, so its
    // children can anchor to the screen's edges.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};

    // The wallet: a dark pill with the coin icon and the amount.
    engine::GameObject& wallet = UiChild(scene, "Wallet", panel.transform(), {0, 1}, {330, 104}, {200, -90});
    auto& walletBack = wallet.AddComponent<engine::Image>();
    // The radius is half the height of 104, which makes the ends full half circles.
    walletBack.sprite = RoundedRectSprite(330, 104, 52);
    walletBack.color = {0.16f, 0.12f, 0.20f, 0.72f};
    walletBack.raycastTarget = false;
    engine::GameObject& icon = UiChild(scene, "MoneyImg", wallet.transform(), {0, 0.5f}, {96, 96}, {52, 0});
    auto& iconImage = icon.AddComponent<engine::Image>();
    iconImage.sprite = CoinSprite(96);
    iconImage.raycastTarget = false;
    engine::GameObject& amount =
        UiChild(scene, "MoneyTxt", wallet.transform(), {0, 0.5f}, {220, 90}, {204, 0});
    auto& text = amount.AddComponent<engine::Text>();
    text.fontSize = 62;
    text.color = engine::Color::White();
    text.alignment = engine::TextAlignment::Left;

    // The coin flight starts from the panel's centre and scatters below it.
    engine::GameObject& coins =
        UiChild(scene, "CoinTweenPanel", panel.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    // These three children are tied to the coin panel only by their parent and names, and they
    // exist before the component is added. Keep both when changing them.
    UiChild(scene, "Coins", coins.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    UiChild(scene, "BezierControlPoint", coins.transform(), {0.5f, 0.5f}, {0, 0}, {-60, 420});
    UiChild(scene, "TempRect", coins.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& coinPanel = coins.AddComponent<CoinTweenPanel>();
    coinPanel.coinTweenPrefab = &coinTemplate;

    // The cover: a full-screen sweep in the curtain's colour, drawn over everything else of the panel.
    engine::GameObject& cover =
        UiChild(scene, "TransitionImg", panel.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& coverRect = *cover.GetComponent<engine::RectTransform>();
    coverRect.anchorMin = {0, 0};
    coverRect.anchorMax = {1, 1};
    auto& coverImage = cover.AddComponent<engine::Image>();
    coverImage.color = {0.36f, 0.16f, 0.17f, 1};
    coverImage.fillMethod = engine::FillMethod::Radial360;
    // Nothing of the cover shows at fill 0, and as it is no raycast target it leaves presses to
    // what lies beneath.
    coverImage.fillAmount = 0;
    coverImage.raycastTarget = false;

    auto& standIn = panel.AddComponent<PlayPanelStandIn>();
    standIn.parts.transitionImg = &coverImage;
    standIn.parts.moneyTxt = &text;
    standIn.parts.moneyImg = &icon.transform();
    standIn.parts.coinTweenPanel = &coinPanel;
    return standIn;
}

void PlayPanelStandIn::Wake() {
    // The amount is kept as a number as well as shown in short form, because the transition is
    // given the number.
    money = Quillory::UI::ReadWallet();
    if (engine::Text* t = parts.moneyTxt.Get())
        t->text = QUARN::Util::Tools::Extend::ShortNumStr(std::to_string(money));
    // Run this once per panel: a second run would add a second listener, and one message would
    // then start two transitions. The handle turns a message that comes after the panel is gone
    // into a no-op.
    const engine::Handle<PlayPanelStandIn> self(this);
    QUARN::Message::MessageManager::Instance().RegisterListener(
        static_cast<int>(GameMessage::Transition), [self](const QUARN::Message::Msg& msg) {
            if (PlayPanelStandIn* p = self.Get())
                p->StartRoutine(Quillory::UI::Transition(*p, p->parts, p->money, msg.DataAs<int>()));
        });
}

void PlayPanelStandIn::VisitReferences(engine::ReferenceVisitor& v) {
    // Covers the four references that Create fills in.
    v.Visit(parts.transitionImg);
    v.Visit(parts.moneyTxt);
    v.Visit(parts.moneyImg);
    v.Visit(parts.coinTweenPanel);
}

}  // namespace quillory
