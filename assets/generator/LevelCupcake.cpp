/*
 * Draws a cupcake from the bottom up, which is also its back-to-front order: paper cup, frosting,
 * cherry. Each part reaches a little into the one below and is painted later, so the joins are
 * hidden and no gap can open between them.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt CupcakeLevel() {
    LevelArt level{"cupcake", "Cupcake", 0.16, {}};

    const PathFn wrapper = RoundedPolygon({{-1.65, -0.2}, {1.65, -0.2}, {1.15, -2.45}, {-1.15, -2.45}}, 0.12);
    Layer cup{"SkyBlue", {wrapper}};
    for (double x : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
        // The pleats fan out because the upper x is 1.25 times the lower one: the outermost runs
        // from 1.25 at the rim to 1.0 at the base. Passing the wrapper as the last value keeps the
        // strokes inside the cup.
        cup.details.push_back({Curve({{x * 1.25, -0.2}, {x, -2.45}}), Detail::Style::Line, 5, wrapper});
    }
    level.layers.push_back(cup);

    // A swirl of frosting in three tiers.
    Layer frosting{"Pink",
                   {Blob({{-1.95, -0.35},
                          {-2.0, 0.25},
                          {-1.45, 0.65},
                          {-1.35, 1.2},
                          {-0.7, 1.55},
                          {-0.45, 1.95},
                          {0.2, 2.15},
                          {0.7, 1.8},
                          {0.85, 1.45},
                          {1.45, 1.15},
                          {1.5, 0.65},
                          {2.0, 0.25},
                          {1.95, -0.35},
                          {0.0, -0.5}})}};
    // Both tier lines start and end on points of the outline above, here (-1.45, 0.65) and (1.5,
    // 0.65). Move those points and the lines must move too.
    frosting.details.push_back({Curve({{-1.45, 0.65}, {0.0, 0.45}, {1.5, 0.65}}), Detail::Style::Line, 5});
    frosting.details.push_back({Curve({{-0.7, 1.55}, {0.1, 1.35}, {0.85, 1.45}}), Detail::Style::Line, 5});
    frosting.gloss.push_back({Curve({{-1.6, -0.05}, {-1.1, 0.12}, {-0.6, 0.12}}), 0.6, 14});
    frosting.gloss.push_back({Curve({{-0.9, 0.95}, {-0.5, 1.05}}), 0.6, 12});
    level.layers.push_back(frosting);

    Layer cherry{"Red", {Circle({0.45, 2.15}, 0.45)}};
    cherry.details.push_back({Curve({{0.55, 2.55}, {0.75, 2.8}, {1.15, 2.85}}), Detail::Style::Line, 8});
    cherry.gloss.push_back({Circle({0.28, 2.32}, 0.09), 0.8, 0});
    level.layers.push_back(cherry);
    return level;
}

}  // namespace levelart
