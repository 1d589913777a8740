#include "engine/backend/PngWriter.h"

#include <cstring>
#include <vector>

// Private to this file: the content loader carries its own copy of the writer.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

bool WritePng(const Texture& texture, const std::filesystem::path& file, std::string& error) {
    // Only into a folder that is there: a mistyped path must not leave folders behind.
    std::error_code ec;
    if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec)) {
        error = "cannot write " + file.string() + ": no such folder " + file.parent_path().string();
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(texture.Width()) * 4;
    std::vector<unsigned char> rows(texture.SizeBytes());
    for (int y = 0; y < texture.Height(); ++y)
        std::memcpy(rows.data() + static_cast<std::size_t>(texture.Height() - 1 - y) * rowBytes,
                    texture.Data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    if (!stbi_write_png(file.string().c_str(), texture.Width(), texture.Height(), 4, rows.data(),
                        static_cast<int>(rowBytes))) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine
