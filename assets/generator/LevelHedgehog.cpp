/*
 * Builds a hedgehog on grass with an apple on its back, falling leaves and a few berries. The coat
 * of spines is computed as a zigzag around an arc, while everything else is placed by hand to fit
 * it. The face follows the spines in the layer order so that it covers their right end.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt HedgehogLevel() {
    LevelArt level{"hedgehog", "Hedgehog", 0.095, {}};

    Layer sky{"SkyBlue", {RoundedRect({-2.75, -1.2}, {2.75, 2.75}, 0.35)}};
    level.layers.push_back(sky);
    Layer grass{
        "Green",
        {Blob({{-2.75, -2.75}, {2.75, -2.75}, {2.75, -1.1}, {1.0, -0.95}, {-1.2, -1.2}, {-2.75, -1.0}})}};
    level.layers.push_back(grass);

    // Spines all round the back, the face peeking out to the right.
    std::vector<Vec2> spikes;
    // Fifteen points sweep from 9 to 180 degrees. Even ones lie on radius 2.0 and odd ones on
    // 1.55, so the run starts and ends on a tip, with eight tips in all. The closing edge from
    // (-2.4, -1.3) back to about (1.77, -1.0) forms the underside.
    for (int i = 0; i <= 14; ++i) {
        const double a = 3.14159265 * (0.05 + 0.95 * i / 14.0);
        const double r = i % 2 == 0 ? 2.0 : 1.55;
        spikes.push_back({-0.3 + r * std::cos(a) * 1.05, -1.3 + r * std::sin(a) * 0.95});
    }
    Layer spines{"DarkPurple", {RoundedPolygon(spikes, 0.1)}};
    level.layers.push_back(spines);

    Layer face{
        "Pink",
        {Blob(
            {{0.8, 0.2}, {1.55, -0.2}, {2.55, -0.55}, {2.4, -1.05}, {1.5, -1.3}, {0.6, -1.3}, {0.4, -0.6}})}};
    face.details.push_back({Circle({1.45, -0.45}, 0.1), Detail::Style::Dot});
    face.details.push_back({Circle({2.55, -0.8}, 0.16), Detail::Style::Dot});
    face.details.push_back({Curve({{1.75, -0.95}, {2.0, -1.05}, {2.2, -0.95}}), Detail::Style::Line, 5});
    level.layers.push_back(face);

    // Set on a spine: the tip for i = 8 falls at about (-0.90, 0.52), close to the apple's centre.
    // Changing the arc or the number of points moves that tip away.
    Layer apple{"Red", {Circle({-0.9, 0.45}, 0.5)}};
    apple.details.push_back({Curve({{-0.9, 0.9}, {-0.85, 1.2}}), Detail::Style::Line, 7});
    apple.gloss.push_back({Curve({{-1.15, 0.5}, {-1.05, 0.75}}), 0.6, 8});
    level.layers.push_back(apple);

    Layer yellow{"Yellow"}, orange{"Orange"};
    yellow.shapes.push_back(Leaf({-2.6, 1.9}, {-1.5, 2.4}, 0.7));
    yellow.shapes.push_back(Leaf({1.3, 2.2}, {2.3, 1.6}, 0.7));
    orange.shapes.push_back(Leaf({-1.45, 1.95}, {-0.45, 2.35}, 0.7));
    orange.shapes.push_back(Leaf({1.2, 1.2}, {2.2, 0.8}, 0.7));
    level.layers.push_back(yellow);
    level.layers.push_back(orange);

    Layer berries{"Purple"};
    for (const Vec2 at : std::vector<Vec2>{{-2.3, -2.2}, {-1.85, -2.35}, {-2.1, -1.85}})
        berries.shapes.push_back(Circle(at, 0.3));
    level.layers.push_back(berries);
    return level;
}

}  // namespace levelart
