/*
 * Builds a potted cactus in front of a sun. The flower is layered over the cactus, and the pot
 * comes last so that it hides the foot of the trunk.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt CactusLevel() {
    LevelArt level{"cactus", "Cactus", 0.14, {}};

    Layer sun{"Yellow", {Circle({1.85, 1.95}, 0.62)}};
    sun.gloss.push_back({Curve({{1.5, 2.05}, {1.6, 2.32}, {1.82, 2.45}}), 0.6, 12});
    level.layers.push_back(sun);

    Layer cactus{"Green"};
    // Both arms start close to the trunk's centre line, which leaves their joints for the trunk to
    // cover.
    cactus.shapes.push_back(ThickCurve({{-0.3, -0.05}, {-1.2, -0.1}, {-1.35, 0.5}, {-1.35, 1.0}}, 0.6));
    cactus.shapes.push_back(ThickCurve({{0.3, 0.4}, {1.05, 0.35}, {1.2, 0.85}, {1.2, 1.15}}, 0.55));
    // The trunk last, so the arms tuck in behind it.
    cactus.shapes.push_back(ThickCurve({{0.0, -1.0}, {0.0, 0.5}, {0.0, 1.55}}, 1.05));
    // The ribs run down to y -0.9, below the top of the pot's rim at -0.75, so their lower ends
    // are hidden.
    for (double x : {-0.2, 0.2}) {
        cactus.details.push_back({Curve({{x, 1.45}, {x, -0.9}}), Detail::Style::Line, 4});
    }
    // The last two spines sit on the arms and must move with them.
    for (const Vec2 at :
         std::vector<Vec2>{{-0.35, 0.9}, {0.35, 0.3}, {-0.35, -0.3}, {-1.35, 0.75}, {1.2, 0.9}}) {
        cactus.details.push_back({Curve({at, at + Vec2{0.12, 0.08}}), Detail::Style::Line, 4});
    }
    cactus.gloss.push_back({Curve({{-0.32, 0.1}, {-0.32, 0.7}, {-0.3, 1.2}}), 0.5, 10});
    level.layers.push_back(cactus);

    Layer flower{"Pink", {Star({0.0, 2.0}, 0.58, 0.3, 5, 90, 0.12)}};
    flower.details.push_back({Circle({0.0, 2.0}, 0.1), Detail::Style::Dot});
    level.layers.push_back(flower);

    Layer pot{"Orange"};
    pot.shapes.push_back(RoundedPolygon({{-1.05, -1.2}, {1.05, -1.2}, {0.8, -2.6}, {-0.8, -2.6}}, 0.1));
    // Added after the tapered part, whose top edge at y -1.2 it covers.
    pot.shapes.push_back(RoundedRect({-1.35, -1.45}, {1.35, -0.75}, 0.1));
    pot.gloss.push_back({Curve({{-0.75, -1.7}, {-0.65, -2.3}}), 0.5, 12});
    level.layers.push_back(pot);
    return level;
}

}  // namespace levelart
