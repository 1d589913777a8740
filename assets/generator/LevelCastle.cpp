/*
 * Builds a castle from back to front: sky, flags and their poles, grass, wall, towers, roofs, door
 * and moat. The wall and both towers share a helper that generates the notched outline, and the
 * later towers hide the wall's ends. The gate is drawn with cairo calls directly, in the same y-up
 * sheet units as the other shapes.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

namespace {

// A wall block with square merlons along its top.
PathFn Battlement(Vec2 min, Vec2 max, int merlons) {
    std::vector<Vec2> outline = {min, {max.x, min.y}};
    // Merlons and gaps are equally wide, with a merlon at both ends, hence 2 * merlons - 1 slots:
    // the wall's 5 merlons make 9 slots of 2.8 / 9 = 0.31. It needs at least one merlon.
    const double step = (max.x - min.x) / (2 * merlons - 1);
    // Counts down because the outline has just reached the bottom right corner; the top is walked
    // right to left so it closes at min without crossing itself. Even slots are merlons, odd ones
    // drop by 0.25.
    for (int i = 2 * merlons - 1; i >= 0; --i) {
        const double x1 = min.x + step * (i + 1), x0 = min.x + step * i;
        const double y = i % 2 == 0 ? max.y : max.y - 0.25;
        outline.push_back({x1, y});
        outline.push_back({x0, y});
    }
    return RoundedPolygon(std::move(outline), 0.02);
}

}  // namespace

LevelArt CastleLevel() {
    LevelArt level{"castle", "Castle", 0.095, {}};

    Layer sky{"SkyBlue", {RoundedRect({-2.75, -1.3}, {2.75, 2.75}, 0.35)}};
    level.layers.push_back(sky);
    Layer flags{"Yellow"};
    for (const Vec2 at : std::vector<Vec2>{{-1.85, 2.45}, {1.85, 2.45}}) {
        flags.shapes.push_back(
            RoundedPolygon({at + Vec2{0, 0.1}, at + Vec2{0.8, -0.2}, at + Vec2{0, -0.5}}, 0.04));
    }
    level.layers.push_back(flags);
    // The poles start at 1.9, just under the roof tips at 1.95, so the later roofs cover their
    // feet.
    Layer poles;
    poles.details.push_back({Curve({{-1.85, 1.9}, {-1.85, 2.5}}), Detail::Style::Line, 5});
    poles.details.push_back({Curve({{1.85, 1.9}, {1.85, 2.5}}), Detail::Style::Line, 5});
    level.layers.push_back(poles);

    Layer grass{"Green", {RoundedRect({-2.75, -2.75}, {2.75, -1.2}, 0.35)}};
    level.layers.push_back(grass);

    // Its ends at -1.4 and 1.4 lie 0.2 behind the towers, whose inner sides are at -1.2 and 1.2.
    Layer wall{"Purple", {Battlement({-1.4, -1.45}, {1.4, 0.7}, 5)}};
    level.layers.push_back(wall);
    Layer towers{"Pink"};
    towers.shapes.push_back(Battlement({-2.5, -1.45}, {-1.2, 1.0}, 3));
    towers.shapes.push_back(Battlement({1.2, -1.45}, {2.5, 1.0}, 3));
    towers.details.push_back({RoundedRect({-2.0, 0.0}, {-1.7, 0.5}, 0.15), Detail::Style::Dot});
    towers.details.push_back({RoundedRect({1.7, 0.0}, {2.0, 0.5}, 0.15), Detail::Style::Dot});
    level.layers.push_back(towers);
    Layer roofs{"Red"};
    roofs.shapes.push_back(RoundedPolygon({{-2.45, 1.0}, {-1.25, 1.0}, {-1.85, 1.95}}, 0.06));
    roofs.shapes.push_back(RoundedPolygon({{1.25, 1.0}, {2.45, 1.0}, {1.85, 1.95}}, 0.06));
    level.layers.push_back(roofs);

    const PathFn gate = [](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -0.6, -1.45);
        cairo_line_to(cr, -0.6, -0.6);
        // Going from pi down to 0 with y up passes over the top, so the arch peaks at y 0.0, where
        // the door's centre line ends; cairo_arc would sweep below instead.
        cairo_arc_negative(cr, 0.0, -0.6, 0.6, 3.14159265, 0.0);
        cairo_line_to(cr, 0.6, -1.45);
        cairo_close_path(cr);
    };
    Layer door{"DarkPurple", {gate}};
    door.details.push_back({Curve({{0.0, -1.45}, {0.0, 0.0}}), Detail::Style::Line, 4});
    level.layers.push_back(door);

    Layer moat{"Blue", {Ellipse({0.0, -2.2}, 2.3, 0.36)}};
    moat.gloss.push_back({Curve({{-1.6, -2.2}, {-1.1, -2.1}}), 0.55, 8});
    level.layers.push_back(moat);
    return level;
}

}  // namespace levelart
