// Pictures are outside input. The decoder's contract, for any bytes: it returns a texture of 1..maxSide a
// side, or nothing with the reason set; it never reads outside the bytes nor allocates more than the
// picture needs. Whatever it decodes passed the header walk, with the same size (so "decodes to another
// size" never happens). The side limit is lowered here to keep each run fast; the code paths are the same.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "FuzzContract.h"
#include "content/loader/ImageFile.h"

namespace {

constexpr int FuzzMaxSide = 512;

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The same bytes with every whole chunk's CRC made right: a mutation nearly always breaks a CRC, and
// without mending them libpng would refuse before it ever reached the image data.
std::vector<unsigned char> WithCrcsMended(std::span<const unsigned char> bytes) {
    std::vector<unsigned char> mended(bytes.begin(), bytes.end());
    for (std::size_t at = 8; at + 12 <= mended.size();) {
        const std::uint32_t length = BigEndian32(mended.data() + at);
        if (length > mended.size() - at - 12) break;
        const std::size_t crcAt = at + 8 + length;
        const auto crc = static_cast<std::uint32_t>(crc32(0, mended.data() + at + 4, length + 4));
        for (int i = 0; i < 4; ++i)
            mended[crcAt + static_cast<std::size_t>(i)] = static_cast<unsigned char>(crc >> (24 - 8 * i));
        at = crcAt + 4;
    }
    return mended;
}

void CheckContract(std::span<const unsigned char> bytes) {
    std::string headerError, decodeError;
    const std::optional<PngHeader> header = ParsePngHeader(bytes, &headerError, FuzzMaxSide);
    FUZZ_PROMISE(header.has_value() == headerError.empty());
    if (header)
        FUZZ_PROMISE(header->width >= 1 && header->width <= FuzzMaxSide && header->height >= 1 &&
                     header->height <= FuzzMaxSide);

    const engine::TexturePtr texture = DecodePng(bytes, "fuzz", &decodeError, FuzzMaxSide);
    if (!texture) {
        FUZZ_PROMISE(!decodeError.empty());
        return;
    }
    FUZZ_PROMISE(texture->Width() >= 1 && texture->Width() <= FuzzMaxSide);
    FUZZ_PROMISE(texture->Height() >= 1 && texture->Height() <= FuzzMaxSide);
    FUZZ_PROMISE(texture->SizeBytes() == static_cast<std::size_t>(texture->Width()) * texture->Height() * 4);
    FUZZ_PROMISE(header && header->width == texture->Width() && header->height == texture->Height());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> bytes(data, size);
    CheckContract(bytes);
    CheckContract(WithCrcsMended(bytes));
    return 0;
}
