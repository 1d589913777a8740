/*
 * Builds a sailing boat from back to front: sun, cloud, mast, sails, pennant with hull, and the
 * sea. The sea comes last because its waves have to overlap the hull. Both sails come from one
 * helper, which works out from its corner points which way to bulge.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

namespace {

// A sail from the mast out to its lower corner, its free edge bellied out by `belly` units.
PathFn Sail(Vec2 top, Vec2 foot, Vec2 corner, double belly) {
    // Captures by value, as the returned function runs after the arguments are gone.
    return [=](cairo_t* cr) {
        const Vec2 mid = (top + corner) * 0.5;
        const Vec2 edge = corner - top;
        // The edge turned a quarter clockwise and scaled to the length of belly. The top and the
        // corner must differ, or this divides by zero.
        const Vec2 out = Vec2{edge.y, -edge.x} * (belly / Length(edge));
        // The turned edge points away from the left sail but into the right one, so the sign flips
        // it when the corner lies right of the foot.
        const Vec2 c = mid + out * (foot.x > corner.x ? 1.0 : -1.0);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, top.x, top.y);
        // With both control points at c, the curve's middle reaches three quarters of the way
        // there: a belly of 0.35 moves it out by about 0.26.
        cairo_curve_to(cr, c.x, c.y, c.x, c.y, corner.x, corner.y);
        cairo_line_to(cr, foot.x, foot.y);
        cairo_close_path(cr);
    };
}

}  // namespace

LevelArt SailboatLevel() {
    LevelArt level{"sailboat", "Sailboat", 0.14, {}};

    Layer sun{"Orange", {Circle({1.75, 1.95}, 0.58)}};
    sun.gloss.push_back({Curve({{1.4, 2.05}, {1.5, 2.3}, {1.7, 2.4}}), 0.6, 14});
    level.layers.push_back(sun);

    Layer cloud{"SkyBlue", {Cloud({-1.55, 2.0}, 1.7, 0.95)}};
    level.layers.push_back(cloud);

    Layer mast;
    mast.details.push_back({Curve({{0.05, -1.0}, {0.05, 2.45}}), Detail::Style::Line, 12});
    level.layers.push_back(mast);

    Layer sails{"Yellow"};
    sails.shapes.push_back(Sail({-0.12, 2.25}, {-0.12, -0.6}, {-1.75, -0.6}, 0.35));
    sails.shapes.push_back(Sail({0.22, 1.85}, {0.22, -0.6}, {1.6, -0.6}, 0.3));
    level.layers.push_back(sails);

    Layer red{"Red"};
    red.shapes.push_back(RoundedPolygon({{0.1, 2.45}, {0.8, 2.22}, {0.1, 1.98}}, 0.05));
    red.shapes.push_back(RoundedPolygon({{-2.1, -0.75}, {2.1, -0.75}, {1.35, -1.75}, {-1.35, -1.75}}, 0.16));
    for (double x : {-0.95, 0.0, 0.95}) {
        red.details.push_back({Circle({x, -1.15}, 0.17), Detail::Style::Paper, 6});
    }
    level.layers.push_back(red);

    // The sea, its waves lapping at the hull.
    std::vector<Vec2> sea = {{-2.2, -2.65}, {2.2, -2.65}, {2.6, -2.25}};
    // Nine points run from x = 2.4 to -2.4. Even the troughs at -1.68 lie above the hull's bottom
    // at -1.75, so no gap shows under the boat.
    for (int i = 0; i <= 8; ++i) {
        const double x = 2.4 - 0.6 * i;
        sea.push_back({x, i % 2 == 0 ? -1.45 : -1.68});
    }
    sea.push_back({-2.6, -2.25});
    Layer blue{"Blue", {Blob(sea)}};
    blue.gloss.push_back({Curve({{-1.6, -2.05}, {-1.3, -1.95}, {-1.0, -2.05}}), 0.55, 10});
    blue.gloss.push_back({Curve({{0.6, -2.3}, {0.9, -2.2}, {1.2, -2.3}}), 0.55, 10});
    level.layers.push_back(blue);
    return level;
}

}  // namespace levelart
