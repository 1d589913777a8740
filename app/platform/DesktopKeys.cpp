/*
 * Turns the frame's key edges into window requests and tracks why the game is paused.
 * TakeDesktopKeys reads the edges before removing them, and its result goes to
 * PauseState::TakeKeys.
 */
#include "app/platform/DesktopKeys.h"

#include "engine/ui/BackKey.h"

namespace quillory {

DesktopKeys ReadDesktopKeys(const engine::Input& input) {
    DesktopKeys keys;
    keys.back = input.KeyPressed(engine::Key::Escape);
    keys.toggleFullscreen = input.KeyPressed(engine::Key::F11) || input.AltKeyPressed(engine::Key::Return);
    keys.quit = input.CtrlKeyPressed(engine::Key::Q);
    return keys;
}

DesktopKeys TakeDesktopKeys(engine::Input& input) {
    const DesktopKeys keys = ReadDesktopKeys(input);
    input.keysPressed.erase(engine::Key::Escape);
    input.keysPressed.erase(engine::Key::F11);
    // Return and Q are removed only as part of their shortcut; pressed plainly they stay for the
    // game.
    if (keys.toggleFullscreen) {
        input.keysPressed.erase(engine::Key::Return);
        input.altKeysPressed.erase(engine::Key::Return);
    }
    if (keys.quit) {
        input.keysPressed.erase(engine::Key::Q);
        input.ctrlKeysPressed.erase(engine::Key::Q);
    }
    return keys;
}

bool PauseState::TakePress(const engine::Input& input) {
    // A press does not resume while the window is away.
    if (!byPlayer || byWindow || !input.pointerPressed) return false;
    byPlayer = false;
    return true;
}

void PauseState::TakeKeys(const DesktopKeys& keys) {
    // The order matters: during the player's pause the menus are not asked, so Esc resumes and
    // leaves an open menu open.
    if (keys.back && (byPlayer || !engine::BackKey::Get().Press())) Back();
}

}  // namespace quillory
