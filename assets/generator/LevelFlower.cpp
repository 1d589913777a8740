/*
 * Composes a potted flower, from leaves and stem at the back to the flower's centre at the front.
 * The stem is longer than what shows: the pot and its rim cover the lower end, and the yellow disc
 * covers the upper one. Petals, disc and seeds are placed from one head point, while the stem and
 * the highlights use fixed coordinates and do not follow it.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt FlowerLevel() {
    LevelArt level{"flower", "Flower", 0.14, {}};
    const Vec2 head{0.0, 1.05};

    Layer green{"Green"};
    green.shapes.push_back(Leaf({0.08, -0.55}, {1.35, 0.05}, 0.6));
    green.shapes.push_back(Leaf({-0.05, -0.95}, {-1.3, -0.45}, 0.55));
    green.shapes.push_back(ThickCurve({{0.0, -1.6}, {0.12, -0.6}, {-0.08, 0.2}, {0.0, 0.9}}, 0.32));
    green.details.push_back({Curve({{0.25, -0.5}, {0.75, -0.2}, {1.15, 0.0}}), Detail::Style::Line, 4});
    green.details.push_back({Curve({{-0.2, -0.88}, {-0.7, -0.62}, {-1.1, -0.5}}), Detail::Style::Line, 4});
    level.layers.push_back(green);

    Layer orange{"Orange",
                 {RoundedPolygon({{-0.92, -1.5}, {0.92, -1.5}, {0.7, -2.72}, {-0.7, -2.72}}, 0.12)}};
    orange.gloss.push_back({Curve({{-0.55, -1.95}, {-0.5, -2.4}}), 0.55, 16});
    level.layers.push_back(orange);

    Layer red{"Red", {RoundedRect({-1.12, -1.82}, {1.12, -1.3}, 0.12)}};
    level.layers.push_back(red);

    Layer pink{"Pink"};
    for (int i = 0; i < 6; ++i) {
        const double angle = 90.0 + 60.0 * i;
        // Angles are in degrees, and six steps of 60 close the ring. Using the same angle for the
        // ellipse points its long axis outward. A petal covers distances 0.82 - 0.62 = 0.2 to 1.44
        // from the head, so the disc of radius 0.55 hides the inner ends.
        const Vec2 at = head + Rotate({0.82, 0.0}, angle);
        pink.shapes.push_back(Ellipse(at, 0.62, 0.42, angle));
    }
    level.layers.push_back(pink);

    Layer yellow{"Yellow", {Circle(head, 0.55)}};
    for (const Vec2& seed : EllipsePoints(head, 0.3, 0.3, 6, 0, 30)) {
        yellow.details.push_back({Circle(seed, 0.05), Detail::Style::Dot});
    }
    yellow.details.push_back({Circle(head, 0.05), Detail::Style::Dot});
    yellow.gloss.push_back({Curve({{-0.32, 1.25}, {-0.18, 1.42}}), 0.75, 12});
    level.layers.push_back(yellow);
    return level;
}

}  // namespace levelart
