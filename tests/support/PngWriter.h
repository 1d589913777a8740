#pragma once
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"

namespace quillory_test {

// Where tests leave pictures for a person to look at: test-output/ under the working folder.
[[nodiscard]] std::filesystem::path TestOutputPath(const std::string& fileName);

// Writes the texture as an RGBA PNG, top row first (the texture keeps row 0 at the bottom). False on failure.
bool WritePng(const engine::Texture& texture, const std::filesystem::path& file);

}  // namespace quillory_test
