// The game's icon files as desktops, the window and the web page take them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "content/loader/ImageFile.h"

namespace {

namespace fs = std::filesystem;

const fs::path Icons = fs::path(QUILLORY_SOURCE_DIR) / "assets" / "icons";

// The icon's outline and the pen's ink: dark or red, unlike the sky-blue tile behind them.
bool MotifColour(engine::Color32 c) {
    return c.a > 128 && !(c.b > c.r + 40);
}

TEST(AppIcon, EverySizeIsASquareTileWithTheMotifOnIt) {
    for (int size : {16, 24, 32, 48, 64, 128, 180, 192, 256, 512}) {
        const fs::path file = Icons / ("quillory-" + std::to_string(size) + ".png");
        std::string error;
        const engine::TexturePtr icon = LoadPng(file, &error);
        ASSERT_NE(icon, nullptr) << file << ": " << error;
        EXPECT_EQ(icon->Width(), size) << file;
        EXPECT_EQ(icon->Height(), size) << file;
        // A rounded tile: its corners clear, its middle covered, the motif drawn in.
        EXPECT_LT(icon->GetPixel(0, 0).a, 40) << file;
        EXPECT_LT(icon->GetPixel(size - 1, size - 1).a, 40) << file;
        EXPECT_EQ(icon->GetPixel(size / 2, size / 2).a, 255) << file;
        int motif = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) motif += MotifColour(icon->GetPixel(x, y));
        EXPECT_GT(motif, size * size / 20) << file << ": the pen and the stroke";
    }
}

// A launcher crops a maskable icon to any shape inside the central circle of 80 %: the background fills
// the whole square and the motif stays inside that circle.
TEST(AppIcon, TheMaskableIconKeepsItsMotifInTheSafeCircle) {
    std::string error;
    const engine::TexturePtr icon = LoadPng(Icons / "quillory-maskable-512.png", &error);
    ASSERT_NE(icon, nullptr) << error;
    ASSERT_EQ(icon->Width(), 512);
    ASSERT_EQ(icon->Height(), 512);
    int motifInside = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const engine::Color32 c = icon->GetPixel(x, y);
            ASSERT_EQ(c.a, 255) << x << ", " << y << ": full bleed";
            const bool inside = std::hypot(x + 0.5 - 256.0, y + 0.5 - 256.0) < 0.4 * 512;
            if (!inside)
                ASSERT_FALSE(MotifColour(c)) << x << ", " << y << ": motif outside the safe circle";
            else
                motifInside += MotifColour(c);
        }
    EXPECT_GT(motifInside, 512 * 512 / 20);
}

}  // namespace
