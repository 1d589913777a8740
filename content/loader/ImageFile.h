#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Texture.h"

// PNG files to and from textures. Texture row 0 is the bottom row, PNG rows run from the top: rows are
// flipped both ways.

inline constexpr int MaxImageSide = 4096;
inline constexpr std::uintmax_t MaxImageFileBytes = 32u << 20;

struct PngHeader {
    int width = 0, height = 0;
};

// The checks that need no decoding, reading only the chunk headers: the file is there and within
// MaxImageFileBytes, it is a PNG of 1..MaxImageSide a side, and its chunks run whole up to IEND (a file cut
// short is caught here). Empty with `error` set when one fails.
[[nodiscard]] std::optional<PngHeader> ReadPngHeader(const std::filesystem::path& file,
                                                     std::string* error = nullptr);

// The same checks on bytes held in memory, with another side limit if asked.
[[nodiscard]] std::optional<PngHeader> ParsePngHeader(std::span<const unsigned char> bytes,
                                                      std::string* error = nullptr,
                                                      int maxSide = MaxImageSide);

// The picture as an RGBA texture named after the file, or null with `error` set: ReadPngHeader's checks
// first, then undecodable data or a size other than the header's.
[[nodiscard]] engine::TexturePtr LoadPng(const std::filesystem::path& file, std::string* error = nullptr);

// PNG bytes held in memory, decoded with libpng after ParsePngHeader's checks: any colour type and depth
// becomes 8-bit RGBA. Refuses pictures over `maxSide` a side, chunks longer than the bytes, bad CRCs in any
// chunk and data that ends early, with the reason in `error`; never reads outside `bytes`.
[[nodiscard]] engine::TexturePtr DecodePng(std::span<const unsigned char> bytes, const std::string& name,
                                           std::string* error = nullptr, int maxSide = MaxImageSide);

// Writes the texture as an RGBA PNG; false when the file cannot be written.
bool SavePng(const engine::Texture& texture, const std::filesystem::path& file);
