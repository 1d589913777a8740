/*
 * Keeps click listeners that may change while they are being called, and turns the frame's pointer
 * edges into clicks. Each update refreshes whether the pointer is over the button, handles the
 * release and press edges, then writes the resulting tint to the Image. A click needs the press to
 * have begun here and the pointer still to be over the button at the release.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Canvas.h"

namespace engine {

ButtonClickedEvent::ListenerId ButtonClickedEvent::AddListener(std::function<void()> listener) {
    const ListenerId id = nextId++;
    listeners.push_back({id, std::move(listener)});
    return id;
}

// While a click runs the entry is only emptied, since erasing it would shift the indexes Invoke is
// walking; the outermost Invoke erases it at the end.
void ButtonClickedEvent::RemoveListener(ListenerId id) {
    for (Listener& l : listeners)
        if (l.id == id) l.call = nullptr;
    if (invoking == 0) std::erase_if(listeners, [](const Listener& l) { return !l.call; });
}

void ButtonClickedEvent::RemoveAllListeners() {
    for (Listener& l : listeners) l.call = nullptr;
    if (invoking == 0) listeners.clear();
}

void ButtonClickedEvent::Invoke() {
    ++invoking;
    // By index, up to the count at the start: a listener may add others while this runs.
    const std::size_t count = listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!listeners[i].call) continue;
        const std::function<void()> call = listeners[i].call;  // survives its own removal
        call();
    }
    if (--invoking == 0) std::erase_if(listeners, [](const Listener& l) { return !l.call; });
}

std::size_t ButtonClickedEvent::ListenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(listeners.begin(), listeners.end(), [](const Listener& l) { return bool(l.call); }));
}

void Button::Press() {
    const glm::vec2 position = Context::Current().input.pressPosition;
    pressedOnMe = interactable && EventSystem::Get().ElementAt(position) == this;
    pointerOver = pressedOnMe;
}

// The flags are cleared before the listeners run, so they already see the button as not pressed.
void Button::Release() {
    const bool click = pressedOnMe && pointerOver && interactable;
    pressedOnMe = pointerOver = false;
    if (click) onClick.Invoke();
}

void Button::OnUpdate(float /*dt*/) {
    const Input& input = Context::Current().input;
    if (pressedOnMe) {
        auto* rect = GetComponent<RectTransform>();
        pointerOver = rect && rect->ContainsScreenPoint(input.pointerPosition);
    }
    if (input.pointerReleased && input.pointerHeld) Release();  // lifted and pressed again in one frame
    if (input.pointerPressed) Press();
    // Comes after the press, so a tap that starts and ends within one frame still clicks.
    if (input.pointerReleased && !input.pointerHeld) Release();
    // A press that ended while this button was hidden is over.
    if (!input.pointerHeld && !input.pointerReleased) pressedOnMe = pointerOver = false;
    ShowState();
}

// The disabled tint wins over the pressed one.
void Button::ShowState() {
    auto* image = GetComponent<Image>();
    if (!image) return;
    image->stateTint = !interactable ? disabledTint : IsPressed() ? pressedTint : Color::White();
}

}  // namespace engine
