#pragma once
#include <string>

#include "content/base/LevelPicture.h"
#include "content/loader/LevelFile.h"

inline constexpr float PicturePixelsPerUnit = 100.0f;

// Decodes a level's three pictures into whole-texture sprites with a centred pivot. Throws ContentError
// naming `levelFile` and the picture's field.
[[nodiscard]] Quillory::Base::LevelPicture LoadLevelPictures(const LevelSource& level,
                                                             const std::string& levelFile);
