/*
 * Assembles a cat's face from overlapping layers, back to front: bow, head with ears, pink parts,
 * eyes. The order does the hiding, since the head covers the upper part of the bow and the pink
 * and green shapes rest on the head. Left and right halves are either written out with opposite x
 * signs or made by a loop over a sign.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt CatLevel() {
    LevelArt level{"cat", "Cat", 0.15, {}};

    // A bow tie under the chin, behind the head.
    Layer bow{"Red"};
    bow.shapes.push_back(RoundedPolygon({{0.0, -1.85}, {-1.1, -1.3}, {-1.1, -2.5}}, 0.14));
    bow.shapes.push_back(RoundedPolygon({{0.0, -1.85}, {1.1, -1.3}, {1.1, -2.5}}, 0.14));
    // The knot covers the point (0, -1.85) where the two wings meet. Its top at -1.6 goes behind
    // the head, whose lowest point is -0.05 - 1.75 = -1.8.
    bow.shapes.push_back(Circle({0.0, -1.9}, 0.3));
    level.layers.push_back(bow);

    Layer head{"Orange"};
    head.shapes.push_back(RoundedPolygon({{-2.15, 0.4}, {-1.9, 2.55}, {-0.55, 1.55}}, 0.2));
    head.shapes.push_back(RoundedPolygon({{2.15, 0.4}, {1.9, 2.55}, {0.55, 1.55}}, 0.2));
    head.shapes.push_back(Ellipse({0.0, -0.05}, 2.2, 1.75));
    // Whiskers and a smile.
    for (double s : {-1.0, 1.0}) {
        // Multiplying x by s mirrors the whisker: its inner end is at -0.75 for s = -1 and at 0.75
        // for s = 1.
        head.details.push_back(
            {Curve({{s * 0.75, -0.55}, {s * 1.5, -0.4}, {s * 2.05, -0.15}}), Detail::Style::Line, 5});
        head.details.push_back(
            {Curve({{s * 0.75, -0.75}, {s * 1.5, -0.8}, {s * 2.05, -0.75}}), Detail::Style::Line, 5});
    }
    head.details.push_back({Curve({{-0.55, -0.9}, {-0.28, -1.1}, {0.0, -0.85}, {0.28, -1.1}, {0.55, -0.9}}),
                            Detail::Style::Line, 6});
    head.details.push_back({Curve({{-0.45, 1.55}, {-0.3, 1.15}}), Detail::Style::Line, 6});
    head.details.push_back({Curve({{0.0, 1.65}, {0.0, 1.25}}), Detail::Style::Line, 6});
    head.details.push_back({Curve({{0.45, 1.55}, {0.3, 1.15}}), Detail::Style::Line, 6});
    head.gloss.push_back({Curve({{-1.85, 0.25}, {-1.6, 0.95}, {-1.1, 1.35}}), 0.5, 16});
    level.layers.push_back(head);

    Layer pink{"Pink"};
    pink.shapes.push_back(RoundedPolygon({{-1.75, 1.0}, {-1.65, 2.0}, {-0.95, 1.45}}, 0.12));
    pink.shapes.push_back(RoundedPolygon({{1.75, 1.0}, {1.65, 2.0}, {0.95, 1.45}}, 0.12));
    pink.shapes.push_back(RoundedPolygon({{-0.38, -0.32}, {0.38, -0.32}, {0.0, -0.72}}, 0.12));
    level.layers.push_back(pink);

    Layer eyes{"Green"};
    for (double s : {-1.0, 1.0}) {
        eyes.shapes.push_back(Ellipse({s * 0.9, 0.45}, 0.5, 0.42));
        eyes.details.push_back({Ellipse({s * 0.9, 0.45}, 0.12, 0.32), Detail::Style::Dot});
        // The -0.2 is not multiplied by s, so both highlights sit left of their pupils, at x -1.1
        // and 0.7, as if lit from one side.
        eyes.gloss.push_back({Circle({s * 0.9 - 0.2, 0.62}, 0.07), 0.9, 0});
    }
    level.layers.push_back(eyes);
    return level;
}

}  // namespace levelart
