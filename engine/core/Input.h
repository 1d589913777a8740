#pragma once
#include <glm/glm.hpp>
#include <unordered_set>

namespace engine {

// Keys the game knows by name; a backend maps its own codes onto these.
enum class Key { Space, Return, Escape, P, O, Q, S, F11, F12, Left, Right, Up, Down, Other };

// The single pointer (mouse, or one finger) and this frame's keys. Positions in pixels, origin bottom left.
// The platform writes it before a frame; the frame reads it; EndFrame clears the per-frame edges.
struct Input {
    glm::vec2 pointerPosition{0.0f};
    // Where the pointer went down this frame: a quick finger may move on before the frame reads it.
    glm::vec2 pressPosition{0.0f};
    bool pointerHeld = false;
    bool pointerPressed = false;   // went down this frame
    bool pointerReleased = false;  // went up this frame
    float wheel = 0;               // this frame's mouse-wheel notches: positive away from the user (up)
    std::unordered_set<Key> keysPressed;
    // The keys that went down while a modifier was held. Kept with the press, so a chord released within
    // the frame still counts as a chord.
    std::unordered_set<Key> ctrlKeysPressed, altKeysPressed;
    bool ctrlHeld = false;  // a Ctrl key is down (either side)
    bool altHeld = false;

    void PointerDown(glm::vec2 at) {
        pointerPosition = at;
        if (!pointerHeld) pointerPressed = true, pressPosition = at;
        pointerHeld = true;
    }
    void PointerMove(glm::vec2 at) { pointerPosition = at; }
    void PointerUp(glm::vec2 at) {
        pointerPosition = at;
        if (pointerHeld) pointerReleased = true;
        pointerHeld = false;
    }
    void Wheel(float notches) { wheel += notches; }
    void KeyDown(Key key) {
        keysPressed.insert(key);
        if (ctrlHeld) ctrlKeysPressed.insert(key);
        if (altHeld) altKeysPressed.insert(key);
    }
    // A key goes down with these modifiers held; a key comes up leaving these held.
    void KeyDown(Key key, bool ctrl, bool alt) {
        ctrlHeld = ctrl;
        altHeld = alt;
        KeyDown(key);
    }
    void KeyUp(bool ctrl, bool alt) {
        ctrlHeld = ctrl;
        altHeld = alt;
    }
    [[nodiscard]] bool KeyPressed(Key key) const { return keysPressed.count(key) != 0; }
    [[nodiscard]] bool CtrlKeyPressed(Key key) const { return ctrlKeysPressed.count(key) != 0; }
    [[nodiscard]] bool AltKeyPressed(Key key) const { return altKeysPressed.count(key) != 0; }
    void EndFrame() {
        pointerPressed = pointerReleased = false;
        wheel = 0;
        keysPressed.clear();
        ctrlKeysPressed.clear();
        altKeysPressed.clear();
    }
};

// The drawable size in pixels, and how far in from each edge a notch, rounded corners or the system's bars
// may cover it (the safe area's insets): the user interface keeps out of them, the scene draws under them.
struct Screen {
    int width = 540;
    int height = 960;
    int safeLeft = 0, safeRight = 0, safeTop = 0, safeBottom = 0;
    // The safe area's lower left corner and size, in pixels from the bottom left. Insets are taken at most
    // a quarter of the screen each, so the area never vanishes whatever a page reports.
    [[nodiscard]] glm::vec2 SafeOrigin() const {
        return {static_cast<float>(Clamped(safeLeft, width)),
                static_cast<float>(Clamped(safeBottom, height))};
    }
    [[nodiscard]] glm::vec2 SafeSize() const {
        return glm::max(
            glm::vec2(static_cast<float>(width - Clamped(safeLeft, width) - Clamped(safeRight, width)),
                      static_cast<float>(height - Clamped(safeTop, height) - Clamped(safeBottom, height))),
            glm::vec2(1.0f));
    }

private:
    [[nodiscard]] static int Clamped(int inset, int side) {
        return inset < 0 ? 0 : inset > side / 4 ? side / 4 : inset;
    }
};

}  // namespace engine
