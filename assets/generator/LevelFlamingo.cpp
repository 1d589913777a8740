/*
 * Builds the flamingo picture as a list of coloured layers, from sky and hills at the back to the
 * bird and its beak in front. Each layer is filled with shapes, line details or gloss strokes and
 * then appended, so the order of the appends is the stacking order. All positions are plain
 * coordinates in a square of about 2.75 units either way, with y growing upwards.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt FlamingoLevel() {
    LevelArt level{"flamingo", "Flamingo", 0.095, {}};

    Layer sky{"Yellow", {RoundedRect({-2.75, -0.9}, {2.75, 2.75}, 0.35)}};
    level.layers.push_back(sky);
    Layer sun{"Orange", {Circle({1.7, 1.8}, 0.7)}};
    level.layers.push_back(sun);
    // The inner braces group the two paths into one shape, the hills bounded by the rounded
    // square. The flat lower edge at -1.0 lies below the water's top at -0.85, so the water layer
    // hides it.
    Layer hills{"GreenBlue",
                {{Blob({{-2.75, -1.0},
                        {-2.75, 0.2},
                        {-1.7, 0.55},
                        {-0.6, -0.2},
                        {0.8, 0.3},
                        {2.75, -0.3},
                        {2.75, -1.0}}),
                  RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}}};
    level.layers.push_back(hills);

    Layer water{"SkyBlue", {RoundedRect({-2.75, -2.75}, {2.75, -0.85}, 0.35)}};
    water.gloss.push_back({Curve({{1.2, -1.8}, {1.8, -1.7}}), 0.6, 8});
    water.gloss.push_back({Curve({{-2.3, -2.4}, {-1.7, -2.3}}), 0.6, 8});
    level.layers.push_back(water);

    Layer reeds{"Green"};
    for (const auto& [x, h] : std::vector<std::pair<double, double>>{{1.6, 0.8}, {2.0, 1.3}, {2.4, 0.9}}) {
        // Every reed is rooted at y = -1.3, under the water's top edge, and leans 0.1 to the
        // right. The height is h * 1.6, so h = 1.3 gives 2.08 and a tip at y = 0.78.
        reeds.shapes.push_back(Leaf({x, -1.3}, {x + 0.1, -1.3 + h * 1.6}, 0.34));
    }
    level.layers.push_back(reeds);

    // The flamingo stands on one leg.
    Layer legs;
    // Both legs start at y = -0.5, inside the body ellipse, and their layer comes before the bird
    // so that the body covers the joints.
    legs.details.push_back({Curve({{-0.5, -0.5}, {-0.45, -1.9}}), Detail::Style::Line, 7});
    legs.details.push_back({Curve({{-0.3, -0.5}, {0.05, -1.05}, {-0.4, -1.2}}), Detail::Style::Line, 7});
    level.layers.push_back(legs);
    Layer bird{"Pink"};
    // Kept in a variable because the wing is paired with the same outline further down.
    const PathFn body = Ellipse({-0.55, 0.0}, 1.1, 0.62, -12);
    bird.shapes.push_back(body);
    bird.shapes.push_back(ThickCurve({{0.3, 0.2}, {0.65, 1.0}, {0.25, 1.8}, {0.55, 2.35}}, 0.36, 0.3));
    bird.shapes.push_back(Circle({0.75, 2.35}, 0.36));
    bird.details.push_back({Circle({0.85, 2.45}, 0.07), Detail::Style::Dot});
    level.layers.push_back(bird);
    Layer wing{"Red", {{Ellipse({-0.75, 0.1}, 0.75, 0.38, -15), body}}};
    level.layers.push_back(wing);
    Layer beak{"DarkPurple", {RoundedPolygon({{1.0, 2.5}, {1.55, 2.1}, {1.5, 1.7}, {1.05, 2.15}}, 0.06)}};
    level.layers.push_back(beak);
    return level;
}

}  // namespace levelart
