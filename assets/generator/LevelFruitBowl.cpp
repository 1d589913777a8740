/*
 * Fills a bowl with fruit by painting the pieces from the back row to the front and the bowl last.
 * The fruit outlines are complete and run down behind the rim at y -0.35, so the bowl alone
 * decides where they are cut off. Changing the layer order changes which fruit appears to lie in
 * front.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt FruitBowlLevel() {
    LevelArt level{"fruitbowl", "Fruit Bowl", 0.1, {}};

    Layer grapes{"Purple"};
    // The vector type is spelled out because a range-for cannot deduce an element type from nested
    // braces. The temporary lives until the loop ends.
    for (const Vec2 at : std::vector<Vec2>{{-1.95, 1.45},
                                           {-1.45, 1.5},
                                           {-1.7, 1.05},
                                           {-2.2, 1.0},
                                           {-1.2, 1.05},
                                           {-1.95, 0.6},
                                           {-1.45, 0.6}}) {
        // The spacing is less than two radii, so neighbours overlap into a bunch: the first two
        // centres are about 0.5 apart, against 0.6 for circles that just touch.
        grapes.shapes.push_back(Circle(at, 0.3));
    }
    level.layers.push_back(grapes);

    Layer pear{"Green",
               {Blob({{1.55, 2.05},
                      {1.95, 1.6},
                      {2.05, 1.0},
                      {2.5, 0.3},
                      {2.3, -0.5},
                      {1.5, -0.65},
                      {0.75, -0.4},
                      {0.65, 0.35},
                      {1.15, 1.0},
                      {1.2, 1.65}})}};
    pear.details.push_back({Curve({{1.6, 2.0}, {1.7, 2.45}}), Detail::Style::Line, 8});
    pear.gloss.push_back({Curve({{1.0, 0.2}, {1.05, -0.2}}), 0.55, 10});
    level.layers.push_back(pear);

    Layer plum{"DarkPurple", {Ellipse({-0.15, 0.95}, 0.72, 0.65, 10)}};
    plum.gloss.push_back({Curve({{-0.6, 1.15}, {-0.4, 1.4}}), 0.55, 9});
    level.layers.push_back(plum);

    Layer banana{"Yellow",
                 {Blob({{-2.3, 0.85},
                        {-1.0, 0.2},
                        {0.6, 0.15},
                        {2.05, 1.0},
                        {1.85, 0.0},
                        {0.55, -0.5},
                        {-0.9, -0.55},
                        {-2.35, 0.2}})}};
    level.layers.push_back(banana);

    Layer orange{"Orange", {Circle({0.9, 0.35}, 0.62)}};
    orange.details.push_back({Circle({0.95, 0.75}, 0.05), Detail::Style::Dot});
    orange.gloss.push_back({Circle({0.65, 0.55}, 0.08), 0.7, 0});
    level.layers.push_back(orange);

    Layer apple{"Red",
                {Blob({{-0.55, 0.55},
                       {-0.15, 0.65},
                       {0.2, 0.4},
                       {0.25, -0.2},
                       {-0.1, -0.45},
                       {-0.55, -0.35},
                       {-1.05, -0.45},
                       {-1.35, -0.1},
                       {-1.2, 0.45},
                       {-0.85, 0.62}})}};
    apple.gloss.push_back({Curve({{-1.05, 0.15}, {-0.9, 0.4}}), 0.6, 9});
    level.layers.push_back(apple);

    // The centre is below the rim, so of the peach's full height of 1.0 the top 0.4 shows, from
    // -0.35 up to 0.05.
    Layer peach{"Pink", {Circle({-2.05, -0.45}, 0.5)}};
    peach.details.push_back({Curve({{-2.05, -0.05}, {-2.2, -0.5}, {-2.05, -0.9}}), Detail::Style::Line, 4});
    level.layers.push_back(peach);

    // Lays down the path without filling or stroking it, which is left to the caller. It captures
    // nothing, so it may outlive this function.
    const PathFn bowl = [](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -2.75, -0.35);
        cairo_line_to(cr, 2.75, -0.35);
        // Both curves have level handles at (0, -2.3), which makes the bottom join smooth. The
        // second one repeats the first with x negated; keep them in step or the bowl turns
        // lopsided.
        cairo_curve_to(cr, 2.6, -1.8, 1.5, -2.3, 0.0, -2.3);
        cairo_curve_to(cr, -1.5, -2.3, -2.6, -1.8, -2.75, -0.35);
        cairo_close_path(cr);
    };
    // Two separate shapes, not one trimmed by the other, which would need an inner pair of braces.
    // The foot's top at -2.15 lies above the bowl's bottom at -2.3, so they join without a gap.
    Layer dish{"GreenBlue", {bowl, RoundedRect({-0.85, -2.65}, {0.85, -2.15}, 0.12)}};
    dish.details.push_back({Curve({{-2.45, -1.0}, {0.0, -1.2}, {2.45, -1.0}}), Detail::Style::Line, 5});
    dish.gloss.push_back({Curve({{-2.2, -0.7}, {-1.7, -1.55}}), 0.5, 12});
    level.layers.push_back(dish);
    return level;
}

}  // namespace levelart
