#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt RainbowLevel() {
    LevelArt level{"rainbow", "Rainbow", 0.11, {}};
    const Vec2 centre{0.0, -0.8};
    const double outer = 2.62;
    const double band = 0.25;
    const char* colours[] = {"Red", "Orange", "Yellow", "Green", "Blue", "DarkBlue", "Purple"};
    for (int i = 0; i < 7; ++i) {
        const double r = outer - band * i;
        Layer arc{colours[i], {ArcBand(centre, r - band, r, 0, 180)}};
        level.layers.push_back(arc);
    }
    level.layers[0].gloss.push_back({[centre, outer](cairo_t* cr) {
                                         cairo_new_sub_path(cr);
                                         cairo_arc(cr, centre.x, centre.y, outer - 0.13, 1.95, 2.45);
                                     },
                                     0.6, 8});

    Layer clouds{"SkyBlue", {Cloud({-1.75, -1.15}, 2.0, 1.25), Cloud({1.8, -1.2}, 1.9, 1.15)}};
    clouds.gloss.push_back({Curve({{-2.3, -0.92}, {-2.17, -0.68}, {-1.95, -0.58}}), 0.65, 12});
    clouds.gloss.push_back({Curve({{1.3, -0.98}, {1.44, -0.74}, {1.66, -0.66}}), 0.65, 12});
    level.layers.push_back(clouds);
    return level;
}

}  // namespace levelart
