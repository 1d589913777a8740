/*
 * Builds a night scene whose snowman is left as bare paper, so only what surrounds and dresses him
 * needs a pen. Sky, moon, tree and snow go in first, the paper circles are cut over them, and
 * nose, hat, scarf and mittens follow on top. The body and arm layers name no colour and hold only
 * details.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt SnowmanLevel() {
    LevelArt level{"snowman", "Snowman", 0.1, {}};

    Layer night{"DarkBlue", {RoundedRect({-2.75, -1.2}, {2.75, 2.75}, 0.3)}};
    for (const Vec2 at : std::vector<Vec2>{{-2.2, 2.2}, {-1.2, 1.7}, {1.0, 2.35}, {2.3, 1.5}, {-2.4, 0.3}}) {
        night.details.push_back({Star(at, 0.13, 0.05, 6, 0, 0.0), Detail::Style::Paper, 3});
    }
    level.layers.push_back(night);
    Layer moon{"Yellow", {Circle({1.9, 2.15}, 0.42)}};
    level.layers.push_back(moon);

    Layer tree{"Green", {RoundedPolygon({{-2.6, -0.9}, {-1.1, -0.9}, {-1.85, 1.4}}, 0.12)}};
    level.layers.push_back(tree);

    Layer snow{
        "SkyBlue",
        {Blob({{-2.75, -2.75}, {2.75, -2.75}, {2.75, -1.0}, {1.0, -1.45}, {-1.2, -1.05}, {-2.75, -1.3}})}};
    level.layers.push_back(snow);

    // The snowman himself is the white of the paper.
    Layer body;
    // The two circles must overlap to read as one figure: their centres are 1.75 apart and their
    // radii add up to 1.83.
    body.details.push_back({Circle({0.35, -1.6}, 1.05), Detail::Style::Paper, 6});
    body.details.push_back({Circle({0.35, 0.15}, 0.78), Detail::Style::Paper, 6});
    for (double y : {-1.2, -1.75}) body.details.push_back({Circle({0.35, y}, 0.08), Detail::Style::Dot});
    body.details.push_back({Circle({0.1, 0.35}, 0.07), Detail::Style::Dot});
    body.details.push_back({Circle({0.6, 0.35}, 0.07), Detail::Style::Dot});
    // This arm starts within the scarf's rectangle and ends inside the right mitten, so moving
    // either means moving the curve.
    body.details.push_back({Curve({{1.15, -0.6}, {1.7, -0.2}, {2.0, 0.25}}), Detail::Style::Line, 8});
    level.layers.push_back(body);

    Layer nose{"Orange", {ThickCurve({{0.3, 0.12}, {1.15, 0.08}}, 0.4, 0.24)}};
    level.layers.push_back(nose);

    Layer hat{"DarkPurple", {RoundedRect({-0.25, 0.85}, {0.95, 1.85}, 0.06)}};
    // The brim overlaps the crown from y 0.85 to 1.0 and juts out 0.3 on both sides.
    hat.shapes.push_back(RoundedRect({-0.55, 0.75}, {1.25, 1.0}, 0.08));
    level.layers.push_back(hat);

    Layer scarf{"Red", {RoundedRect({-0.5, -0.75}, {1.2, -0.45}, 0.12)}};
    scarf.shapes.push_back(RoundedPolygon({{0.7, -0.7}, {1.15, -0.7}, {1.35, -1.65}, {0.9, -1.65}}, 0.08));
    level.layers.push_back(scarf);

    Layer mittens{"Blue"};
    mittens.shapes.push_back(Ellipse({2.15, 0.45}, 0.26, 0.32, -20));
    mittens.shapes.push_back(Ellipse({-1.05, -0.25}, 0.26, 0.32, 20));
    level.layers.push_back(mittens);
    Layer arm;
    arm.details.push_back({Curve({{-0.45, -0.65}, {-0.85, -0.45}}), Detail::Style::Line, 8});
    level.layers.push_back(arm);
    return level;
}

}  // namespace levelart
