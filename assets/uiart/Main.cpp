// Draws the user interface's sprites as PNGs for the 1080 × 1920 reference resolution, with a table of their
// nine-slice borders: assets/ui/*.png and assets/ui/sprites.json; and the game's icon in the sizes desktops
// and browsers ask for: assets/icons/quillory-<size>.png and quillory-maskable-512.png.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "../generator/PngFile.h"
#include "AppIcon.h"
#include "Sprites.h"

namespace {

// The context goes before the save and the surface after it: cairo_destroy drops only the
// context's own reference, so the pixels live on until SaveRgbaPng has read them.
void WriteIcon(const std::filesystem::path& path, int size, bool maskable) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    uiart::DrawAppIcon(cr, size, maskable);
    cairo_destroy(cr);
    levelart::SaveRgbaPng(surface, path.string());
    cairo_surface_destroy(surface);
}

void WriteIcons(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    for (int size : {16, 24, 32, 48, 64, 128, 180, 192, 256, 512})
        WriteIcon(dir / ("quillory-" + std::to_string(size) + ".png"), size, false);
    // The maskable icon has a name of its own, so it lands beside the plain quillory-512.png from
    // the loop instead of replacing it.
    WriteIcon(dir / "quillory-maskable-512.png", 512, true);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <assets dir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "ui";
    std::filesystem::create_directories(dir);
    int count = 0;
    const uiart::SpriteArt* sprites = uiart::AllSprites(count);
    std::ofstream table(dir / "sprites.json");
    table << "{\n";
    for (int i = 0; i < count; ++i) {
        const uiart::SpriteArt& art = sprites[i];
        // A fresh context for each sprite keeps a clip, line cap, line join or operator that one
        // draw function leaves set from reaching the next.
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art.width, art.height);
        cairo_t* cr = cairo_create(surface);
        art.draw(cr, art.width, art.height);
        cairo_destroy(cr);
        levelart::SaveRgbaPng(surface, (dir / (art.name + ".png")).string());
        cairo_surface_destroy(surface);
        // The name goes in unescaped, so it must hold no quote or backslash. JSON allows no
        // trailing comma, hence none after the last row.
        table << "  \"" << art.name << "\": {\"border\": [" << art.border[0] << ", " << art.border[1] << ", "
              << art.border[2] << ", " << art.border[3] << "]}" << (i + 1 < count ? "," : "") << "\n";
        std::printf("%-14s %4d x %-4d\n", art.name.c_str(), art.width, art.height);
    }
    table << "}\n";
    WriteIcons(std::filesystem::path(argv[1]) / "icons");
    // A table that could not be opened shows up here: writes to a failed stream do nothing and its
    // state stays bad, which gives exit code 1.
    return table ? 0 : 1;
}
