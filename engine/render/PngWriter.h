#pragma once
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// The one PNG writer of the game and its tools. Writes a texture (row 0 at the bottom) as an RGBA PNG (rows
// top down), only into a folder that is there. The picture is written under a temporary name beside `file`
// and renamed onto it once whole, so `file` is either the new picture or what it was before, never half
// of one. Every write, the close and the rename are checked: false with `error` set otherwise. A name that
// is not a regular file (a device such as /dev/full) is written to directly. `compression` is zlib's level
// (0-9, -1 its default); the committed art is written at 9.
bool WritePng(const Texture& texture, const std::filesystem::path& file, std::string& error,
              int compression = -1);

}  // namespace engine
