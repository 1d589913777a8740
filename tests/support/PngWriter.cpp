/*
 * Puts test pictures in one shared folder, made on demand, and passes the writing to the engine,
 * keeping only success or failure of its result.
 */
#include "support/PngWriter.h"

#include "engine/render/PngWriter.h"

namespace quillory_test {

std::filesystem::path TestOutputPath(const std::string& fileName) {
    const std::filesystem::path folder = std::filesystem::current_path() / "test-output";
    std::filesystem::create_directories(folder);
    return folder / fileName;
}

bool WritePng(const engine::Texture& texture, const std::filesystem::path& file) {
    std::string error;
    return engine::WritePng(texture, file, error);
}

}  // namespace quillory_test
