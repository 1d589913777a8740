/*
 * Builds a kite over two hills, with clouds, a sun and a bird. The kite is four triangles that
 * share one inner point and are split over two colours. Its tail and flying line are plain line
 * details in a layer of their own, followed by the bows so that the knots cover the tail.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt KiteLevel() {
    LevelArt level{"kite", "Kite", 0.1, {}};

    Layer hills{"Green"};
    // The centre lies far down at -3.2, so only the crest counts: -3.2 + 1.5 = -1.7.
    hills.shapes.push_back(Ellipse({-1.7, -3.2}, 2.6, 1.5));
    level.layers.push_back(hills);
    Layer farHill{"GreenBlue", {Ellipse({1.9, -3.1}, 2.2, 1.25)}};
    level.layers.push_back(farHill);

    Layer sun{"Orange", {Circle({-2.0, 2.05}, 0.6)}};
    level.layers.push_back(sun);
    Layer clouds{"SkyBlue"};
    clouds.shapes.push_back(Cloud({-1.45, 0.6}, 1.6, 0.85));
    clouds.shapes.push_back(Cloud({2.0, -0.3}, 1.4, 0.8));
    level.layers.push_back(clouds);

    // The diamond's four quarters, opposite ones alike.
    const Vec2 top{0.9, 2.75}, left{-0.35, 1.3}, right{2.15, 1.55}, bottom{0.65, -0.55};
    const Vec2 mid{0.85, 1.4};
    Layer red{"Red"}, yellow{"Yellow"};
    red.shapes.push_back(RoundedPolygon({top, left, mid}, 0.04));
    red.shapes.push_back(RoundedPolygon({mid, right, bottom}, 0.04));
    yellow.shapes.push_back(RoundedPolygon({top, mid, right}, 0.04));
    yellow.shapes.push_back(RoundedPolygon({left, bottom, mid}, 0.04));
    red.gloss.push_back({Curve({{0.4, 1.75}, {0.75, 2.3}}), 0.5, 9});
    level.layers.push_back(red);
    level.layers.push_back(yellow);

    Layer tail;
    tail.details.push_back(
        {Curve({bottom, {0.2, -1.1}, {0.55, -1.7}, {0.05, -2.3}}), Detail::Style::Line, 6});
    // The flying line ends at (0.65, 1.1), inside the kite and not at its lower tip.
    tail.details.push_back(
        {Curve({{-0.35, -2.8}, {-0.3, -2.2}, {0.4, -0.9}, {0.65, 1.1}}), Detail::Style::Line, 3});
    level.layers.push_back(tail);

    // Bows along the tail.
    Layer bows{"Pink"};
    // The knots are placed by eye near the tail's curve, so they have to be moved by hand if the
    // curve changes. Each bow is two triangles meeting at the knot; the first spans x from -0.25
    // to 0.75.
    for (const Vec2 at : std::vector<Vec2>{{0.25, -1.15}, {0.35, -2.05}}) {
        bows.shapes.push_back(RoundedPolygon({at, at + Vec2{-0.5, 0.3}, at + Vec2{-0.5, -0.3}}, 0.06));
        bows.shapes.push_back(RoundedPolygon({at, at + Vec2{0.5, 0.3}, at + Vec2{0.5, -0.3}}, 0.06));
    }
    level.layers.push_back(bows);

    Layer bird{"Purple", {Ellipse({2.1, 2.2}, 0.5, 0.36, 10)}};
    bird.details.push_back({Curve({{1.75, 2.3}, {2.05, 2.05}, {2.3, 2.25}}), Detail::Style::Line, 5});
    bird.details.push_back({Circle({2.38, 2.32}, 0.06), Detail::Style::Dot});
    // The beak is a detail in the same style as the eye, so it needs no colour layer of its own.
    bird.details.push_back(
        {RoundedPolygon({{2.55, 2.3}, {2.85, 2.2}, {2.56, 2.1}}, 0.02), Detail::Style::Dot});
    level.layers.push_back(bird);
    return level;
}

}  // namespace levelart
