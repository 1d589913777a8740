/*
 * Draws a rocket in upright coordinates and sends each of its parts through one shared tilt and
 * shift, while the sky and stars stay in the picture's own frame. Layers go from back to front:
 * sky, flame, flame core, hull, nose with fins, window. The hull and the nose share one body
 * outline, so they stay matched when it changes.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt RocketLevel() {
    LevelArt level{"rocket", "Rocket", 0.13, {}};
    // The rocket is drawn upright and then tilted to fly up to the right.
    const Vec2 pivot{0.0, 0.1};
    const double tilt = -32;
    const Vec2 shift{0.12, 0.12};
    // Turns about the pivot first and shifts afterwards; in the other order the shift itself would
    // be turned as well. The lambda holds pivot, tilt and shift by reference, so it may only be
    // called while this function runs.
    auto tilted = [&](PathFn path) { return Moved(Turned(std::move(path), pivot, tilt), shift); };

    // This outline is already tilted. Passing it through tilted again would turn it by 64 degrees
    // instead of 32.
    const PathFn body = tilted(Blob({{0.0, 2.3},
                                     {0.55, 1.8},
                                     {0.84, 1.0},
                                     {0.88, 0.0},
                                     {0.74, -0.75},
                                     {0.52, -1.15},
                                     {0.0, -1.22},
                                     {-0.52, -1.15},
                                     {-0.74, -0.75},
                                     {-0.88, 0.0},
                                     {-0.84, 1.0},
                                     {-0.55, 1.8}}));

    Layer night{"DarkBlue", {Circle({0.0, 0.0}, 2.75)}};
    for (const auto& [at, size] : std::vector<std::pair<Vec2, double>>{{{-1.7, 1.2}, 0.2},
                                                                       {{-0.9, 2.1}, 0.13},
                                                                       {{1.5, -1.2}, 0.16},
                                                                       {{1.9, 0.5}, 0.11},
                                                                       {{-0.3, -2.2}, 0.12},
                                                                       {{-2.1, -0.4}, 0.1},
                                                                       {{0.5, 2.3}, 0.1}}) {
        night.gloss.push_back({Star(at, size, size * 0.45, 4, 0, 0.01), 0.9, 0});
    }
    night.gloss.push_back({Circle({1.1, -2.0}, 0.05), 0.8, 0});
    night.gloss.push_back({Circle({-2.2, 0.7}, 0.05), 0.8, 0});
    level.layers.push_back(night);

    // A long flame with a short hot core at the nozzle, so the flame's tip stands well clear of the core.
    Layer flame{"Orange",
                {tilted(Blob({{-0.6, -0.95},
                              {0.6, -0.95},
                              {0.6, -1.7},
                              {0.4, -2.35},
                              {0.0, -2.72},
                              {-0.4, -2.35},
                              {-0.6, -1.7}}))}};
    level.layers.push_back(flame);
    // The flame and its core start at y = -0.95 and -1.0, above the body's lowest point at -1.22,
    // so the hull has to be pushed after them to hide their upper ends.
    Layer core{"Yellow",
               {tilted(Blob({{-0.34, -1.0}, {0.34, -1.0}, {0.3, -1.4}, {0.0, -1.78}, {-0.3, -1.4}}))}};
    level.layers.push_back(core);

    Layer hull{"SkyBlue", {body}};
    hull.gloss.push_back({tilted(Curve({{-0.5, -0.5}, {-0.6, 0.3}, {-0.5, 1.0}})), 0.6, 16});
    level.layers.push_back(hull);

    Layer red{"Red"};
    // The nose is a plain rectangle, 4 units wide from y = 1.45 upwards, while the body is at most
    // 1.76 wide. It takes its rounded form from the body outline given as its second path.
    red.shapes.push_back({tilted(RoundedRect({-2.0, 1.45}, {2.0, 3.0}, 0.0)), body});
    red.shapes.push_back(
        tilted(RoundedPolygon({{-0.74, -0.1}, {-1.4, -0.85}, {-1.35, -1.55}, {-0.62, -0.98}}, 0.12)));
    red.shapes.push_back(
        tilted(RoundedPolygon({{0.74, -0.1}, {1.4, -0.85}, {1.35, -1.55}, {0.62, -0.98}}, 0.12)));
    level.layers.push_back(red);

    // A small window high up leaves the hull room to pick its pen out below it.
    Layer window{"GreenBlue", {tilted(Circle({0.0, 0.72}, 0.36))}};
    // Repeats the window's circle as its rim, so both must be moved or resized together.
    window.details.push_back({tilted(Circle({0.0, 0.72}, 0.36)), Detail::Style::Line, 12});
    window.gloss.push_back({tilted(Curve({{-0.19, 0.78}, {-0.13, 0.92}, {0.0, 0.97}})), 0.75, 12});
    level.layers.push_back(window);
    return level;
}

}  // namespace levelart
