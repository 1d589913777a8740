#include "Levels.h"
#include "Motifs.h"

namespace levelart {

namespace {

// Everything on the sheet but the far half of a disc, tilted by angleDeg: lets a ring pass behind a
// planet. One outline, so no edge of it crosses the ring.
PathFn OutsideFarHalf(Vec2 c, double r, double angleDeg) {
    return [=](cairo_t* cr) {
        const double a = angleDeg * 3.14159265 / 180;
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, -4, -4, 8, 8);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, c.x, c.y, r, a + 3.14159265, a);
        cairo_close_path(cr);
    };
}

// The band between two similar ellipses, tilted.
PathFn EllipseRing(Vec2 c, double rx, double ry, double width, double angleDeg) {
    return [=](cairo_t* cr) {
        Ellipse(c, rx, ry, angleDeg)(cr);
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, angleDeg * 3.14159265 / 180);
        cairo_scale(cr, rx - width, ry - width * ry / rx);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 0, 0, 1, 0, -2 * 3.14159265);
        cairo_close_path(cr);
        cairo_restore(cr);
    };
}

}  // namespace

LevelArt PlanetLevel() {
    LevelArt level{"planet", "Planet", 0.095, {}};

    Layer space{"DarkBlue", {RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}};
    level.layers.push_back(space);

    const Vec2 c{-0.3, 0.2};
    const double r = 1.25;
    const PathFn globe = Circle(c, r);
    Layer planet{"Orange", {globe}};
    level.layers.push_back(planet);
    Layer bands{"Yellow"};
    bands.shapes.push_back({Turned(RoundedRect({-2, 0.45}, {2, 0.85}, 0.0), c, 15), globe});
    bands.shapes.push_back({Turned(RoundedRect({-2, -0.55}, {2, -0.2}, 0.0), c, 15), globe});
    for (const Vec2 at : std::vector<Vec2>{{1.9, 2.2}, {-2.25, 0.95}, {0.9, -2.2}}) {
        bands.shapes.push_back(Star(at, 0.32, 0.15, 5, 0, 0.04));
    }
    level.layers.push_back(bands);
    // The ring passes behind the planet's upper half and in front of its lower half.
    Layer ring{"Purple", {{EllipseRing(c, 2.35, 0.8, 0.42, 15), OutsideFarHalf(c, r, 15)}}};
    level.layers.push_back(ring);

    Layer moon{"SkyBlue", {Circle({2.0, -2.0}, 0.45)}};
    moon.details.push_back({Circle({1.85, -1.9}, 0.08), Detail::Style::Dot});
    level.layers.push_back(moon);
    Layer ufo{"Green", {Ellipse({-1.45, -1.95}, 1.15, 0.45)}};
    level.layers.push_back(ufo);
    Layer dome{"Pink", {ArcBand({-1.5, -1.75}, 0.0, 0.4, 0, 180)}};
    level.layers.push_back(dome);
    Layer little{"Red", {Circle({-2.0, 2.0}, 0.42)}};
    level.layers.push_back(little);
    return level;
}

}  // namespace levelart
