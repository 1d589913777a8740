/*
 * Builds a lighthouse at night, with beams, rocks and a choppy sea. The tower is stacked from
 * parts that overlap slightly, and each later layer hides the seams of the ones before it: the
 * gallery covers the tower's top, the rocks cover its foot, and the sea covers the base of the
 * rocks.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt LighthouseLevel() {
    LevelArt level{"lighthouse", "Lighthouse", 0.1, {}};

    Layer night{"DarkBlue", {RoundedRect({-2.75, -1.3}, {2.75, 2.75}, 0.3)}};
    for (const Vec2 at : std::vector<Vec2>{{-2.3, 2.3}, {-1.4, 2.5}, {2.2, 2.4}, {1.3, 2.55}, {-2.4, -0.6}}) {
        night.details.push_back({Star(at, 0.12, 0.05, 5, 0, 0.0), Detail::Style::Paper, 3});
    }
    level.layers.push_back(night);

    // Beams fan out from the lamp to both sides.
    Layer light{"Yellow"};
    // Both beams start from the same lamp point, (0, 1.95), inside the lantern box. Beams and
    // lantern share the layer and so form one lit area.
    light.shapes.push_back(RoundedPolygon({{0.0, 1.95}, {-2.75, 2.45}, {-2.75, 1.05}}, 0.0));
    light.shapes.push_back(RoundedPolygon({{0.0, 1.95}, {2.75, 1.5}, {2.75, 0.3}}, 0.0));
    light.shapes.push_back(RoundedRect({-0.42, 1.45}, {0.42, 2.1}, 0.05));
    level.layers.push_back(light);

    const PathFn tower = RoundedPolygon({{-0.85, -1.75}, {0.85, -1.75}, {0.52, 1.3}, {-0.52, 1.3}}, 0.04);
    Layer white{"Pink", {tower}};
    level.layers.push_back(white);
    Layer stripes{"Red"};
    // The bars are wider than the tower and overshoot its foot and top by 0.05. Pairing them with
    // the tower's outline gives the stripes its slanted sides.
    stripes.shapes.push_back({RoundedRect({-1.0, -1.8}, {1.0, -0.95}, 0.0), tower});
    stripes.shapes.push_back({RoundedRect({-1.0, 0.45}, {1.0, 1.35}, 0.0), tower});
    level.layers.push_back(stripes);

    Layer door{"GreenBlue", {RoundedRect({-0.24, -1.75}, {0.24, -1.1}, 0.1)}};
    level.layers.push_back(door);

    Layer roof{"DarkPurple"};
    roof.shapes.push_back(RoundedRect({-0.75, 1.25}, {0.75, 1.5}, 0.05));
    roof.shapes.push_back(RoundedPolygon({{-0.6, 2.05}, {0.6, 2.05}, {0.0, 2.6}}, 0.06));
    level.layers.push_back(roof);

    Layer rocks{"Purple"};
    rocks.shapes.push_back(
        Blob({{-1.8, -1.6}, {-1.0, -1.35}, {1.1, -1.4}, {1.9, -1.65}, {1.6, -2.2}, {-1.5, -2.2}}));
    level.layers.push_back(rocks);

    // The outline goes along the bottom to the right, up that side, and then back along the waves,
    // so the crests must run from right to left. They go from x = 2.5 to -2.5 in steps of 0.5,
    // alternating between -1.85 and -2.05.
    std::vector<Vec2> waves = {{-2.75, -2.75}, {2.75, -2.75}, {2.75, -1.9}};
    for (int i = 0; i <= 10; ++i) waves.push_back({2.5 - 0.5 * i, i % 2 == 0 ? -1.85 : -2.05});
    waves.push_back({-2.75, -1.9});
    Layer sea{"Blue", {Blob(waves)}};
    sea.gloss.push_back({Curve({{-1.6, -2.4}, {-1.2, -2.3}, {-0.8, -2.4}}), 0.5, 8});
    level.layers.push_back(sea);
    return level;
}

}  // namespace levelart
