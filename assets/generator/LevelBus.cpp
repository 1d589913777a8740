/*
 * Builds the bus from back to front: road line, body, bumper, windows, lights and wheels. The
 * order matters because the bumper covers the bottom of the body and the wheels cover both the
 * bumper and the road line.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt BusLevel() {
    LevelArt level{"bus", "Bus", 0.13, {}};

    Layer road;
    road.details.push_back({Curve({{-2.85, -1.95}, {2.85, -1.95}}), Detail::Style::Line, 6});
    level.layers.push_back(road);

    const PathFn body = RoundedRect({-2.65, -1.45}, {2.65, 1.75}, 0.35);
    Layer yellow{"Yellow", {body}};
    yellow.gloss.push_back({Curve({{-2.4, 1.55}, {-1.0, 1.6}, {1.0, 1.6}}), 0.55, 10});
    level.layers.push_back(yellow);

    // A bumper along the bottom, the wheels in front of it.
    Layer stripe{"Red", {RoundedRect({-2.8, -1.65}, {2.8, -1.1}, 0.15)}};
    level.layers.push_back(stripe);

    Layer windows{"SkyBlue"};
    // Each window is 0.85 wide and starts 1.05 after the last, which leaves 0.2 of yellow between
    // them.
    for (double x : {-2.35, -1.3, -0.25})
        windows.shapes.push_back(RoundedRect({x, 0.55}, {x + 0.85, 1.4}, 0.1));
    windows.shapes.push_back(RoundedRect({0.85, 0.55}, {2.35, 1.4}, 0.1));
    // Each value is a window's left edge plus 0.2, so this list must change with the windows.
    for (double x : {-2.15, -1.1, -0.05, 1.05}) {
        windows.gloss.push_back({Curve({{x, 0.8}, {x + 0.25, 1.2}}), 0.7, 9});
    }
    level.layers.push_back(windows);

    Layer lights{"Orange"};
    lights.shapes.push_back(RoundedRect({2.1, -0.85}, {2.5, -0.4}, 0.08));
    lights.shapes.push_back(RoundedRect({-2.5, -0.85}, {-2.1, -0.4}, 0.08));
    level.layers.push_back(lights);

    Layer wheels{"DarkBlue"};
    for (double x : {-1.5, 1.6}) {
        // The wheel reaches down to y -2.0, just past the road line at -1.95, so it stands on the
        // road.
        wheels.shapes.push_back(Circle({x, -1.45}, 0.55));
        wheels.details.push_back({Circle({x, -1.45}, 0.2), Detail::Style::Paper, 6});
    }
    level.layers.push_back(wheels);
    return level;
}

}  // namespace levelart
