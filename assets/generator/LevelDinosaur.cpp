/*
 * Builds a dinosaur in front of an erupting volcano, from the sky forwards. The ground hides the
 * lower edges of sky and volcano, and the body hides the roots of the back spikes, so both must
 * stay later in the order. The body outline is used twice, as part of the green layer and as the
 * bound for the spots.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt DinosaurLevel() {
    LevelArt level{"dinosaur", "Dinosaur", 0.095, {}};

    Layer sky{"Pink", {RoundedRect({-2.75, -1.5}, {2.75, 2.75}, 0.35)}};
    level.layers.push_back(sky);
    Layer volcano{"DarkPurple",
                  {RoundedPolygon({{-2.75, -1.5}, {-0.3, -1.5}, {-1.25, 1.3}, {-1.95, 1.3}}, 0.1)}};
    level.layers.push_back(volcano);
    // Cloud and stream form one path; the stream starts at y 1.3, level with the crater's rim.
    Layer lava{"Red"};
    lava.shapes.push_back(Cloud({-1.6, 1.9}, 1.5, 1.0));
    lava.shapes.push_back(ThickCurve({{-1.55, 1.3}, {-1.45, 0.5}, {-1.7, -0.3}}, 0.4, 0.3));
    level.layers.push_back(lava);

    Layer ground{"Yellow", {RoundedRect({-2.75, -2.75}, {2.75, -1.4}, 0.35)}};
    level.layers.push_back(ground);

    // A long-necked dinosaur with a spiky back and spots.
    Layer spikes{"Orange"};
    for (int i = 0; i < 4; ++i) {
        // The parabola makes the row follow the arched back: the heights are 0.17, 0.33, 0.33 and
        // 0.17 for x 0.45, 1.0, 1.55 and 2.1.
        const Vec2 at{0.45 + 0.55 * i, 0.35 - 0.08 * (i - 1.5) * (i - 1.5)};
        spikes.shapes.push_back(
            RoundedPolygon({at + Vec2{-0.34, -0.25}, at + Vec2{0.0, 0.55}, at + Vec2{0.34, -0.25}}, 0.12));
    }
    level.layers.push_back(spikes);
    const PathFn body =
        Blob({{-0.1, -0.2}, {1.0, 0.45}, {2.1, 0.1}, {2.7, -0.9}, {2.2, -1.0}, {1.6, -1.2}, {0.3, -1.25}});
    Layer dino{"Green", {body}};
    dino.shapes.push_back(ThickCurve({{0.25, -0.5}, {-0.2, 0.8}, {0.05, 1.8}, {0.55, 2.1}}, 0.55, 0.45));
    dino.shapes.push_back(Ellipse({0.75, 2.15}, 0.55, 0.35, -10));
    // The legs start at -0.8, inside the body, so they merge with it in the same layer.
    dino.shapes.push_back(RoundedRect({0.4, -2.2}, {0.85, -0.8}, 0.15));
    dino.shapes.push_back(RoundedRect({1.55, -2.2}, {2.0, -0.8}, 0.15));
    dino.details.push_back({Circle({0.9, 2.25}, 0.08), Detail::Style::Dot});
    dino.details.push_back({Curve({{1.0, 2.0}, {1.2, 2.05}}), Detail::Style::Line, 4});
    level.layers.push_back(dino);
    // The spots are bounded by body alone, so one that is moved or enlarged cannot run onto the
    // neck or legs.
    Layer spots{"GreenBlue"};
    spots.shapes.push_back({Circle({0.7, -0.45}, 0.3), body});
    spots.shapes.push_back({Circle({1.55, -0.25}, 0.26), body});
    level.layers.push_back(spots);

    Layer egg{"SkyBlue", {Ellipse({-1.55, -2.15}, 0.42, 0.52)}};
    // The crack has no clip, so its ends are placed by hand: -1.95 and -1.15 lie just inside the
    // egg's sides, about -1.96 and -1.14 at that height.
    egg.details.push_back(
        {Curve({{-1.95, -2.05}, {-1.75, -1.9}, {-1.55, -2.1}, {-1.35, -1.9}, {-1.15, -2.05}}),
         Detail::Style::Line, 4});
    level.layers.push_back(egg);
    return level;
}

}  // namespace levelart
