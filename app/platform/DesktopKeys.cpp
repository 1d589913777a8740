#include "app/platform/DesktopKeys.h"

#include "engine/ui/BackKey.h"

namespace quillory {

DesktopKeys ReadDesktopKeys(const engine::Input& input) {
    DesktopKeys keys;
    keys.back = input.KeyPressed(engine::Key::Escape);
    keys.toggleFullscreen =
        input.KeyPressed(engine::Key::F11) || (input.altHeld && input.KeyPressed(engine::Key::Return));
    keys.quit = input.ctrlHeld && input.KeyPressed(engine::Key::Q);
    return keys;
}

void PauseState::TakeKeys(const DesktopKeys& keys) {
    if (keys.back && (byPlayer || !engine::BackKey::Get().Press())) Back();
}

}  // namespace quillory
