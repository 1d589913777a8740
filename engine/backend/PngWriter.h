#pragma once
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Writes a texture (row 0 at the bottom) as an RGBA PNG (rows top down), making missing parent folders.
// False with `error` set when the file cannot be written.
bool WritePng(const Texture& texture, const std::filesystem::path& file, std::string& error);

}  // namespace engine
