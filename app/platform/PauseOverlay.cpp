/*
 * Builds both cards once, hidden, and afterwards only switches them on and off. Show and
 * ShowFrozen each set their own card's active state, and Showing and ShowingFrozen read it back,
 * so no separate flag can disagree with the scene. The members are handles and are tested before
 * use: once an object is gone, the setters skip it and the queries answer false.
 */
#include "app/platform/PauseOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayer.h"

namespace quillory {

PauseOverlay::PauseOverlay(engine::Scene& scene) {
    engine::GameObject& canvasObject = scene.CreateObject("[Paused]");
    canvasObject.layer = engine::UiLayer;
    canvasObject.SetPersistent(true);
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = 1000;
    engine::UiBuilder ui(scene);
    engine::Transform& canvas = canvasObject.transform();

    engine::GameObject& card = ui.Stretched("Paused", canvas);
    ui.Image(ui.Stretched("Dim", card.transform()), "", {0.08f, 0.06f, 0.12f, 0.55f});
    ui.Text(ui.Element("Word", card.transform(), {0.5f, 0.5f}, {0, 60}, {1000, 200}), "PAUSED", 150,
            engine::Color::White());
    // Left empty here because Show writes the wording on each call.
    hint = &ui.Text(ui.Element("Hint", card.transform(), {0.5f, 0.5f}, {0, -90}, {1000, 100}), "", 56,
                    {1, 1, 1, 0.85f});
    paused = &card;
    card.SetActive(false);

    // The frozen card: small and low, so the game stays in view for the next capture.
    engine::GameObject& note = ui.Element("Frozen", canvas, {0.5f, 0}, {0, 110}, {760, 110});
    ui.Image(note, "", {0.08f, 0.06f, 0.12f, 0.8f});
    ui.Text(ui.Stretched("Say", note.transform()), "Frozen: press O to resume", 44, engine::Color::White());
    frozen = &note;
    note.SetActive(false);
}

// The hint is set before the card is switched on, so the card does not appear with the wording of
// the previous pause.
void PauseOverlay::Show(bool show, bool byPlayer) {
    if (engine::Text* text = hint.Get())
        text->text = byPlayer ? "Press Esc or click to play on" : "Click the window to play on";
    if (engine::GameObject* object = paused.Get()) object->SetActive(show);
}

bool PauseOverlay::Showing() const {
    const engine::GameObject* object = paused.Get();
    return object && object->ActiveSelf();
}

void PauseOverlay::ShowFrozen(bool timeStopped, bool capturePending) {
    engine::GameObject* object = frozen.Get();
    const bool show = timeStopped && !capturePending;
    // SetActive is called only on a change, as this runs again every frame.
    if (object && object->ActiveSelf() != show) object->SetActive(show);
}

bool PauseOverlay::ShowingFrozen() const {
    const engine::GameObject* object = frozen.Get();
    return object && object->ActiveSelf();
}

}  // namespace quillory
