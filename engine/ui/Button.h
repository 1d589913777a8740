#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

// The listeners of a button's click, called in the order they were added. Listeners may add or remove
// listeners (their own included) while a click runs: additions hear the next click, removals take effect
// at once.
class ButtonClickedEvent {
public:
    using ListenerId = std::uint32_t;

    ListenerId AddListener(std::function<void()> listener);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners();
    void Invoke();
    [[nodiscard]] std::size_t ListenerCount() const;

private:
    struct Listener {
        ListenerId id = 0;
        std::function<void()> call;  // empty once removed
    };
    std::vector<Listener> listeners;
    ListenerId nextId = 1;
    int invoking = 0;
};

// A pressable user-interface element on an object with a RectTransform (and usually an Image). A click is
// a press that began on the button (the topmost UI element there, see the canvas's hit test) released
// over it; an interactable flag turns it off. While held it tints its Image darker, and a button that is
// not interactable looks faded.
class Button final : public ComponentOf<Button> {
public:
    ButtonClickedEvent onClick;
    bool interactable = true;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint{0.75f, 0.75f, 0.75f, 0.6f};

    // Held down on it now (pressed on it and the pointer still over it).
    [[nodiscard]] bool IsPressed() const { return pressedOnMe && pointerOver; }

protected:
    // Every frame: reads this frame's pointer edges (the UI's hit areas are those of the last layout).
    void OnUpdate(float dt) override;

private:
    void Press();
    void Release();
    void ShowState();

    bool pressedOnMe = false;
    bool pointerOver = false;
};

}  // namespace engine
