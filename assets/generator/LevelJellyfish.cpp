/*
 * Builds two jellyfish of different sizes and a striped fish in a dark sea. Two helpers share one
 * way of describing a jellyfish, by its top point, half width and height, so the same values must
 * go to both for the tentacles to meet the hem. For each animal the tentacle layer is appended
 * before the bell, which then covers the upper ends. Spots and stripes are paired with the outline
 * they lie on, which bounds them.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

namespace {

// A dome with a wavy hem, and wavy tentacles hanging from it.
PathFn Bell(Vec2 top, double halfWidth, double height) {
    return [=](cairo_t* cr) {
        const double base = top.y - height;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, top.x - halfWidth, base);
        // The top value is where the control points lie, not where the dome ends: it reaches three
        // quarters of the height. The large bell has its base at 1.05 and height 1.45, so it peaks
        // near 2.14 and not at 2.5.
        cairo_curve_to(cr, top.x - halfWidth, top.y, top.x + halfWidth, top.y, top.x + halfWidth, base);
        const double step = halfWidth / 2;
        // The dome ended at the right edge, so the four scallops are drawn from right to left,
        // each starting where the last one stopped. At i = 4, x1 is the right edge; at i = 1, x0
        // is the left edge, where the outline began. Each scallop dips 0.75 * 0.22, about 0.17,
        // below the base.
        for (int i = 4; i > 0; --i) {
            const double x1 = top.x - halfWidth + step * i, x0 = x1 - step;
            cairo_curve_to(cr, x1 - step * 0.2, base - 0.22, x0 + step * 0.2, base - 0.22, x0, base);
        }
        cairo_close_path(cr);
    };
}

// Hangs three wavy tentacles from the line of the hem, one in the middle and one 0.55 of the half
// width to either side. For the large animal they start at x = -1.865, -1.15 and -0.435, and end
// at y = 1.05 - 2.1 = -1.05.
void AddTentacles(Layer& layer, Vec2 top, double halfWidth, double height, double length) {
    const double base = top.y - height;
    for (int i = 0; i < 3; ++i) {
        const double x = top.x - halfWidth * 0.55 + halfWidth * 0.55 * i;
        layer.shapes.push_back(ThickCurve({{x, base},
                                           {x + 0.2, base - length * 0.35},
                                           {x - 0.2, base - length * 0.7},
                                           {x + 0.1, base - length}},
                                          0.3, 0.24));
    }
}

}  // namespace

LevelArt JellyfishLevel() {
    LevelArt level{"jellyfish", "Jellyfish", 0.095, {}};

    Layer sea{"DarkBlue", {RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}};
    for (const auto& [at, r] : std::vector<std::pair<Vec2, double>>{
             {{-0.3, 2.3}, 0.12}, {{-0.1, 1.95}, 0.08}, {{2.4, -2.3}, 0.1}}) {
        sea.details.push_back({Circle(at, r), Detail::Style::Paper, 4});
    }
    level.layers.push_back(sea);

    const Vec2 bigTop{-1.15, 2.5};
    Layer purple{"Purple"};
    AddTentacles(purple, bigTop, 1.3, 1.45, 2.1);
    level.layers.push_back(purple);
    const PathFn big = Bell(bigTop, 1.3, 1.45);
    Layer pink{"Pink", {big}};
    pink.details.push_back({Circle({-1.55, 1.35}, 0.09), Detail::Style::Dot});
    pink.details.push_back({Circle({-0.75, 1.35}, 0.09), Detail::Style::Dot});
    level.layers.push_back(pink);
    Layer spots{"Red"};
    spots.shapes.push_back({Circle({-1.7, 1.95}, 0.28), big});
    spots.shapes.push_back({Circle({-0.7, 2.0}, 0.22), big});
    level.layers.push_back(spots);

    const Vec2 smallTop{1.35, 0.6};
    Layer blue{"Blue"};
    AddTentacles(blue, smallTop, 1.0, 1.15, 1.7);
    level.layers.push_back(blue);
    Layer sky{"SkyBlue", {Bell(smallTop, 1.0, 1.15)}};
    sky.gloss.push_back({Curve({{0.65, -0.15}, {0.75, 0.15}}), 0.6, 9});
    level.layers.push_back(sky);

    // A striped fish swims past.
    const PathFn fishBody = Ellipse({1.3, 2.05}, 0.85, 0.5);
    Layer fish{"Orange", {fishBody, RoundedPolygon({{2.0, 2.05}, {2.6, 2.5}, {2.6, 1.6}}, 0.08)}};
    fish.details.push_back({Circle({0.8, 2.15}, 0.08), Detail::Style::Dot});
    level.layers.push_back(fish);
    Layer stripes{"Yellow"};
    for (double x : {1.15, 1.65})
        stripes.shapes.push_back({RoundedRect({x - 0.14, 1.4}, {x + 0.14, 2.7}, 0.0), fishBody});
    level.layers.push_back(stripes);
    return level;
}

}  // namespace levelart
