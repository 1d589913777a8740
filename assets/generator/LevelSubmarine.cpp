/*
 * Builds an underwater scene in which later layers hide the loose ends of earlier ones. The sea
 * outline is kept in a variable because it also trims the sand to the rounded corners of the
 * picture. Weed goes in before sand, and the tower before the hull, so that their lower ends are
 * covered.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt SubmarineLevel() {
    LevelArt level{"submarine", "Submarine", 0.1, {}};

    const PathFn water = RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35);
    Layer sea{"Blue", {water}};
    for (const auto& [at, r] : std::vector<std::pair<Vec2, double>>{
             {{-2.2, 1.2}, 0.14}, {{-2.0, 1.65}, 0.1}, {{-2.25, 2.0}, 0.07}, {{2.3, -0.6}, 0.1}}) {
        sea.details.push_back({Circle(at, r), Detail::Style::Paper, 4});
    }
    level.layers.push_back(sea);

    Layer weed{"Green"};
    // The roots start at y -2.45, below the sand's upper edge, which covers them.
    weed.shapes.push_back(
        ThickCurve({{-1.9, -2.45}, {-2.2, -1.9}, {-1.85, -1.1}, {-2.15, -0.5}}, 0.45, 0.32));
    weed.shapes.push_back(ThickCurve({{2.4, -2.45}, {2.2, -2.0}, {2.45, -1.35}}, 0.45, 0.32));
    level.layers.push_back(weed);
    Layer sand{
        "GreenBlue",
        {{Blob({{-2.75, -2.75}, {2.75, -2.75}, {2.75, -2.2}, {0.8, -2.05}, {-1.0, -2.3}, {-2.75, -2.1}}),
          water}}};
    level.layers.push_back(sand);

    const PathFn hull = Ellipse({0.0, 0.3}, 2.1, 0.95);
    // The tower's foot at 0.9 lies under the hull, whose top is at 0.3 + 0.95 = 1.25.
    Layer tower{"Orange", {RoundedRect({-0.7, 0.9}, {0.6, 1.85}, 0.2)}};
    tower.shapes.push_back(ThickCurve({{0.25, 1.8}, {0.25, 2.45}, {0.8, 2.45}}, 0.22));
    level.layers.push_back(tower);
    Layer body{"Yellow", {hull}};
    level.layers.push_back(body);
    Layer windows{"SkyBlue"};
    for (double x : {-1.0, 0.0, 1.0}) {
        // The same circle serves as the pane and as its drawn rim, so a change of centre or radius
        // has to be made in both lines.
        windows.shapes.push_back(Circle({x, 0.35}, 0.33));
        windows.details.push_back({Circle({x, 0.35}, 0.33), Detail::Style::Line, 10});
    }
    windows.gloss.push_back({Curve({{-1.15, 0.45}, {-1.05, 0.55}}), 0.8, 8});
    level.layers.push_back(windows);
    Layer propeller{"Red"};
    propeller.shapes.push_back(Ellipse({-2.35, 0.75}, 0.22, 0.5, -10));
    propeller.shapes.push_back(Ellipse({-2.35, -0.15}, 0.22, 0.5, 10));
    level.layers.push_back(propeller);

    Layer fish{"Pink", {Ellipse({1.3, -1.45}, 0.6, 0.38)}};
    // The tail's point at x 1.8 reaches 0.1 into the fish, which ends at 1.9, so the two join.
    fish.shapes.push_back(RoundedPolygon({{1.8, -1.45}, {2.3, -1.1}, {2.3, -1.8}}, 0.06));
    fish.details.push_back({Circle({0.95, -1.38}, 0.07), Detail::Style::Dot});
    fish.shapes.push_back(Ellipse({-0.65, -1.2}, 0.5, 0.32));
    fish.shapes.push_back(RoundedPolygon({{-0.22, -1.2}, {0.2, -0.92}, {0.2, -1.48}}, 0.05));
    fish.details.push_back({Circle({-0.95, -1.14}, 0.06), Detail::Style::Dot});
    level.layers.push_back(fish);
    return level;
}

}  // namespace levelart
