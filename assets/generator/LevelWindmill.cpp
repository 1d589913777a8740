/*
 * Builds a windmill on a hill with rows of tulips. Scenery goes in first, then the tower with its
 * roof and door, and the sails last, since they cross roof and tower. Overlaps hide the joins: the
 * roof's base at 1.0 covers the tower's top at 1.1.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt WindmillLevel() {
    LevelArt level{"windmill", "Windmill", 0.095, {}};

    Layer sky{"SkyBlue", {RoundedRect({-2.75, -1.0}, {2.75, 2.75}, 0.35)}};
    level.layers.push_back(sky);
    Layer sun{"Yellow", {Circle({-2.0, 2.0}, 0.5)}};
    level.layers.push_back(sun);

    Layer hill{
        "Green",
        {Blob({{-2.75, -2.75}, {2.75, -2.75}, {2.75, -0.7}, {1.0, -0.5}, {-1.0, -0.9}, {-2.75, -0.6}})}};
    level.layers.push_back(hill);
    // Rows of tulips cross the field.
    Layer tulips{"Pink"};
    for (int row = 0; row < 2; ++row) {
        const double y = -2.45 + 0.7 * row;
        tulips.shapes.push_back(ThickCurve({{-2.6, y}, {-0.6, y + 0.15}, {2.6, y}}, 0.36));
    }
    level.layers.push_back(tulips);

    Layer tower{"Orange", {RoundedPolygon({{-0.85, -1.6}, {0.85, -1.6}, {0.5, 1.1}, {-0.5, 1.1}}, 0.06)}};
    tower.details.push_back({Circle({0.0, 0.45}, 0.18), Detail::Style::Paper, 5});
    level.layers.push_back(tower);
    Layer roof{"Red", {RoundedPolygon({{-1.0, 1.0}, {1.0, 1.0}, {0.0, 2.3}}, 0.1)}};
    level.layers.push_back(roof);
    Layer door{"DarkPurple", {RoundedRect({-0.3, -1.6}, {0.3, -0.75}, 0.2)}};
    level.layers.push_back(door);

    // Four sails crossing at the hub.
    const Vec2 hub{0.0, 1.45};
    Layer sails{"Blue"};
    for (int i = 0; i < 4; ++i) {
        // A sail is turned about the origin first and then moved to the hub; in the other order it
        // would swing around the origin. Starting 0.3 out, beyond the 0.28 half width, keeps
        // neighbouring sails apart.
        sails.shapes.push_back(
            Moved(Turned(RoundedRect({0.3, -0.22}, {1.95, 0.28}, 0.05), {0, 0}, 45 + 90.0 * i), hub));
    }
    sails.details.push_back({Circle(hub, 0.15), Detail::Style::Dot});
    level.layers.push_back(sails);
    return level;
}

}  // namespace levelart
