#include "app/platform/PauseOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"

namespace quillory {

namespace {

constexpr int UiLayer = 5;

engine::GameObject& Element(engine::Scene& scene, const char* name, engine::GameObject& parent,
                            glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size, glm::vec2 at) {
    engine::GameObject& object = scene.CreateObject(name, &parent.transform());
    object.layer = UiLayer;
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(at);
    return object;
}

}  // namespace

PauseOverlay::PauseOverlay(engine::Scene& scene) {
    engine::GameObject& canvasObject = scene.CreateObject("[Paused]");
    canvasObject.layer = UiLayer;
    canvasObject.SetPersistent(true);
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = 1000;

    engine::GameObject& card = Element(scene, "Paused", canvasObject, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& dim = Element(scene, "Dim", card, {0, 0}, {1, 1}, {0, 0}, {0, 0}).AddComponent<engine::Image>();
    dim.color = {0.08f, 0.06f, 0.12f, 0.55f};

    auto& word = Element(scene, "Word", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 200}, {0, 60})
                     .AddComponent<engine::Text>();
    word.text = "PAUSED";
    word.fontSize = 150;
    word.color = engine::Color::White();

    auto& how = Element(scene, "Hint", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 100}, {-0, -90})
                    .AddComponent<engine::Text>();
    how.fontSize = 56;
    how.color = {1, 1, 1, 0.85f};
    hint = &how;
    paused = &card;
    card.SetActive(false);

    // The frozen card: small and low, so the game stays in view for the next capture.
    engine::GameObject& note =
        Element(scene, "Frozen", canvasObject, {0.5f, 0}, {0.5f, 0}, {760, 110}, {0, 110});
    note.AddComponent<engine::Image>().color = {0.08f, 0.06f, 0.12f, 0.8f};
    auto& say = Element(scene, "Say", note, {0, 0}, {1, 1}, {0, 0}, {0, 0}).AddComponent<engine::Text>();
    say.text = "Frozen: press O to resume";
    say.fontSize = 44;
    say.color = engine::Color::White();
    frozen = &note;
    note.SetActive(false);
}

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
    if (object && object->ActiveSelf() != show) object->SetActive(show);
}

bool PauseOverlay::ShowingFrozen() const {
    const engine::GameObject* object = frozen.Get();
    return object && object->ActiveSelf();
}

}  // namespace quillory
