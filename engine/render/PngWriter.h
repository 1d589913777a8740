#pragma once
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// The game's one PNG writer. Writes a texture (row 0 at the bottom) as an RGBA PNG (rows top down), only into
// a folder that is there. Every write and the close are checked: false with `error` set when the file is not
// whole on disk, and then no file is left at `file` (a device such as /dev/full is only written to).
bool WritePng(const Texture& texture, const std::filesystem::path& file, std::string& error);

}  // namespace engine
