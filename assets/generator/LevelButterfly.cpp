/*
 * Builds the butterfly from left-hand shapes that are mirrored about x = 0, so the wings and their
 * spots stay symmetrical. The spots follow the wings they lie on, because a later layer covers
 * earlier ones, and the body comes last to hide the seam between the sides. Layers are copied into
 * the level, so each must be complete before it is added.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt ButterflyLevel() {
    LevelArt level{"butterfly", "Butterfly", 0.12, {}};
    const PathFn upperLeft = Blob({{-0.15, 0.55},
                                   {-0.55, 1.55},
                                   {-1.35, 2.3},
                                   {-2.25, 2.35},
                                   {-2.65, 1.75},
                                   {-2.45, 0.85},
                                   {-1.8, 0.2},
                                   {-0.9, -0.05},
                                   {-0.25, -0.05}});
    const PathFn lowerLeft = Blob({{-0.2, -0.15},
                                   {-1.0, -0.15},
                                   {-1.8, -0.55},
                                   {-2.1, -1.3},
                                   {-1.75, -2.1},
                                   {-1.0, -2.35},
                                   {-0.45, -1.85},
                                   {-0.15, -1.0}});
    const PathFn upperRight = MirrorX(upperLeft);
    const PathFn lowerRight = MirrorX(lowerLeft);
    // Shapes on the left wings, copied to the right ones.
    auto onBoth = [](Layer& layer, const PathFn& shape, const PathFn& left, const PathFn& right) {
        // Each copy is paired with the wing on its own side; the mirrored shape must go with the
        // right wing.
        layer.shapes.push_back({shape, left});
        layer.shapes.push_back({MirrorX(shape), right});
    };

    Layer pink{"Pink", {lowerLeft, lowerRight}};
    level.layers.push_back(pink);
    Layer sky{"SkyBlue"};
    onBoth(sky, Circle({-1.25, -1.4}, 0.38), lowerLeft, lowerRight);
    level.layers.push_back(sky);

    Layer purple{"Purple", {upperLeft, upperRight}};
    purple.gloss.push_back({Curve({{-2.3, 1.4}, {-2.15, 1.85}, {-1.8, 2.1}}), 0.5, 14});
    // These points are negated by hand rather than mirrored, so both gloss lines must be edited
    // together.
    purple.gloss.push_back({Curve({{2.3, 1.4}, {2.15, 1.85}, {1.8, 2.1}}), 0.5, 14});
    level.layers.push_back(purple);
    Layer orange{"Orange"};
    onBoth(orange, Ellipse({-2.2, 0.45}, 0.75, 0.55, 35), upperLeft, upperRight);
    level.layers.push_back(orange);
    Layer yellow{"Yellow"};
    onBoth(yellow, Circle({-1.3, 1.55}, 0.44), upperLeft, upperRight);
    // The smallest spot, about 34 px in radius, still leaves room for the centre of the 0.12
    // brush, which is about 20 px.
    onBoth(yellow, Circle({-0.6, 0.5}, 0.2), upperLeft, upperRight);
    level.layers.push_back(yellow);

    // The ellipse ends at y 1.0 and the head begins at 0.83, so the two overlap and form one
    // piece.
    Layer body{"DarkPurple", {Ellipse({0.0, -0.35}, 0.24, 1.35), Circle({0.0, 1.15}, 0.32)}};
    // The feelers start inside the head and end within the dots added below, so no loose line ends
    // show.
    body.details.push_back({Curve({{-0.12, 1.4}, {-0.35, 1.95}, {-0.75, 2.45}}), Detail::Style::Line, 6});
    body.details.push_back({Curve({{0.12, 1.4}, {0.35, 1.95}, {0.75, 2.45}}), Detail::Style::Line, 6});
    body.details.push_back({Circle({-0.77, 2.48}, 0.09), Detail::Style::Dot});
    body.details.push_back({Circle({0.77, 2.48}, 0.09), Detail::Style::Dot});
    body.gloss.push_back({Curve({{-0.08, -0.9}, {-0.1, -0.3}, {-0.08, 0.2}}), 0.45, 8});
    body.gloss.push_back({Circle({-0.1, 1.25}, 0.06), 0.7, 0});
    level.layers.push_back(body);
    return level;
}

}  // namespace levelart
