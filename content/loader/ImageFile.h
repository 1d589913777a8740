#pragma once
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"

// PNG files to and from textures. Texture row 0 is the bottom row, PNG rows run from the top: rows are
// flipped both ways.

inline constexpr int MaxImageSide = 4096;
inline constexpr std::uintmax_t MaxImageFileBytes = 32u << 20;

// The picture as an RGBA texture named after the file, or null with `error` set: missing file, not a PNG,
// larger than MaxImageSide a side or MaxImageFileBytes, or undecodable. The header is checked before
// decoding.
[[nodiscard]] engine::TexturePtr LoadPng(const std::filesystem::path& file, std::string* error = nullptr);

// Writes the texture as an RGBA PNG; false when the file cannot be written.
bool SavePng(const engine::Texture& texture, const std::filesystem::path& file);
