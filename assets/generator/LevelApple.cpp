/*
 * Builds the apple from a green leaf and, over it, a red body that carries the stem. The body's
 * outline is written out in full, so a change to one side must be repeated with x negated on the
 * other.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt AppleLevel() {
    // A unit is 1024 / 6, about 170.7 px, so this brush radius is about 29 px.
    LevelArt level{"apple", "Apple", 0.17, {}};

    Layer leaf{"Green", {Leaf({0.2, 1.75}, {1.75, 2.55}, 0.95)}};
    leaf.details.push_back({Curve({{0.35, 1.82}, {1.0, 2.2}, {1.55, 2.45}}), Detail::Style::Line, 5});
    level.layers.push_back(leaf);

    // Two lobes on top, a dimple where the stem goes in, and a narrower bottom.
    Layer red{"Red",
              {Blob({{0.0, 1.45},
                     {0.9, 1.95},
                     {1.95, 1.55},
                     {2.35, 0.45},
                     {2.1, -0.95},
                     {1.35, -2.1},
                     {0.5, -2.35},
                     {0.0, -2.15},
                     {-0.5, -2.35},
                     {-1.35, -2.1},
                     {-2.1, -0.95},
                     {-2.35, 0.45},
                     {-1.95, 1.55},
                     {-0.9, 1.95}})}};
    // The stem starts below the dimple at y 1.45, so its foot overlaps the body.
    red.details.push_back({Curve({{0.0, 1.3}, {0.05, 1.9}, {0.3, 2.55}}), Detail::Style::Line, 16});
    red.gloss.push_back({Curve({{-1.75, 0.3}, {-1.6, 1.0}, {-1.15, 1.45}}), 0.6, 22});
    red.gloss.push_back({Circle({-1.8, -0.3}, 0.1), 0.7, 0});
    level.layers.push_back(red);
    return level;
}

}  // namespace levelart
