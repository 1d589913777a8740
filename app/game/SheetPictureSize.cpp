/*
 * Re-measures the sheet when the screen's size changes and passes the result to the level
 * pictures.
 */
#include "app/game/SheetPictureSize.h"

#include "app/game/SheetOnScreen.h"
#include "engine/core/Context.h"
#include "engine/render/Camera.h"

namespace quillory {

void SheetPictureSize::Follow() {
    const engine::Screen& screen = engine::Context::Current().screen;
    if (screen.width == width && screen.height == height) return;
    const engine::Camera* camera = engine::Camera::Main();
    const Quillory::Mono::Paper* paper = sheet.Get();
    if (!pictures || !camera || !paper) return;
    // Stored only once everything needed is there; until then each update tries again.
    width = screen.width;
    height = screen.height;
    pictures->ShowSheetAt(SheetPixelsOnScreen(*camera, screen, transform(), *paper));
}

}  // namespace quillory
