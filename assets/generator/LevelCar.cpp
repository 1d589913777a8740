/*
 * Builds the car picture as a stack of coloured layers listed from back to front, so a later layer
 * covers what it overlaps. The road line goes down first, then the body, and the windows, lamp and
 * wheels are laid over the body. A layer is filled completely before it is appended to the level.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt CarLevel() {
    LevelArt level{"car", "Car", 0.15, {}};

    Layer road;
    road.details.push_back({Curve({{-2.8, -1.75}, {2.8, -1.75}}), Detail::Style::Line, 6});
    level.layers.push_back(road);

    const PathFn body = RoundedPolygon({{-2.6, -1.2},
                                        {2.6, -1.2},
                                        {2.6, -0.15},
                                        {2.2, 0.25},
                                        {1.15, 0.4},
                                        {0.55, 1.45},
                                        {-1.25, 1.45},
                                        {-1.95, 0.4},
                                        {-2.6, 0.25}},
                                       0.3);
    Layer red{"Red", {body}};
    red.details.push_back({Curve({{0.0, 0.35}, {0.0, -0.95}}), Detail::Style::Line, 5});
    red.details.push_back({RoundedRect({0.25, -0.05}, {0.6, 0.05}, 0.04), Detail::Style::Dot});
    red.gloss.push_back({Curve({{-2.3, -0.1}, {-1.0, 0.05}, {0.8, 0.05}}), 0.5, 12});
    level.layers.push_back(red);

    Layer glass{"SkyBlue"};
    glass.shapes.push_back(RoundedPolygon({{-1.55, 0.45}, {-0.2, 0.45}, {-0.2, 1.2}, {-1.05, 1.2}}, 0.08));
    // The gap from x -0.2 to 0.2 between the windows leaves a pillar centred on the door line at x
    // 0.
    glass.shapes.push_back(RoundedPolygon({{0.2, 0.45}, {0.95, 0.45}, {0.45, 1.2}, {0.2, 1.2}}, 0.08));
    glass.gloss.push_back({Curve({{-1.2, 0.6}, {-0.9, 1.0}}), 0.7, 10});
    level.layers.push_back(glass);

    Layer lamp{"Yellow", {Ellipse({2.35, -0.45}, 0.3, 0.34)}};
    level.layers.push_back(lamp);

    Layer wheels{"DarkBlue"};
    for (double x : {-1.5, 1.5}) {
        // The centre lies on the body's lower edge, so half the wheel hangs below it. Its bottom,
        // -1.2 - 0.62 = -1.82, dips just under the road line at -1.75.
        wheels.shapes.push_back(Circle({x, -1.2}, 0.62));
        wheels.details.push_back({Circle({x, -1.2}, 0.24), Detail::Style::Paper, 6});
    }
    level.layers.push_back(wheels);
    return level;
}

}  // namespace levelart
