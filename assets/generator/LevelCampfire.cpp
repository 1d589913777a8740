/*
 * Builds a night camp from back to front: sky, trees, grass, tent and door, then logs, flame and
 * the yellow parts. Neighbouring areas overlap on purpose and rely on the push order to hide the
 * surplus, so coordinates and order have to change together.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt CampfireLevel() {
    LevelArt level{"campfire", "Campfire", 0.1, {}};

    // Reaches down to -1.0 while the grass starts at -0.85, so the two overlap by 0.15 and leave
    // no bare strip.
    Layer night{"DarkBlue", {RoundedRect({-2.75, -1.0}, {2.75, 2.75}, 0.3)}};
    for (const Vec2 at : std::vector<Vec2>{{-0.4, 2.4}, {0.6, 2.0}, {1.4, 2.5}, {-1.3, 1.9}, {2.3, 1.2}}) {
        night.details.push_back({Star(at, 0.12, 0.05, 5, 0, 0.0), Detail::Style::Paper, 3});
    }
    level.layers.push_back(night);

    Layer trees{"GreenBlue"};
    trees.shapes.push_back(RoundedPolygon({{1.6, -0.9}, {2.75, -0.9}, {2.2, 1.0}}, 0.1));
    trees.shapes.push_back(RoundedPolygon({{-2.75, -0.9}, {-1.95, -0.9}, {-2.4, 0.6}}, 0.1));
    level.layers.push_back(trees);

    Layer grass{"Green", {RoundedRect({-2.75, -2.75}, {2.75, -0.85}, 0.3)}};
    level.layers.push_back(grass);

    // The tent, its door flap open.
    Layer tent{"Orange", {RoundedPolygon({{-2.2, -1.6}, {0.3, -1.6}, {-0.95, 0.9}}, 0.08)}};
    level.layers.push_back(tent);
    Layer door{"DarkPurple", {RoundedPolygon({{-1.5, -1.6}, {-0.4, -1.6}, {-0.95, -0.3}}, 0.04)}};
    level.layers.push_back(door);

    Layer logs{"Purple"};
    // One bar turned 14 degrees both ways about its own centre, (1.6, -2.1), gives a crossed pair.
    logs.shapes.push_back(Turned(RoundedRect({0.75, -2.25}, {2.45, -1.95}, 0.15), {1.6, -2.1}, 14));
    logs.shapes.push_back(Turned(RoundedRect({0.75, -2.25}, {2.45, -1.95}, 0.15), {1.6, -2.1}, -14));
    level.layers.push_back(logs);

    const PathFn flame =
        Blob({{1.6, 0.4}, {2.15, -0.7}, {2.05, -1.5}, {1.6, -1.85}, {1.15, -1.5}, {1.05, -0.7}});
    Layer fire{"Red", {flame}};
    level.layers.push_back(fire);
    // The fire's heart and the moon share a pen.
    Layer yellow{"Yellow",
                 {Blob({{1.6, -0.55}, {1.85, -1.2}, {1.6, -1.7}, {1.35, -1.2}}), Circle({-2.0, 2.0}, 0.5)}};
    // Has to follow the fire, whose flame would hide the inner blob; BuildPaths would not throw
    // then, because the moon still shows.
    level.layers.push_back(yellow);
    return level;
}

}  // namespace levelart
