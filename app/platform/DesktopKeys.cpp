/*
 * Turns one frame's key input into requests for the window; nothing is remembered between calls,
 * so each field reflects that input alone.
 */
#include "app/platform/DesktopKeys.h"

namespace quillory {

DesktopKeys ReadDesktopKeys(const engine::Input& input) {
    DesktopKeys keys;
    keys.back = input.KeyPressed(engine::Key::Escape);
    keys.toggleFullscreen =
        input.KeyPressed(engine::Key::F11) || (input.altHeld && input.KeyPressed(engine::Key::Return));
    keys.quit = input.ctrlHeld && input.KeyPressed(engine::Key::Q);
    return keys;
}

}  // namespace quillory
