#pragma once
#include <cairo.h>

#include <string>

namespace uiart {

// One sprite of the user interface: its file name, size in pixels (drawn for the 1080 × 1920 reference,
// one pixel per canvas unit), its nine-slice border (left, bottom, right, top; 0 for none) and how it is
// drawn.
struct SpriteArt {
    std::string name;
    int width, height;
    int border[4];
    void (*draw)(cairo_t* cr, int width, int height);
};

// Every sprite, in the order the generator writes them.
[[nodiscard]] const SpriteArt* AllSprites(int& count);

}  // namespace uiart
