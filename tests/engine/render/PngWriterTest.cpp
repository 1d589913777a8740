// The game's PNG writer: a picture is on disk whole, or not at all.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>

#include "engine/prefs/PrefsTestFolder.h"
#include "engine/render/PngWriter.h"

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
    engine::testing::PrefsTestFolder folder;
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

// A disk that fills halfway through the file (here a file size limit): no broken picture is left behind.
TEST(PngWriter, AWriteThatFailsHalfwayLeavesNoFile) {
    engine::testing::PrefsTestFolder folder;
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
    rlimit small = old;
    small.rlim_cur = 20000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool written = engine::WritePng(Noise(256, 256), folder / "big.png", error);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("big.png"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(folder / "big.png"));
}

}  // namespace
