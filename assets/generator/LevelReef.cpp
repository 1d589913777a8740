/*
 * Builds a square reef scene from the background forward: water, sand, weed, coral, a shell, a
 * crab and two fish. The water and the sand both use the same rounded square, written out twice,
 * so a change to one outline has to be made to the other as well.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt ReefLevel() {
    LevelArt level{"reef", "Coral Reef", 0.1, {}};

    Layer water{"SkyBlue", {RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}};
    water.details.push_back({Circle({-2.0, 2.1}, 0.12), Detail::Style::Paper, 4});
    water.details.push_back({Circle({-1.75, 1.7}, 0.08), Detail::Style::Paper, 4});
    water.gloss.push_back({Curve({{-2.45, 2.3}, {-2.0, 2.5}, {-1.5, 2.5}}), 0.45, 10});
    level.layers.push_back(water);

    std::vector<Vec2> floor = {{-2.75, -2.75}, {2.75, -2.75}, {2.75, -1.9}};
    // Walks the sand's upper edge from right to left, x going from 2.5 to -2.5, with crests at
    // -1.75 for even i and troughs at -1.95 for odd i. The direction carries on from the lower
    // right corner; running it the other way would make the outline cross itself.
    for (int i = 0; i <= 10; ++i) floor.push_back({2.5 - 0.5 * i, i % 2 == 0 ? -1.75 : -1.95});
    floor.push_back({-2.75, -1.9});
    Layer sand{"Yellow", {{Blob(floor), RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}}};
    level.layers.push_back(sand);

    Layer weed{"Green"};
    weed.shapes.push_back(ThickCurve({{-2.2, -1.9}, {-2.45, -1.0}, {-2.15, -0.2}, {-2.4, 0.5}}, 0.4, 0.2));
    weed.shapes.push_back(ThickCurve({{2.3, -1.9}, {2.05, -1.1}, {2.35, -0.4}}, 0.4, 0.2));
    level.layers.push_back(weed);

    Layer coral{"Pink"};
    coral.shapes.push_back(ThickCurve({{-0.9, -1.85}, {-0.95, -0.9}, {-1.4, -0.2}}, 0.38, 0.26));
    coral.shapes.push_back(ThickCurve({{-0.95, -1.1}, {-0.45, -0.55}, {-0.45, 0.0}}, 0.32, 0.24));
    level.layers.push_back(coral);

    Layer shell{"Purple", {Blob({{0.45, -1.7}, {1.25, -1.7}, {1.4, -2.2}, {0.85, -2.45}, {0.3, -2.2}})}};
    shell.details.push_back({Curve({{0.85, -1.75}, {0.85, -2.4}}), Detail::Style::Line, 4});
    level.layers.push_back(shell);

    Layer crab{"Red", {Ellipse({-1.65, -2.25}, 0.55, 0.32)}};
    crab.details.push_back({Circle({-1.85, -2.05}, 0.06), Detail::Style::Dot});
    crab.details.push_back({Circle({-1.45, -2.05}, 0.06), Detail::Style::Dot});
    level.layers.push_back(crab);

    // Two fish swimming the other way from each other.
    Layer clown{"Orange"};
    clown.shapes.push_back(Ellipse({0.75, 1.35}, 0.95, 0.6));
    // The tail's point at x = -0.05 lies inside the body, which ends at 0.75 - 0.95 = -0.2, so the
    // two shapes join into one fish. The other fish does the same on its right: 1.6 against 0.85 +
    // 0.85 = 1.7.
    clown.shapes.push_back(RoundedPolygon({{-0.05, 1.35}, {-0.65, 1.85}, {-0.65, 0.85}}, 0.1));
    clown.details.push_back({Circle({1.3, 1.5}, 0.1), Detail::Style::Dot});
    level.layers.push_back(clown);

    Layer tang{"GreenBlue"};
    tang.shapes.push_back(Ellipse({0.85, -0.45}, 0.85, 0.55));
    tang.shapes.push_back(RoundedPolygon({{1.6, -0.45}, {2.2, 0.05}, {2.2, -0.95}}, 0.1));
    tang.details.push_back({Circle({0.35, -0.3}, 0.09), Detail::Style::Dot});
    level.layers.push_back(tang);
    return level;
}

}  // namespace levelart
