/*
 * Builds a peacock facing the viewer with its tail spread. The tail is a half disc centred low on
 * the bird, and its eye spots are computed on two rings around that same point. The bird, wing,
 * beak and crest follow in front and cover the middle of the fan.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt PeacockLevel() {
    LevelArt level{"peacock", "Peacock", 0.09, {}};

    Layer sky{"Pink", {RoundedRect({-2.75, -1.9}, {2.75, 2.75}, 0.35)}};
    level.layers.push_back(sky);
    Layer ground{"Yellow", {RoundedRect({-2.75, -2.75}, {2.75, -1.75}, 0.35)}};
    level.layers.push_back(ground);

    // The fan of the tail, each feather with an eye.
    const Vec2 root{0.0, -1.2};
    // With a radius of 3.2 the fan is wider than the picture, so it is paired with a rounded
    // rectangle that ends it at x = -2.7 and 2.7. Its top, at -1.2 + 3.2 = 2.0, is not affected.
    const PathFn fan = ArcBand(root, 0.0, 3.2, 0, 180);
    Layer tail{"Green", {{fan, RoundedRect({-2.7, -1.8}, {2.7, 2.7}, 0.3)}}};
    level.layers.push_back(tail);
    Layer eyes{"GreenBlue"};
    for (int ring = 0; ring < 2; ++ring) {
        const int count = ring == 0 ? 5 : 4;
        const double r = ring == 0 ? 2.45 : 1.6;
        for (int i = 0; i < count; ++i) {
            // The outer ring has spots at 15, 52.5, 90, 127.5 and 165 degrees, the inner one at
            // 33, 71, 109 and 147. Both are symmetrical about the vertical, and the inner spots
            // fall between the outer ones. A new count needs a new start and step to keep it so.
            const double a = (ring == 0 ? 15.0 : 33.0) + (ring == 0 ? 37.5 : 38.0) * i;
            const Vec2 at = root + Rotate({r, 0}, a);
            if (at.y > 2.45) continue;
            // Turned by the same angle as its position, so the long axis points away from the root
            // like a feather.
            eyes.shapes.push_back(Ellipse(at, 0.42, 0.3, a));
            eyes.details.push_back({Circle(at, 0.1), Detail::Style::Dot});
        }
    }
    level.layers.push_back(eyes);

    const PathFn body = Blob({{0.0, 1.35},
                              {0.35, 0.8},
                              {0.3, 0.0},
                              {0.75, -0.9},
                              {0.3, -1.6},
                              {-0.3, -1.6},
                              {-0.75, -0.9},
                              {-0.3, 0.0},
                              {-0.35, 0.8}});
    Layer bird{"Blue", {body}};
    bird.shapes.push_back(Circle({0.0, 1.3}, 0.4));
    bird.details.push_back({Circle({0.12, 1.4}, 0.07), Detail::Style::Dot});
    level.layers.push_back(bird);
    Layer wing{"DarkBlue", {{Ellipse({0.05, -0.95}, 0.45, 0.6), body}}};
    level.layers.push_back(wing);
    Layer beak{"Orange", {RoundedPolygon({{0.25, 1.58}, {1.1, 1.3}, {0.28, 1.0}}, 0.06)}};
    level.layers.push_back(beak);
    Layer crest{"Purple"};
    for (double x : {-0.35, 0.0, 0.35})
        crest.shapes.push_back(Circle({x, 2.15 + (x == 0.0 ? 0.1 : 0.0)}, 0.2));
    level.layers.push_back(crest);
    Layer stalks;
    for (double x : {-0.35, 0.0, 0.35})
        stalks.details.push_back(
            {Curve({{0.0, 1.65}, {x, 2.0 + (x == 0.0 ? 0.1 : 0.0)}}), Detail::Style::Line, 4});
    stalks.details.push_back({Curve({{-0.2, -1.6}, {-0.2, -2.2}}), Detail::Style::Line, 7});
    stalks.details.push_back({Curve({{0.2, -1.6}, {0.2, -2.2}}), Detail::Style::Line, 7});
    level.layers.push_back(stalks);
    return level;
}

}  // namespace levelart
