/*
 * Perches a parrot on a branch, with the tail behind the branch and the body in front of it. Chest
 * and wing tips are areas of a second colour within a larger outline, made by trimming a rough
 * shape to that outline and painting it over the first colour. The feet are bare strokes in a
 * final layer with no colour, so they cross both body and branch.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt ParrotLevel() {
    LevelArt level{"parrot", "Parrot", 0.11, {}};

    Layer tail{"GreenBlue"};
    tail.shapes.push_back(ThickCurve({{-0.4, -1.2}, {-0.8, -2.0}, {-1.3, -2.7}}, 0.55, 0.3));
    tail.shapes.push_back(ThickCurve({{-0.1, -1.2}, {-0.2, -2.05}, {-0.35, -2.75}}, 0.5, 0.28));
    level.layers.push_back(tail);

    Layer branch{"Green"};
    branch.shapes.push_back(ThickCurve({{-2.8, -1.25}, {-1.0, -1.3}, {1.0, -1.1}, {2.8, -0.8}}, 0.42, 0.32));
    branch.shapes.push_back(Leaf({1.9, -0.95}, {2.6, -0.05}, 0.5));
    branch.shapes.push_back(Leaf({-2.1, -1.2}, {-2.75, -2.1}, 0.5));
    level.layers.push_back(branch);

    const PathFn bird = Blob({{0.35, 2.4},
                              {1.1, 2.1},
                              {1.25, 1.2},
                              {0.95, 0.1},
                              {0.45, -1.05},
                              {-0.3, -1.3},
                              {-0.9, -0.6},
                              {-0.85, 0.6},
                              {-0.4, 1.8}});
    Layer body{"Red", {bird}};
    body.details.push_back({Circle({0.45, 1.75}, 0.22), Detail::Style::Paper, 5});
    body.details.push_back({Circle({0.5, 1.75}, 0.1), Detail::Style::Dot});
    level.layers.push_back(body);

    // The inner braces make one shape from two paths, the ellipse cut to the bird's outline.
    // Without them these would be two separate shapes and the whole bird would turn yellow.
    Layer chest{"Yellow", {{Ellipse({0.55, 0.35}, 0.5, 0.95, -10), bird}}};
    level.layers.push_back(chest);

    Layer beak{"Orange", {Blob({{1.0, 2.0}, {1.6, 1.85}, {1.75, 1.25}, {1.4, 1.45}, {1.05, 1.35}})}};
    level.layers.push_back(beak);

    Layer wing{
        "Blue",
        {Blob({{-0.55, 1.1}, {0.15, 0.85}, {0.25, -0.2}, {-0.2, -0.95}, {-0.85, -0.7}, {-0.95, 0.3}})}};
    wing.gloss.push_back({Curve({{-0.65, 0.7}, {-0.7, 0.1}}), 0.5, 10});
    level.layers.push_back(wing);

    Layer tips{
        "SkyBlue",
        {{Blob({{-1.2, -0.2}, {0.4, -0.35}, {0.4, -1.2}, {-1.2, -1.2}}),
          Blob({{-0.55, 1.1}, {0.15, 0.85}, {0.25, -0.2}, {-0.2, -0.95}, {-0.85, -0.7}, {-0.95, 0.3}})}}};
    level.layers.push_back(tips);

    Layer feet;
    feet.details.push_back({Curve({{-0.1, -1.15}, {-0.15, -1.35}}), Detail::Style::Line, 10});
    feet.details.push_back({Curve({{0.3, -1.05}, {0.3, -1.3}}), Detail::Style::Line, 10});
    level.layers.push_back(feet);
    return level;
}

}  // namespace levelart
