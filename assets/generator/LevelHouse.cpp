/*
 * Builds a house from the wall outward to the viewer: wall, roof with chimney, door, windows and
 * finally the lawn, which hides the feet of the wall and door. Window corners are held in named
 * points so that the panes and their cross bars come from the same numbers.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

namespace {

// Cross bars of a square window.
Detail WindowBars(Vec2 min, Vec2 max) {
    // The bars cross at the midpoint: corners (-1.35, -1.15) and (-0.75, -0.45) give (-1.05,
    // -0.8). Both bars are joined into one path and so form a single detail.
    const double cx = (min.x + max.x) / 2, cy = (min.y + max.y) / 2;
    return {Union({Curve({{cx, min.y}, {cx, max.y}}), Curve({{min.x, cy}, {max.x, cy}})}),
            Detail::Style::Line, 5};
}

}  // namespace

LevelArt HouseLevel() {
    LevelArt level{"house", "House", 0.14, {}};

    Layer yellow{"Yellow", {RoundedRect({-1.65, -2.3}, {1.65, 0.75}, 0.08)}};
    level.layers.push_back(yellow);

    // The chimney stands behind the roof.
    Layer red{"Red"};
    red.shapes.push_back(RoundedRect({0.85, 1.0}, {1.4, 2.35}, 0.08));
    red.shapes.push_back(RoundedRect({0.75, 2.2}, {1.5, 2.5}, 0.06));
    red.shapes.push_back(RoundedPolygon({{-2.15, 0.45}, {2.15, 0.45}, {0.0, 2.55}}, 0.16));
    level.layers.push_back(red);

    const PathFn door = [](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -0.45, -2.4);
        cairo_line_to(cr, -0.45, -1.0);
        // The arc goes from angle pi down to 0, through pi/2, and so peaks at y -1.0 + 0.45 =
        // -0.55. Plain cairo_arc would pass 3 pi/2 instead and sag into the door.
        cairo_arc_negative(cr, 0.0, -1.0, 0.45, 3.14159265, 0.0);
        cairo_line_to(cr, 0.45, -2.4);
        cairo_close_path(cr);
    };
    Layer blue{"Blue", {door}};
    blue.details.push_back({Circle({0.26, -1.65}, 0.07), Detail::Style::Dot});
    level.layers.push_back(blue);

    const Vec2 leftMin{-1.35, -1.15}, leftMax{-0.75, -0.45};
    const Vec2 rightMin{0.75, -1.15}, rightMax{1.35, -0.45};
    Layer sky{"SkyBlue"};
    sky.shapes.push_back(RoundedRect(leftMin, leftMax, 0.06));
    sky.shapes.push_back(RoundedRect(rightMin, rightMax, 0.06));
    sky.shapes.push_back(Circle({0.0, 1.3}, 0.36));
    sky.details.push_back(WindowBars(leftMin, leftMax));
    sky.details.push_back(WindowBars(rightMin, rightMax));
    // The corners are the box around the round window, 1.3 - 0.36 = 0.94 to 1.66, so the bars
    // become two diameters.
    sky.details.push_back(WindowBars({-0.36, 0.94}, {0.36, 1.66}));
    sky.gloss.push_back({Curve({{-1.25, -0.62}, {-1.12, -0.55}}), 0.8, 9});
    sky.gloss.push_back({Curve({{0.85, -0.62}, {0.98, -0.55}}), 0.8, 9});
    level.layers.push_back(sky);

    // A bumpy lawn in front of the wall.
    std::vector<Vec2> lawn = {{-2.4, -2.75}, {2.4, -2.75}, {2.55, -2.3}};
    for (int i = 0; i <= 10; ++i) {
        const double x = 2.3 - 0.46 * i;
        // Eleven points run right to left from x 2.3 to -2.3, continuing the outline from the
        // right-hand corner. Even steps are high and odd ones low: i = 1 gives (1.84, -2.15).
        lawn.push_back({x, i % 2 == 0 ? -2.0 : -2.15});
    }
    lawn.push_back({-2.55, -2.3});
    Layer green{"Green", {Blob(lawn)}};
    level.layers.push_back(green);
    return level;
}

}  // namespace levelart
