/*
 * Builds a snail on grass with a flower beside it, pushing the layers from back to front so that
 * the shell lies over the body. The grass edge, the petals and the spiral are computed in loops,
 * while the other outlines are points placed by hand.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt SnailLevel() {
    LevelArt level{"snail", "Snail", 0.14, {}};

    std::vector<Vec2> grass = {{-2.6, -2.65}, {2.6, -2.65}, {2.7, -2.0}};
    for (int i = 0; i <= 12; ++i) grass.push_back({2.5 - 0.42 * i, i % 2 == 0 ? -1.45 : -1.75});
    grass.push_back({-2.7, -2.0});
    Layer green{"Green", {Blob(grass)}};
    level.layers.push_back(green);

    Layer flower{"Pink"};
    for (int i = 0; i < 5; ++i) {
        // Turns a point 0.38 above the flower's centre by 72 degrees for each petal, so five fill
        // the circle. Neighbouring centres are about 0.45 apart, less than twice the radius of
        // 0.3, so the petals overlap.
        flower.shapes.push_back(Circle(Vec2{-2.0, 1.9} + Rotate({0, 0.38}, 72.0 * i), 0.3));
    }
    flower.details.push_back({Curve({{-2.0, 1.5}, {-2.1, 0.3}, {-1.95, -1.5}}), Detail::Style::Line, 8});
    flower.details.push_back({Circle({-2.0, 1.9}, 0.2), Detail::Style::Paper, 6});
    level.layers.push_back(flower);

    // The body slides along the grass and lifts its head on the right.
    Layer body{"Yellow"};
    body.shapes.push_back(Blob({{-1.75, -1.55},
                                {-0.5, -1.35},
                                {1.1, -1.3},
                                {1.55, -0.7},
                                {1.6, 0.35},
                                {2.05, 0.65},
                                {2.4, 0.2},
                                {2.3, -0.9},
                                {2.0, -1.7},
                                {0.5, -1.95},
                                {-1.2, -1.95},
                                {-2.05, -1.8}}));
    body.details.push_back({Curve({{1.85, 0.6}, {1.65, 1.25}, {1.55, 1.75}}), Detail::Style::Line, 6});
    body.details.push_back({Curve({{2.15, 0.6}, {2.3, 1.25}, {2.45, 1.65}}), Detail::Style::Line, 6});
    body.details.push_back({Circle({1.55, 1.8}, 0.11), Detail::Style::Dot});
    body.details.push_back({Circle({2.47, 1.7}, 0.11), Detail::Style::Dot});
    body.details.push_back({Curve({{1.9, -0.1}, {2.05, -0.25}, {2.2, -0.1}}), Detail::Style::Line, 5});
    level.layers.push_back(body);

    // The shell and its spiral follow this point, but the gloss below uses fixed coordinates and
    // has to be moved by hand.
    const Vec2 centre{-0.1, -0.15};
    Layer shell{"Orange", {Circle(centre, 1.35)}};
    std::vector<Vec2> spiral;
    for (int i = 0; i <= 40; ++i) {
        // As t goes from 0 to 1, the angle goes from 90 to 730 degrees, about 1.8 turns, and the
        // radius from 0.15 to 1.1, inside the shell's 1.35. Dividing by 40 instead of 40.0 would
        // leave t at 0 until the last point.
        const double t = i / 40.0, angle = 90 + t * 640, r = 0.15 + t * 0.95;
        spiral.push_back(centre + Rotate({0, r}, angle));
    }
    shell.details.push_back({Curve(spiral), Detail::Style::Line, 6});
    shell.gloss.push_back({Curve({{-1.05, 0.35}, {-0.75, 0.85}, {-0.25, 1.05}}), 0.55, 14});
    level.layers.push_back(shell);
    return level;
}

}  // namespace levelart
