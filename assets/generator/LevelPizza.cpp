/*
 * Builds a pizza slice as coloured layers pushed from back to front: cheese, crust, salami, basil
 * and olives. The cheese outline is kept as a path function because the salami and basil shapes
 * carry it as their second path, so reshaping the slice reaches them too. Coordinates have y
 * pointing up, with the tip at y = -2.5.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt PizzaLevel() {
    LevelArt level{"pizza", "Pizza", 0.13, {}};

    // One slice, its tip down, the crust along the top.
    const PathFn cheese = [](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0.0, -2.5);
        cairo_line_to(cr, 2.3, 1.55);
        // Both ends lie at y = 1.55 and both control points at 2.0, so the edge peaks at 0.25 *
        // 1.55 + 0.75 * 2.0, about 1.89.
        cairo_curve_to(cr, 1.2, 2.0, -1.2, 2.0, -2.3, 1.55);
        cairo_close_path(cr);
    };
    Layer yellow{"Yellow", {cheese}};
    yellow.gloss.push_back({Curve({{-1.5, 1.1}, {-1.0, 0.25}, {-0.55, -0.55}}), 0.5, 12});
    level.layers.push_back(yellow);

    Layer crust{"Orange", {ThickCurve({{-2.45, 1.75}, {-1.2, 2.25}, {1.2, 2.25}, {2.45, 1.75}}, 0.75)}};
    crust.gloss.push_back({Curve({{-1.6, 2.2}, {-0.6, 2.42}, {0.4, 2.42}}), 0.5, 10});
    level.layers.push_back(crust);

    Layer salami{"Red"};
    for (const auto& [at, r] : std::vector<std::pair<Vec2, double>>{
             {{-0.85, 1.05}, 0.42}, {{0.75, 0.95}, 0.4}, {{0.05, -0.35}, 0.38}, {{0.2, -1.55}, 0.28}}) {
        salami.shapes.push_back({Circle(at, r), cheese});
        // The dot's offset scales with the slice's radius: for r = 0.42 it sits 0.126 right of the
        // centre and 0.084 below it.
        salami.details.push_back({Circle(at + Vec2{r * 0.3, -r * 0.2}, 0.05), Detail::Style::Dot});
    }
    level.layers.push_back(salami);

    Layer basil{"Green"};
    basil.shapes.push_back({Leaf({-0.15, 0.6}, {0.5, 0.0}, 0.45), cheese});
    basil.shapes.push_back({Leaf({1.0, -0.15}, {1.5, 0.6}, 0.45), cheese});
    basil.shapes.push_back({Leaf({-1.3, 0.45}, {-1.85, 1.05}, 0.42), cheese});
    level.layers.push_back(basil);

    Layer olives{"DarkPurple"};
    for (const Vec2 at : std::vector<Vec2>{{0.75, -0.45}, {-0.55, -1.0}, {0.05, 1.5}}) {
        olives.shapes.push_back(Circle(at, 0.27));
        olives.gloss.push_back({Circle(at + Vec2{-0.09, 0.09}, 0.06), 0.8, 0});
    }
    level.layers.push_back(olives);
    return level;
}

}  // namespace levelart
