/*
 * Handles what follows a finished drawing: it shows a paste button on request, opens the bag after
 * a delay, and starts the scene transition after a sale's delay. Create builds the button and the
 * component and links them; from then on the message bus drives the component, starting delayed
 * routines or toggling the button. Separately, OnUpdate watches the pointer to tear the paper.
 */
#include "app/game/AfterDrawStandIn.h"

#include <any>

#include "app/game/BagPanel.h"
#include "engine/core/Context.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "framework/message/GameMessage.h"
#include "framework/message/MessageManager.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"

namespace quillory {

using QUARN::Message::MessageManager;
using Quillory::Manager::SceneManager;

AfterDrawStandIn& AfterDrawStandIn::Create(engine::GameObject& canvas, Quillory::UI::ChoosePanel& bag) {
    engine::Scene& scene = canvas.scene();
    engine::GameObject& button = scene.CreateObject("PasteButton", &canvas.transform());
    button.layer = 5;
    auto& rect = button.AddComponent<engine::RectTransform>();
    // Both anchors sit at the bottom centre, so sizeDelta is the button's real size; the label's
    // anchors span its parent, so a sizeDelta of 0 fills the button.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
    rect.sizeDelta = {440.0f, 160.0f};
    rect.SetAnchoredPosition({0.0f, 230.0f});
    auto& image = button.AddComponent<engine::Image>();
    image.sprite = CardSprite({440, 160}, 72);
    image.color = {1.0f, 0.55f, 0.32f, 1.0f};
    button.AddComponent<engine::Button>();
    engine::GameObject& label = scene.CreateObject("Label", &button.transform());
    label.layer = 5;
    auto& labelRect = label.AddComponent<engine::RectTransform>();
    labelRect.anchorMin = {0, 0};
    labelRect.anchorMax = {1, 1};
    labelRect.sizeDelta = {0, 0};
    auto& text = label.AddComponent<engine::Text>();
    text.text = "PASTE";
    text.fontSize = 72;
    text.color = engine::Color::White();

    engine::GameObject& holder = scene.CreateObject("[AfterDraw]");
    auto& standIn = holder.AddComponent<AfterDrawStandIn>();
    standIn.bag = &bag;
    standIn.pasteButton = &button;
    // The button belongs to the canvas and the component to its own holder, so either may go
    // first; the handle turns a press after the component is gone into nothing.
    button.GetComponent<engine::Button>()->onClick.AddListener([self = engine::Handle<AfterDrawStandIn>(&standIn)] {
        if (!self) return;
        // A button press: the tick first, then the button goes, then it acts.
        engine::Haptics::Get().Play(engine::HapticType::LightImpact);
        self->ShowPaste(false);
        SceneManager::Instance().PaperStayToPaste();
    });
    standIn.ShowPaste(false);
    return standIn;
}

void AfterDrawStandIn::OnCreate() {
    // The closures are handed to the bus, so they carry a handle and test it before each use.
    const engine::Handle<AfterDrawStandIn> self(this);
    auto& bus = MessageManager::Instance();
    bus.RegisterListener(static_cast<int>(GameMessage::FinishDraw), [self](const QUARN::Message::Msg&) {
        if (self) self->StartRoutine(self->OpenBagLater());
    });
    bus.RegisterListener(static_cast<int>(GameMessage::PasteUIBtn), [self](const QUARN::Message::Msg& msg) {
        if (self) self->ShowPaste(msg.DataAs<bool>());
    });
    bus.RegisterListener(static_cast<int>(GameMessage::SellUIBtn), [self](const QUARN::Message::Msg&) {
        if (self) self->StartRoutine(self->SellLater());
    });
}

void AfterDrawStandIn::OnUpdate(float) {
    // Held rather than newly pressed: a finger already down when the paper reaches EndMoving also
    // tears it.
    if (!engine::Context::Current().input.pointerHeld) return;
    Quillory::Mono::Paper* paper = SceneManager::Instance().CurPaper();
    if (paper && paper->paperState == PaperState::EndMoving) paper->TearPaper();
}

void AfterDrawStandIn::ShowPaste(bool show) {
    if (pasteButton) pasteButton->SetActive(show);
}

engine::Routine AfterDrawStandIn::OpenBagLater() {
    co_await engine::WaitSeconds{showSeconds};
    // Tested after the wait, as the bag may go away during it.
    if (bag) OpenBag(*bag);
}

engine::Routine AfterDrawStandIn::SellLater() {
    co_await engine::WaitSeconds{saleSeconds};
    // The sale is not there yet: the item goes back unsold, and the next level starts.
    StartRoutine(SceneManager::Instance().SceneTransition(false, nullptr));
}

}  // namespace quillory
