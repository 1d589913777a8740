/*
 * Converts a Cairo image surface from premultiplied pixels to plain RGBA bytes in one tightly
 * packed buffer and has stb_image_write save it; a failed write ends in an exception.
 */
#include "PngFile.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace levelart {

void SaveRgbaPng(cairo_surface_t* surface, const std::string& path) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<std::uint8_t> rgba(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // Rows start `stride` bytes apart, which may be more than width * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Cairo keeps native-endian premultiplied ARGB.
            const std::uint32_t px = row[x];
            const unsigned a = px >> 24;
            auto channel = [&](int shift) -> std::uint8_t {
                const unsigned c = (px >> shift) & 0xff;
                // Undoes the premultiplication, rounding to nearest: c = 64 at a = 128 gives
                // (16320 + 64) / 128 = 128. Zero alpha must not reach the division.
                return a == 0 ? 0 : std::uint8_t((c * 255 + a / 2) / a);
            };
            std::uint8_t* out = &rgba[(size_t(y) * width + x) * 4];
            out[0] = channel(16);
            out[1] = channel(8);
            out[2] = channel(0);
            out[3] = std::uint8_t(a);
        }
    }
    stbi_write_png_compression_level = 9;
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace levelart
