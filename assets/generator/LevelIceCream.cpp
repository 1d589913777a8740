/*
 * Makes an ice cream cone in three layers, the cone with its waffle pattern, the scoop and a
 * cherry. Each layer overlaps the top of the one before it, so the stacking order hides the seams.
 * The cone's path is kept in a variable because it is used both as the fill and as the limit of
 * the waffle lines.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt IceCreamLevel() {
    LevelArt level{"icecream", "Ice Cream", 0.16, {}};

    const PathFn cone = RoundedPolygon({{-1.05, 0.05}, {1.05, 0.05}, {0.0, -2.7}}, 0.14);
    Layer orange{"Orange", {cone}};
    // The waffle grid, kept inside the cone.
    std::vector<PathFn> grid;
    for (int i = -4; i <= 4; ++i) {
        const double x = i * 0.42;
        // Each pass adds two crossing diagonals, both 3.2 wide and 3.2 high and so at 45 degrees.
        // For i = 0 the first runs from (-1.6, -2.9) to (1.6, 0.3), past the cone at both ends,
        // which leaves the cutting to the cone path below.
        grid.push_back(Curve({{x - 1.6, -2.9}, {x + 1.6, 0.3}}));
        grid.push_back(Curve({{x + 1.6, -2.9}, {x - 1.6, 0.3}}));
    }
    orange.details.push_back({Union(grid), Detail::Style::Line, 4, cone});
    level.layers.push_back(orange);

    // A scoop with a wavy, dripping lower edge resting on the cone.
    Layer pink{"Pink"};
    pink.shapes.push_back(Blob({{-1.3, 0.35},
                                {-1.35, 0.85},
                                {-1.05, 1.5},
                                {-0.5, 1.85},
                                {0.15, 1.95},
                                {0.8, 1.8},
                                {1.25, 1.35},
                                {1.38, 0.75},
                                {1.3, 0.15},
                                {1.12, -0.12},
                                {0.85, 0.15},
                                {0.65, -0.45},
                                {0.42, -0.45},
                                {0.3, 0.0},
                                {0.0, -0.12},
                                {-0.35, 0.05},
                                {-0.6, -0.1},
                                {-0.85, -0.1},
                                {-1.15, 0.0}}));
    pink.gloss.push_back({Curve({{-0.95, 0.95}, {-0.72, 1.42}, {-0.3, 1.65}}), 0.7, 18});
    // Sits on the drip between x 0.42 and 0.65, so it has to move with those two outline points.
    pink.gloss.push_back({Circle({0.52, -0.28}, 0.045), 0.8, 0});
    level.layers.push_back(pink);

    Layer red{"Red", {Circle({0.32, 2.12}, 0.42)}};
    red.details.push_back({Curve({{0.38, 2.52}, {0.5, 2.72}, {0.8, 2.8}}), Detail::Style::Line, 7});
    red.gloss.push_back({Curve({{0.08, 2.12}, {0.12, 2.32}, {0.25, 2.42}}), 0.75, 12});
    level.layers.push_back(red);
    return level;
}

}  // namespace levelart
