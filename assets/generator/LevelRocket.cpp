#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt RocketLevel() {
    LevelArt level{"rocket", "Rocket", 0.13, {}};
    // The rocket is drawn upright and then tilted to fly up to the right.
    const Vec2 pivot{0.0, 0.1};
    const double tilt = -32;
    const Vec2 shift{0.12, 0.12};
    auto tilted = [&](PathFn path) { return Moved(Turned(std::move(path), pivot, tilt), shift); };

    const PathFn body = tilted(Blob({{0.0, 2.35},
                                     {0.5, 1.85},
                                     {0.75, 1.0},
                                     {0.78, 0.0},
                                     {0.66, -0.8},
                                     {0.48, -1.25},
                                     {0.0, -1.3},
                                     {-0.48, -1.25},
                                     {-0.66, -0.8},
                                     {-0.78, 0.0},
                                     {-0.75, 1.0},
                                     {-0.5, 1.85}}));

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

    Layer flame{"Orange",
                {tilted(Blob({{-0.55, -1.0}, {0.55, -1.0}, {0.48, -1.7}, {0.0, -2.5}, {-0.48, -1.7}}))}};
    level.layers.push_back(flame);
    Layer core{"Yellow",
               {tilted(Blob({{-0.3, -1.1}, {0.3, -1.1}, {0.27, -1.55}, {0.0, -2.05}, {-0.27, -1.55}}))}};
    level.layers.push_back(core);

    Layer hull{"SkyBlue", {body}};
    hull.gloss.push_back({tilted(Curve({{-0.5, -0.5}, {-0.6, 0.3}, {-0.5, 1.0}})), 0.6, 16});
    level.layers.push_back(hull);

    Layer red{"Red"};
    red.shapes.push_back({tilted(RoundedRect({-2.0, 1.45}, {2.0, 3.0}, 0.0)), body});
    red.shapes.push_back(
        tilted(RoundedPolygon({{-0.62, -0.1}, {-1.25, -0.85}, {-1.2, -1.55}, {-0.58, -1.05}}, 0.12)));
    red.shapes.push_back(
        tilted(RoundedPolygon({{0.62, -0.1}, {1.25, -0.85}, {1.2, -1.55}, {0.58, -1.05}}, 0.12)));
    level.layers.push_back(red);

    Layer window{"GreenBlue", {tilted(Circle({0.0, 0.55}, 0.42))}};
    window.details.push_back({tilted(Circle({0.0, 0.55}, 0.42)), Detail::Style::Line, 12});
    window.gloss.push_back({tilted(Curve({{-0.22, 0.62}, {-0.15, 0.78}, {0.0, 0.84}})), 0.75, 12});
    level.layers.push_back(window);
    return level;
}

}  // namespace levelart
