// The game's PNG writer: a picture is on disk whole, or not at all.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>

#include "engine/render/PngWriter.h"
#include "support/engine/PrefsTestFolder.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace {

namespace fs = std::filesystem;

// A picture that compresses badly, so that it needs many writes.
engine::Texture Noise(int width, int height) {
    engine::Texture texture(width, height);
    std::uint32_t seed = 1;
    const engine::TexelRows rows = texture.WriteAll();
    for (int y = 0; y < height; ++y)
        for (std::uint8_t& byte : rows.Row(y)) {
            seed = seed * 1664525u + 1013904223u;
            byte = static_cast<std::uint8_t>(seed >> 24);
        }
    return texture;
}

TEST(PngWriter, WritesTheTextureTopRowFirst) {
    quillory_test::PrefsTestFolder folder;
    engine::Texture texture(3, 2, {10, 20, 30, 255});
    texture.WriteAll().Row(0)[0] = 200;  // the bottom-left texel, row 0
    std::string error;
    ASSERT_TRUE(engine::WritePng(texture, folder / "a.png", error)) << error;
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load((folder / "a.png").c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(pixels[3 * 4], 200);  // the PNG's second row, first pixel
    EXPECT_EQ(pixels[0], 10);
    stbi_image_free(pixels);
}

// A device that takes nothing: the writer says so instead of reporting a capture.
TEST(PngWriter, AFullDeviceIsAFailure) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    std::string error;
    EXPECT_FALSE(engine::WritePng(Noise(64, 64), "/dev/full", error));
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
    EXPECT_TRUE(fs::exists("/dev/full"));
}

// Runs `write` with files limited to a size, so that a write past it fails with EFBIG (a disk that fills).
template <typename Write>
bool WithFileSizeLimit(rlim_t bytes, const Write& write) {
    rlimit old{};
    if (getrlimit(RLIMIT_FSIZE, &old) != 0) return false;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
    rlimit small = old;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = write();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);
    return written;
}

// A disk that fills halfway through the file: no broken picture is left behind, under the name or beside it,
// and a picture that was there before is still there, whole.
TEST(PngWriter, AWriteThatFailsHalfwayLeavesNoHalfFile) {
    quillory_test::PrefsTestFolder folder;
    const engine::Texture before(4, 4, {1, 2, 3, 255});
    std::string error;
    ASSERT_TRUE(engine::WritePng(before, folder / "kept.png", error)) << error;
    const auto keptSize = fs::file_size(folder / "kept.png");
    for (const char* name : {"big.png", "kept.png"}) {
        SCOPED_TRACE(name);
        error.clear();
        const bool written =
            WithFileSizeLimit(20000, [&] { return engine::WritePng(Noise(256, 256), folder / name, error); });
        EXPECT_FALSE(written);
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
    EXPECT_FALSE(fs::exists(folder / "big.png"));
    ASSERT_TRUE(fs::exists(folder / "kept.png"));
    EXPECT_EQ(fs::file_size(folder / "kept.png"), keptSize);
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load((folder / "kept.png").c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(pixels[2], 3);
    stbi_image_free(pixels);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path())) ++entries;
    EXPECT_EQ(entries, 1) << "a temporary file was left behind";
}

}  // namespace
