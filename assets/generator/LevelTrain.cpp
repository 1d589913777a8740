/*
 * Builds a train heading right, pushed from back to front: rails, smoke, chimney, engine, window,
 * wagon and wheels. Neighbouring parts overlap on purpose, so that a later layer hides the joint.
 * The wheels come last and cover the lower edges of the engine and the wagon at y = -1.55.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt TrainLevel() {
    LevelArt level{"train", "Train", 0.12, {}};

    Layer rails;
    rails.details.push_back({Curve({{-2.85, -2.05}, {2.85, -2.05}}), Detail::Style::Line, 7});
    level.layers.push_back(rails);

    Layer smoke{"SkyBlue"};
    smoke.shapes.push_back(Cloud({0.95, 1.95}, 1.1, 0.75));
    smoke.shapes.push_back(Cloud({2.05, 2.45}, 0.95, 0.6));
    level.layers.push_back(smoke);

    Layer chimney{"Orange"};
    // The chimney's foot at y = 0.1 is below the boiler's top at 0.35, so the engine layer covers
    // it.
    chimney.shapes.push_back(RoundedPolygon({{0.55, 0.1}, {1.05, 0.1}, {1.3, 1.45}, {0.3, 1.45}}, 0.08));
    // The cow catcher at the front.
    chimney.shapes.push_back(RoundedPolygon({{2.2, -0.9}, {2.2, -1.85}, {2.85, -1.85}}, 0.08));
    level.layers.push_back(chimney);

    Layer engine{"Red"};
    engine.shapes.push_back(RoundedRect({-0.3, -1.55}, {2.3, 0.35}, 0.2));
    engine.shapes.push_back(RoundedRect({-1.35, -1.55}, {0.15, 1.65}, 0.15));
    engine.shapes.push_back(RoundedRect({-1.6, 1.5}, {0.4, 1.95}, 0.1));
    engine.gloss.push_back({Curve({{0.1, 0.05}, {1.2, 0.12}, {2.0, 0.05}}), 0.5, 10});
    level.layers.push_back(engine);

    Layer window{"Yellow", {RoundedRect({-1.05, 0.4}, {-0.15, 1.3}, 0.1)}};
    window.gloss.push_back({Curve({{-0.9, 0.6}, {-0.6, 1.05}}), 0.7, 9});
    level.layers.push_back(window);

    Layer wagon{"Green", {RoundedRect({-2.85, -1.55}, {-1.55, 0.2}, 0.15)}};
    // The coupling bridges the gap between the wagon's right edge at -1.55 and the cab's left edge
    // at -1.35.
    wagon.details.push_back({Curve({{-1.55, -1.1}, {-1.35, -1.1}}), Detail::Style::Line, 8});
    wagon.details.push_back({RoundedRect({-2.6, -0.45}, {-1.8, -0.05}, 0.06), Detail::Style::Paper, 5});
    level.layers.push_back(wagon);

    Layer wheels{"DarkBlue"};
    for (const auto& [x, r] :
         std::vector<std::pair<double, double>>{{-2.3, 0.42}, {-0.75, 0.5}, {0.6, 0.42}, {1.65, 0.42}}) {
        // All axles share one height, so the radius decides where a wheel ends: at -2.02 for 0.42
        // and -2.1 for 0.5, close to the rail at -2.05.
        wheels.shapes.push_back(Circle({x, -1.6}, r));
        wheels.details.push_back({Circle({x, -1.6}, 0.13), Detail::Style::Paper, 5});
    }
    level.layers.push_back(wheels);
    return level;
}

}  // namespace levelart
