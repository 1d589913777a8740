/*
 * Builds an umbrella in the rain with a puddle and a paper boat. Canopy draws the dome outline,
 * and UmbrellaLevel lays wide wedges from a point above the tip and trims them to that dome, which
 * yields coloured panels that fit its curve. Handle, drops, puddle and boat are layered over them
 * in that order.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

namespace {

// The canopy: a dome whose lower edge scallops between the rib tips.
PathFn Canopy(Vec2 top, double halfWidth, double height, int panels) {
    // The lambda captures by value because it runs after Canopy has returned.
    return [=](cairo_t* cr) {
        const double base = top.y - height;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, top.x - halfWidth, base);
        cairo_curve_to(cr, top.x - halfWidth, base + height * 0.75, top.x - halfWidth * 0.55, top.y, top.x,
                       top.y);
        cairo_curve_to(cr, top.x + halfWidth * 0.55, top.y, top.x + halfWidth, base + height * 0.75,
                       top.x + halfWidth, base);
        const double step = 2 * halfWidth / panels;
        // Runs from right to left, since the dome curves end at the right rib tip. With a half
        // width of 2.5 and 4 panels the step is 1.25: i = 4 draws from 2.5 to 1.25, and i = 1 ends
        // at -2.5, where the outline began.
        for (int i = panels; i > 0; --i) {
            const double x1 = top.x - halfWidth + step * i, x0 = x1 - step;
            cairo_curve_to(cr, x1 - step * 0.2, base + 0.3, x0 + step * 0.2, base + 0.3, x0, base);
        }
        cairo_close_path(cr);
    };
}

}  // namespace

LevelArt UmbrellaLevel() {
    LevelArt level{"umbrella", "Umbrella", 0.1, {}};
    const Vec2 top{0.0, 2.45};
    const double halfWidth = 2.5, height = 2.0;
    const PathFn canopy = Canopy(top, halfWidth, height, 4);

    Layer cloud{"SkyBlue"};
    cloud.shapes.push_back(Cloud({-1.7, 2.35}, 1.6, 0.9));
    cloud.shapes.push_back(Cloud({1.85, 2.3}, 1.5, 0.85));
    level.layers.push_back(cloud);

    // Panels fan out from the tip; neighbours differ.
    Layer red{"Red"}, yellow{"Yellow"}, pink{"Pink"};
    const Vec2 apex = top + Vec2{0, 0.3};
    const double base = top.y - height - 0.4;
    // Wedges extend 0.4 below the canopy's base, so their lower corners are scaled outwards to
    // keep the edges passing through the rib tips. Here spread is 2.7 / 2.3, about 1.17: x = 1.25
    // becomes 1.47 at y 0.05, and the edge is back at 1.25 at y 0.45.
    const double spread = (apex.y - base) / (apex.y - (top.y - height));
    for (int i = 0; i < 4; ++i) {
        // The outer panels reach past the dome, which bulges beyond the line from tip to rib.
        const double x0 = i == 0 ? -6.0 : -halfWidth + 1.25 * i,
                     x1 = i == 3 ? 6.0 : -halfWidth + 1.25 * (i + 1);
        const PathFn wedge = RoundedPolygon({apex, {x1 * spread, base}, {x0 * spread, base}}, 0.0);
        (i == 2 ? pink : i % 2 == 0 ? red : yellow).shapes.push_back({wedge, canopy});
    }
    red.gloss.push_back({Curve({{-1.9, 0.9}, {-1.55, 1.6}, {-0.9, 2.1}}), 0.45, 12});
    level.layers.push_back(red);
    level.layers.push_back(yellow);
    level.layers.push_back(pink);

    // The shaft starts at y 0.5, just inside the canopy, whose edge comes down to 0.45 at the
    // middle rib.
    Layer handle{"Purple",
                 {ThickCurve({{0.0, 0.5}, {0.0, -1.4}, {0.15, -1.95}, {0.6, -2.0}, {0.75, -1.6}}, 0.32)}};
    handle.shapes.push_back(Circle(top + Vec2{0, 0.12}, 0.18));
    level.layers.push_back(handle);

    Layer drops{"DarkBlue"};
    for (const Vec2 at :
         std::vector<Vec2>{{-2.2, -0.4}, {-1.6, -1.3}, {2.2, -0.5}, {1.55, -1.15}, {-2.4, -1.9}}) {
        drops.shapes.push_back(Drop(at, 0.2));
    }
    level.layers.push_back(drops);

    Layer puddle{"Blue", {Ellipse({-0.2, -2.4}, 2.3, 0.42)}};
    puddle.gloss.push_back({Curve({{-1.6, -2.35}, {-1.0, -2.2}}), 0.55, 8});
    level.layers.push_back(puddle);

    Layer boat{"Orange", {RoundedPolygon({{1.15, -2.15}, {2.55, -2.15}, {2.2, -2.6}, {1.45, -2.6}}, 0.06)}};
    boat.shapes.push_back(RoundedPolygon({{1.85, -2.1}, {1.85, -1.25}, {2.45, -2.1}}, 0.06));
    level.layers.push_back(boat);
    return level;
}

}  // namespace levelart
