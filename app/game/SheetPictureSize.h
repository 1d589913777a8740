#pragma once
#include "content/LevelPictureCollection.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "scene/Paper.h"

namespace quillory {

// On the sheet's anchor: tells the level pictures how many pixels the sheet covers on the screen, now and
// whenever the screen changes size (a window resized, made fullscreen), so the levels decoded after that are
// kept at the size they are seen at.
class SheetPictureSize final : public engine::ComponentOf<SheetPictureSize> {
public:
    LevelPictureCollection* pictures = nullptr;
    engine::Handle<Quillory::Mono::Paper> sheet;  // the template a level lays at the anchor

    // Measures again if the screen differs from the one last measured on.
    void Follow();

protected:
    void OnUpdate(float /*dt*/) override { Follow(); }

private:
    int width = 0, height = 0;  // the screen last measured on
};

}  // namespace quillory
