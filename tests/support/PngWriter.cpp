#include "support/PngWriter.h"

// Our own private copy: the game's image code may carry stb as well.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace testsupport {

std::filesystem::path TestOutputPath(const std::string& fileName) {
    const std::filesystem::path folder = std::filesystem::current_path() / "test-output";
    std::filesystem::create_directories(folder);
    return folder / fileName;
}

bool WritePng(const engine::Texture& texture, const std::filesystem::path& file) {
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(file.string().c_str(), texture.Width(), texture.Height(), 4, texture.Data(),
                          texture.Width() * 4) != 0;
}

}  // namespace testsupport
