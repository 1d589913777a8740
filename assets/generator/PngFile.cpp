#include "PngFile.h"

#include <cstdint>
#include <stdexcept>

#include "engine/render/PngWriter.h"

namespace levelart {

void SaveRgbaPng(cairo_surface_t* surface, const std::string& path) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // RGB24 leaves its top byte undefined: such a surface is opaque.
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    engine::Texture picture(width, height);
    const engine::TexelRows rows = picture.WriteAll();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + size_t(y) * stride);
        // Cairo's rows run top down, the texture's bottom up.
        std::uint8_t* texels = rows.Row(height - 1 - y).data();
        for (int x = 0; x < width; ++x) {
            // Cairo keeps native-endian premultiplied ARGB.
            const std::uint32_t px = row[x];
            const unsigned a = opaque ? 255u : px >> 24;
            auto channel = [&](int shift) -> std::uint8_t {
                const unsigned c = (px >> shift) & 0xff;
                return a == 0 ? 0 : std::uint8_t((c * 255 + a / 2) / a);
            };
            std::uint8_t* out = texels + size_t(x) * 4;
            out[0] = channel(16);
            out[1] = channel(8);
            out[2] = channel(0);
            out[3] = std::uint8_t(a);
        }
    }
    // The art is committed: the smallest files zlib makes.
    if (std::string error; !engine::WritePng(picture, path, error, 9)) throw std::runtime_error(error);
}

}  // namespace levelart
