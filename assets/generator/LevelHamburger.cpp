/*
 * Builds a hamburger on a plate, stacking the fillings from the patty upwards. Both halves of the
 * bun share one late layer, so they overlap the fillings and hide their straight edges. A flag on
 * a stick and an olive finish the picture.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt HamburgerLevel() {
    LevelArt level{"hamburger", "Hamburger", 0.1, {}};

    Layer plate{"SkyBlue", {Ellipse({0.0, -2.1}, 2.75, 0.6)}};
    level.layers.push_back(plate);

    Layer patty{"DarkPurple", {RoundedRect({-2.3, -1.3}, {2.3, -0.45}, 0.4)}};
    level.layers.push_back(patty);

    // Cheese melts over the patty's edge in corners.
    Layer cheese{
        "Yellow",
        {RoundedPolygon({{-2.3, -0.35}, {2.3, -0.35}, {2.0, -0.95}, {0.2, -0.6}, {-1.0, -1.25}, {-1.6, -0.6}},
                        0.1)}};
    level.layers.push_back(cheese);

    // Each filling pokes out past the others on one side, where its pen can be picked out.
    Layer tomato{"Red", {RoundedRect({-2.0, -0.45}, {2.1, 0.15}, 0.28)}};
    // Reaches x = 2.15 + 0.55 = 2.7, past the bun's edge at 2.45.
    tomato.shapes.push_back(Circle({2.15, -0.2}, 0.55));
    level.layers.push_back(tomato);

    Layer lettuce{"Green"};
    std::vector<Vec2> leaf;
    // Walks the frilled lower edge from left to right, x going from -2.7 to 2.1 and y alternating
    // between 0.05 and -0.17. The next loop returns along the top at 0.55 in the opposite
    // direction; running it the same way would make the outline cross itself.
    for (int i = 0; i <= 12; ++i) leaf.push_back({-2.7 + 0.4 * i, 0.05 + (i % 2 == 0 ? 0.0 : -0.22)});
    for (int i = 12; i >= 0; --i) leaf.push_back({-2.7 + 0.4 * i, 0.55});
    lettuce.shapes.push_back(Blob(leaf));
    lettuce.shapes.push_back(Ellipse({-2.2, 0.1}, 0.6, 0.5, 20));
    level.layers.push_back(lettuce);

    const PathFn topBun = [](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -2.45, 0.4);
        // With control points at 2.3 the dome rises three quarters of the way from 0.4, to 1.825.
        // The flat base at 0.4 lies below the lettuce's top edge at 0.55 and covers it.
        cairo_curve_to(cr, -2.45, 2.3, 2.45, 2.3, 2.45, 0.4);
        cairo_close_path(cr);
    };
    Layer bun{"Orange", {topBun, RoundedRect({-2.2, -1.85}, {2.2, -1.15}, 0.3)}};
    for (const Vec2 at : std::vector<Vec2>{
             {-1.3, 1.1}, {-0.5, 1.55}, {0.4, 1.3}, {1.3, 1.05}, {0.0, 0.85}, {-1.0, 0.65}, {1.7, 0.6}}) {
        bun.details.push_back({Ellipse(at, 0.12, 0.07, 20), Detail::Style::Paper, 3});
    }
    bun.gloss.push_back({Curve({{-1.8, 0.8}, {-1.4, 1.35}, {-0.8, 1.6}}), 0.45, 12});
    level.layers.push_back(bun);

    Layer flag{"Pink", {RoundedPolygon({{0.15, 2.7}, {1.25, 2.4}, {0.15, 2.05}}, 0.05)}};
    level.layers.push_back(flag);
    Layer olive{"Purple", {Circle({2.3, -2.3}, 0.32)}};
    level.layers.push_back(olive);
    Layer stick;
    // The stick begins at 1.6, inside the dome, so it looks pushed in, and it runs along the
    // flag's straight edge at x = 0.15.
    stick.details.push_back({Curve({{0.15, 1.6}, {0.15, 2.75}}), Detail::Style::Line, 6});
    level.layers.push_back(stick);
    return level;
}

}  // namespace levelart
