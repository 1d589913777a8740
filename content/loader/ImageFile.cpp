#include "content/loader/ImageFile.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/render/PngWriter.h"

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

// Reads n bytes at an offset; false when they are not all there.
using ReadAt = std::function<bool(std::uintmax_t at, unsigned char* out, std::size_t n)>;

// Walks the chunk headers from the first chunk to IEND without reading their data.
bool ChunksRunToEnd(const ReadAt& readAt, std::uintmax_t size) {
    std::uintmax_t at = pngSignature.size();
    for (;;) {
        unsigned char head[8];  // length, type
        if (at + 12 > size || !readAt(at, head, sizeof head)) return false;
        const std::uintmax_t next = at + 12 + BigEndian32(head);  // plus the CRC
        if (next > size) return false;
        if (std::memcmp(head + 4, "IEND", 4) == 0) return true;
        at = next;
    }
}

// The header checks over `size` bytes, whether they are in a file or in memory.
std::optional<PngHeader> CheckLayout(std::uintmax_t size, const ReadAt& readAt, std::string* error,
                                     int maxSide) {
    // Signature, then the IHDR chunk: length, type, width, height.
    std::array<unsigned char, 24> head{};
    if (size < head.size()) return Fail(error, "is not a PNG image");
    if (!readAt(0, head.data(), head.size())) return Fail(error, "cannot be read");
    if (!std::equal(pngSignature.begin(), pngSignature.end(), head.begin()) ||
        std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return Fail(error, "is not a PNG image");
    const std::uint32_t width = BigEndian32(head.data() + 16);
    const std::uint32_t height = BigEndian32(head.data() + 20);
    const auto side = static_cast<std::uint32_t>(maxSide);
    if (width == 0 || height == 0 || width > side || height > side)
        return Fail(error, std::to_string(width) + "x" + std::to_string(height) + " pixels is outside 1.." +
                               std::to_string(maxSide) + " a side");
    if (!ChunksRunToEnd(readAt, size)) return Fail(error, "cannot be decoded (it is cut short)");
    return PngHeader{static_cast<int>(width), static_cast<int>(height)};
}

// libpng reports errors by longjmp. The functions that set the jump point hold only plain locals, and
// everything with a destructor lives in their callers, so the jump skips no destructor.
struct PngDecode {
    const unsigned char* data = nullptr;
    std::size_t size = 0, at = 0;
    std::string error;
};

void OnPngError(png_structp png, png_const_charp message) {
    static_cast<PngDecode*>(png_get_error_ptr(png))->error = message ? message : "unknown error";
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}  // warnings leave a usable picture

void ReadPngBytes(png_structp png, png_bytep out, png_size_t length) {
    auto& decode = *static_cast<PngDecode*>(png_get_io_ptr(png));
    if (length > decode.size - decode.at) png_error(png, "the file ends early");
    std::memcpy(out, decode.data + decode.at, length);
    decode.at += length;
}

struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngReader() = default;
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

// Reads the header and asks for 8-bit RGBA rows whatever the file holds.
bool ReadPngInfo(png_structp png, png_infop info, int maxSide, png_uint_32& width, png_uint_32& height) {
    if (setjmp(png_jmpbuf(png))) return false;
    // A bad CRC is damage, in any chunk; sizes and side chunks are capped before anything is allocated.
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_set_user_limits(png, static_cast<png_uint_32>(maxSide), static_cast<png_uint_32>(maxSide));
    png_set_chunk_cache_max(png, 256);
    png_set_chunk_malloc_max(png, 8u << 20);
    png_read_info(png, info);
    int depth = 0, type = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &type, nullptr, nullptr, nullptr);
    png_set_expand(png);  // palette, low-depth grey and tRNS
    png_set_scale_16(png);
    if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    (void)png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4)
        png_error(png, "unsupported pixel format");
    return true;
}

// Reads every row, then the chunks to IEND, which checks the last CRCs.
bool ReadPngRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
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
    return CheckLayout(
        size,
        [&in](std::uintmax_t at, unsigned char* out, std::size_t n) {
            return static_cast<bool>(in.seekg(static_cast<std::streamoff>(at)) &&
                                     in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n)));
        },
        error, MaxImageSide);
}

std::optional<PngHeader> ParsePngHeader(std::span<const unsigned char> bytes, std::string* error,
                                        int maxSide) {
    return CheckLayout(
        bytes.size(),
        [bytes](std::uintmax_t at, unsigned char* out, std::size_t n) {
            if (at > bytes.size() || n > bytes.size() - at) return false;
            std::memcpy(out, bytes.data() + at, n);
            return true;
        },
        error, maxSide);
}

engine::TexturePtr DecodePng(std::span<const unsigned char> bytes, const std::string& name,
                             std::string* error, int maxSide) {
    // The layout first: libpng would allocate whatever length a chunk claims before finding the data short.
    if (!ParsePngHeader(bytes, error, maxSide)) return nullptr;
    PngDecode decode{bytes.data(), bytes.size(), 0, {}};
    PngReader reader;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decode, OnPngError, OnPngWarning);
    if (reader.png) reader.info = png_create_info_struct(reader.png);
    if (!reader.info) return Fail(error, "cannot be decoded (out of memory)");
    png_structp png = reader.png;
    png_infop info = reader.info;
    png_set_read_fn(png, &decode, ReadPngBytes);

    png_uint_32 w = 0, h = 0;
    if (!ReadPngInfo(png, info, maxSide, w, h))
        return Fail(error, "cannot be decoded (" + decode.error + ")");
    auto texture = std::make_shared<engine::Texture>(static_cast<int>(w), static_cast<int>(h));
    // PNG rows run from the top, texture rows from the bottom: each row lands flipped in place.
    const engine::TexelRows texels = texture->WriteAll();
    std::vector<png_bytep> rows(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = texels.Row(static_cast<int>(h - 1 - y)).data();
    if (!ReadPngRows(png, rows.data())) return Fail(error, "cannot be decoded (" + decode.error + ")");
    texture->name = name;
    return texture;
}

engine::TexturePtr LoadPng(const std::filesystem::path& file, std::string* error) {
    const std::optional<PngHeader> header = ReadPngHeader(file, error);
    if (!header) return nullptr;
    std::vector<unsigned char> bytes;
    if (!ReadAll(file, bytes)) return Fail(error, "cannot be read");
    engine::TexturePtr texture = DecodePng(bytes, file.stem().string(), error);
    if (texture && (texture->Width() != header->width || texture->Height() != header->height))
        return Fail(error, "decodes to another size");
    return texture;
}

bool SavePng(const engine::Texture& texture, const std::filesystem::path& file) {
    std::string error;
    return engine::WritePng(texture, file, error);
}
