#pragma once
#include "engine/core/Input.h"

namespace quillory {

// What this frame's keys ask of the desktop window, beside the game's own keys.
struct DesktopKeys {
    bool back = false;              // Esc: close the open menu, else pause or resume
    bool toggleFullscreen = false;  // F11, Alt+Enter
    bool quit = false;              // Ctrl+Q
};

[[nodiscard]] DesktopKeys ReadDesktopKeys(const engine::Input& input);
// Reads them and takes them out of the input's edges: a frame that runs no tick of the game keeps its edges
// for the next one, and the window must not act on the same Esc or F11 twice.
[[nodiscard]] DesktopKeys TakeDesktopKeys(engine::Input& input);

// Paused by the player (Esc) or by the window (minimised, unfocused); the game's time stands still in both.
class PauseState {
public:
    // A back key the open menus did not use: pauses, or resumes a pause the player made.
    void Back() { byPlayer = !byPlayer; }
    // This frame's keys: Esc closes the open menu first (engine::BackKey); only with none open does it
    // pause. While the player's pause stands, Esc resumes.
    void TakeKeys(const DesktopKeys& keys);
    // A click or tap on the player's pause card resumes, as Esc does. True when this frame's press did:
    // the press is the card's, and the game does not see it.
    bool TakePress(const engine::Input& input);
    void SetWindowAway(bool away) { byWindow = away; }
    [[nodiscard]] bool Paused() const { return byPlayer || byWindow; }
    [[nodiscard]] bool ByPlayer() const { return byPlayer; }

private:
    bool byPlayer = false;
    bool byWindow = false;
};

}  // namespace quillory
