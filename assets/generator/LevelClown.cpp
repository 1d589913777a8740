/*
 * Stacks up a clown's head from back to front, with the hair and bow wings behind the face and the
 * knot, hat, eyes and nose in front of it. Parts that share a colour share a layer even when they
 * lie far apart, so the position of such a layer in the stack has to suit all of its parts.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt ClownLevel() {
    LevelArt level{"clown", "Clown", 0.11, {}};

    Layer hair{"Orange"};
    hair.shapes.push_back(Cloud({-1.85, 0.2}, 1.3, 1.6));
    hair.shapes.push_back(Cloud({1.85, 0.2}, 1.3, 1.6));
    level.layers.push_back(hair);

    Layer bow{"Green"};
    bow.shapes.push_back(RoundedPolygon({{0.0, -2.05}, {-1.15, -1.45}, {-1.15, -2.7}}, 0.14));
    bow.shapes.push_back(RoundedPolygon({{0.0, -2.05}, {1.15, -1.45}, {1.15, -2.7}}, 0.14));
    level.layers.push_back(bow);

    Layer face{"Pink", {Ellipse({0.0, -0.1}, 1.6, 1.75)}};
    face.details.push_back({Curve({{-0.85, -0.85}, {0.0, -1.4}, {0.85, -0.85}}), Detail::Style::Line, 7});
    face.gloss.push_back({Curve({{-1.3, -0.3}, {-1.25, 0.35}, {-0.95, 0.9}}), 0.45, 12});
    level.layers.push_back(face);

    Layer knot{"Yellow", {Circle({0.0, -2.05}, 0.32)}};
    // The pom-pom shares the knot's yellow layer. This layer has to come after the face, so the
    // knot overlaps the chin, and before the hat, so the hat's tip at 2.55 covers the pom-pom's
    // lower edge at 2.35.
    knot.shapes.push_back(Circle({0.0, 2.65}, 0.3));
    level.layers.push_back(knot);

    Layer hat{"Blue", {RoundedPolygon({{-1.2, 1.35}, {1.2, 1.35}, {0.05, 2.55}}, 0.1)}};
    hat.gloss.push_back({Curve({{-0.55, 1.6}, {-0.2, 2.05}}), 0.5, 10});
    level.layers.push_back(hat);

    Layer eyes{"SkyBlue"};
    for (double s : {-1.0, 1.0}) {
        eyes.shapes.push_back(Star({s * 0.65, 0.5}, 0.5, 0.28, 4, 0, 0.05));
        eyes.details.push_back({Circle({s * 0.65, 0.5}, 0.12), Detail::Style::Dot});
    }
    level.layers.push_back(eyes);

    Layer nose{"Red", {Circle({0.0, -0.3}, 0.38)}};
    nose.gloss.push_back({Circle({-0.12, -0.18}, 0.08), 0.8, 0});
    level.layers.push_back(nose);
    return level;
}

}  // namespace levelart
