/*
 * Builds the bee picture as a stack of layers, where a later layer covers earlier ones. Stems come
 * first, then petals, flower hearts, wings, body, bands and ladybird, so moving a push changes
 * what stays visible. A layer with a pen colour becomes one path, and BuildPaths throws if later
 * layers hide it entirely.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

namespace {

// Each petal's centre starts `size` above `at` and is turned about `at` in 60 degree steps. For
// size 0.7 a petal spans about 0.27 to 1.13 from `at`, so the 0.35 heart overlaps its inner end,
// provided the heart layer is painted later.
void AddFlower(Layer& petals, Layer& heart, Vec2 at, double size) {
    for (int i = 0; i < 6; ++i) {
        petals.shapes.push_back(Turned(Ellipse(at + Vec2{0, size}, size * 0.42, size * 0.62), at, 60.0 * i));
    }
    heart.shapes.push_back(Circle(at, size * 0.5));
}

}  // namespace

LevelArt BeeLevel() {
    LevelArt level{"bee", "Bee", 0.1, {}};

    Layer stems{"Green"};
    stems.shapes.push_back(ThickCurve({{-1.7, -2.8}, {-1.75, -1.6}, {-1.6, -0.6}}, 0.28));
    stems.shapes.push_back(ThickCurve({{1.75, -2.8}, {1.7, -2.0}, {1.9, -1.3}}, 0.28));
    stems.shapes.push_back(Leaf({-1.72, -1.9}, {-0.85, -1.45}, 0.5));
    stems.shapes.push_back(Leaf({1.72, -2.3}, {0.85, -2.0}, 0.5));
    level.layers.push_back(stems);

    Layer pink{"Pink"}, purple{"Purple"}, heart{"Orange"};
    AddFlower(pink, heart, {-1.55, -0.4}, 0.7);
    AddFlower(purple, heart, {1.9, -1.2}, 0.52);
    level.layers.push_back(pink);
    level.layers.push_back(purple);
    level.layers.push_back(heart);

    // The bee: see-through wings behind a striped body.
    Layer wings{"SkyBlue"};
    wings.shapes.push_back(Ellipse({-0.05, 2.05}, 0.5, 0.8, 25));
    wings.shapes.push_back(Ellipse({0.85, 2.1}, 0.5, 0.8, -25));
    level.layers.push_back(wings);

    const PathFn body = Ellipse({0.4, 1.05}, 1.35, 0.85, -8);
    Layer yellow{"Yellow", {body}};
    yellow.details.push_back({Circle({1.25, 1.2}, 0.1), Detail::Style::Dot});
    yellow.details.push_back({Curve({{1.15, 0.75}, {1.35, 0.7}, {1.5, 0.85}}), Detail::Style::Line, 4});
    yellow.details.push_back(
        {RoundedPolygon({{-0.9, 0.95}, {-1.45, 0.85}, {-0.95, 0.7}}, 0.02), Detail::Style::Dot});
    level.layers.push_back(yellow);
    Layer bands{"DarkPurple"};
    // The strips span y -0.2 to 2.2, taller than the body (about 0.2 to 1.9), and lean by its own
    // -8 degrees; body as the second path bounds them.
    for (double x : {-0.55, 0.35}) {
        bands.shapes.push_back(
            {Turned(RoundedRect({x - 0.24, -0.2}, {x + 0.24, 2.2}, 0.0), {x, 1.0}, -8), body});
    }
    level.layers.push_back(bands);

    Layer ladybird{"Red", {Circle({0.05, -2.25}, 0.34)}};
    ladybird.details.push_back({Circle({-0.07, -2.15}, 0.06), Detail::Style::Dot});
    ladybird.details.push_back({Circle({0.17, -2.35}, 0.06), Detail::Style::Dot});
    level.layers.push_back(ladybird);

    // Without a pen colour this layer is skipped by BuildPaths and takes no path number.
    Layer antennae;
    antennae.details.push_back({Curve({{1.35, 1.65}, {1.55, 2.2}, {1.9, 2.4}}), Detail::Style::Line, 5});
    antennae.details.push_back({Circle({1.9, 2.4}, 0.07), Detail::Style::Dot});
    level.layers.push_back(antennae);
    return level;
}

}  // namespace levelart
