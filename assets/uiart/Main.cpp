// Draws the user interface's sprites as PNGs for the 1080 × 1920 reference resolution, with a table of their
// nine-slice borders: assets/ui/*.png and assets/ui/sprites.json.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "../generator/PngFile.h"
#include "Sprites.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <assets dir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "ui";
    // Missing parent folders are made too, and a folder that already exists is fine, so the tool
    // can be run again over its own output.
    std::filesystem::create_directories(dir);
    int count = 0;
    const uiart::SpriteArt* sprites = uiart::AllSprites(count);
    std::ofstream table(dir / "sprites.json");
    table << "{\n";
    for (int i = 0; i < count; ++i) {
        const uiart::SpriteArt& art = sprites[i];
        // A new image surface starts fully transparent, and each sprite gets its own context, so
        // line widths, caps or sources set by one painter never reach the next.
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art.width, art.height);
        cairo_t* cr = cairo_create(surface);
        art.draw(cr, art.width, art.height);
        cairo_destroy(cr);
        levelart::SaveRgbaPng(surface, (dir / (art.name + ".png")).string());
        cairo_surface_destroy(surface);
        // Names are written unescaped, so a sprite's name must hold no quote or backslash. JSON
        // allows no trailing comma, hence the check for the last row.
        table << "  \"" << art.name << "\": {\"border\": [" << art.border[0] << ", " << art.border[1] << ", "
              << art.border[2] << ", " << art.border[3] << "]}" << (i + 1 < count ? "," : "") << "\n";
        std::printf("%-14s %4d x %-4d\n", art.name.c_str(), art.width, art.height);
    }
    table << "}\n";
    return table ? 0 : 1;
}
