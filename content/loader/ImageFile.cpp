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

// The empty result of either loader, once `error` is set.
struct Failed {
    operator std::optional<PngHeader>() const { return std::nullopt; }
    operator engine::TexturePtr() const { return nullptr; }
};

Failed Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return {};
}

// The whole file, at most MaxImageFileBytes.
bool ReadAll(const std::filesystem::path& file, std::vector<unsigned char>& bytes) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > MaxImageFileBytes) return false;
    std::ifstream in(file, std::ios::binary);
    bytes.resize(static_cast<std::size_t>(size));
    return in && in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Walks the chunk headers from the first chunk to IEND without reading their data.
bool ChunksRunToEnd(std::ifstream& in, std::uintmax_t size) {
    std::uintmax_t at = pngSignature.size();
    for (;;) {
        unsigned char head[8];  // length, type
        if (at + 12 > size || !in.seekg(static_cast<std::streamoff>(at)) ||
            !in.read(reinterpret_cast<char*>(head), sizeof head))
            return false;
        const std::uintmax_t next = at + 12 + BigEndian32(head);  // plus the CRC
        if (next > size) return false;
        if (std::memcmp(head + 4, "IEND", 4) == 0) return true;
        at = next;
    }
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

std::optional<PngHeader> ReadPngHeader(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return Fail(error, "is missing or unreadable (" + ec.message() + ")");
    if (size > MaxImageFileBytes)
        return Fail(error, std::to_string(size) + " bytes is more than " + std::to_string(MaxImageFileBytes));

    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail(error, "cannot be read");
    // Signature, then the IHDR chunk: length, type, width, height.
    std::array<unsigned char, 24> head{};
    if (size < head.size()) return Fail(error, "is not a PNG image");
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size())))
        return Fail(error, "cannot be read");
    if (!std::equal(pngSignature.begin(), pngSignature.end(), head.begin()) ||
        std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return Fail(error, "is not a PNG image");
    const std::uint32_t width = BigEndian32(head.data() + 16);
    const std::uint32_t height = BigEndian32(head.data() + 20);
    if (width == 0 || height == 0 || width > MaxImageSide || height > MaxImageSide)
        return Fail(error, std::to_string(width) + "x" + std::to_string(height) + " pixels is outside 1.." +
                               std::to_string(MaxImageSide) + " a side");
    if (!ChunksRunToEnd(in, size)) return Fail(error, "cannot be decoded (it is cut short)");
    return PngHeader{static_cast<int>(width), static_cast<int>(height)};
}

engine::TexturePtr LoadPng(const std::filesystem::path& file, std::string* error) {
    const std::optional<PngHeader> header = ReadPngHeader(file, error);
    if (!header) return nullptr;
    std::vector<unsigned char> bytes;
    if (!ReadAll(file, bytes)) return Fail(error, "cannot be read");

    int w = 0, h = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4),
        stbi_image_free);
    if (!pixels) return Fail(error, std::string("cannot be decoded (") + stbi_failure_reason() + ")");
    if (w != header->width || h != header->height) return Fail(error, "decodes to another size");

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
