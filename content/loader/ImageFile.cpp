#include "content/loader/ImageFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

// Private copies (static), so other code in the program may carry stb too.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace {

constexpr std::array<unsigned char, 8> pngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

engine::TexturePtr Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return nullptr;
}

void CopyFlipped(const unsigned char* topDown, engine::Texture& texture) {
    const std::size_t rowBytes = static_cast<std::size_t>(texture.Width()) * 4;
    const int h = texture.Height();
    for (int y = 0; y < h; ++y)
        std::memcpy(texture.Data() + static_cast<std::size_t>(y) * rowBytes,
                    topDown + static_cast<std::size_t>(h - 1 - y) * rowBytes, rowBytes);
    texture.MarkAllDirty();
}

void AppendToBuffer(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

engine::TexturePtr LoadPng(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return Fail(error, "is missing or unreadable (" + ec.message() + ")");
    if (size > MaxImageFileBytes)
        return Fail(error, std::to_string(size) + " bytes is more than " + std::to_string(MaxImageFileBytes));

    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return Fail(error, "cannot be read");

    // Signature, then the IHDR chunk: length, type, width, height.
    if (bytes.size() < 24 || !std::equal(pngSignature.begin(), pngSignature.end(), bytes.begin()) ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return Fail(error, "is not a PNG image");
    const std::uint32_t width = BigEndian32(bytes.data() + 16);
    const std::uint32_t height = BigEndian32(bytes.data() + 20);
    if (width == 0 || height == 0 || width > MaxImageSide || height > MaxImageSide)
        return Fail(error, std::to_string(width) + "x" + std::to_string(height) + " pixels is outside 1.." +
                               std::to_string(MaxImageSide) + " a side");

    int w = 0, h = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4),
        stbi_image_free);
    if (!pixels) return Fail(error, std::string("cannot be decoded (") + stbi_failure_reason() + ")");
    if (w != static_cast<int>(width) || h != static_cast<int>(height))
        return Fail(error, "decodes to another size");

    auto texture = std::make_shared<engine::Texture>(w, h);
    CopyFlipped(pixels.get(), *texture);
    texture->name = file.stem().string();
    return texture;
}

bool SavePng(const engine::Texture& texture, const std::filesystem::path& file) {
    const int w = texture.Width(), h = texture.Height();
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    std::vector<unsigned char> topDown(texture.SizeBytes());
    for (int y = 0; y < h; ++y)
        std::memcpy(topDown.data() + static_cast<std::size_t>(h - 1 - y) * rowBytes,
                    texture.Data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    std::vector<unsigned char> encoded;
    if (!stbi_write_png_to_func(AppendToBuffer, &encoded, w, h, 4, topDown.data(),
                                static_cast<int>(rowBytes)))
        return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    return static_cast<bool>(out);
}
