#pragma once
#include <utility>

#include "engine/render/Sprite.h"

namespace Quillory::Base {

// The three pictures of a level. Copies share the sprites.
struct LevelPicture {
    engine::SpritePtr ColorfulPicture;     // the finished picture
    engine::SpritePtr GreyPicture;         // the outline printed on the sheet
    engine::SpritePtr TransparentPicture;  // the film laid over the sheet

    LevelPicture() = default;
    LevelPicture(engine::SpritePtr colorful, engine::SpritePtr grey, engine::SpritePtr transparent)
        : ColorfulPicture(std::move(colorful)),
          GreyPicture(std::move(grey)),
          TransparentPicture(std::move(transparent)) {}
};

}  // namespace Quillory::Base
