/*
 * Builds a turtle above a strip of sand with a starfish and a seashell. Layers go from back to
 * front, and the skin comes before the back so that the shell covers the inner ends of the head,
 * legs and tail. One shell outline serves both the back and its spots.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt TurtleLevel() {
    LevelArt level{"turtle", "Turtle", 0.12, {}};

    // Despite its name, this list is the outline of the sand. It starts along the bottom, and the
    // loop then returns along the wavy top from x = 2.5 to -2.5.
    std::vector<Vec2> sea = {{-2.7, -2.7}, {2.7, -2.7}, {2.75, -1.8}};
    for (int i = 0; i <= 10; ++i) sea.push_back({2.5 - 0.5 * i, i % 2 == 0 ? -1.55 : -1.75});
    sea.push_back({-2.75, -1.8});
    Layer sand{"Yellow", {Blob(sea)}};
    sand.details.push_back({Circle({-1.9, -2.25}, 0.06), Detail::Style::Dot});
    sand.details.push_back({Circle({1.0, -2.4}, 0.06), Detail::Style::Dot});
    sand.details.push_back({Circle({2.1, -2.1}, 0.06), Detail::Style::Dot});
    level.layers.push_back(sand);

    Layer star{"Orange", {Star({-1.65, -2.15}, 0.62, 0.3, 5, 90, 0.08)}};
    level.layers.push_back(star);

    Layer shellfish{"Pink", {Blob({{1.55, -1.75}, {2.35, -1.75}, {2.55, -2.3}, {1.95, -2.5}, {1.35, -2.3}})}};
    shellfish.details.push_back({Curve({{1.95, -1.8}, {1.95, -2.45}}), Detail::Style::Line, 4});
    shellfish.details.push_back({Curve({{1.7, -1.85}, {1.6, -2.35}}), Detail::Style::Line, 4});
    shellfish.details.push_back({Curve({{2.2, -1.85}, {2.3, -2.35}}), Detail::Style::Line, 4});
    level.layers.push_back(shellfish);

    // Head and legs peek out from under the shell.
    Layer skin{"Green"};
    skin.shapes.push_back(Ellipse({2.0, 0.45}, 0.7, 0.55, 15));
    skin.shapes.push_back(Ellipse({-1.25, -0.75}, 0.38, 0.62, -20));
    skin.shapes.push_back(Ellipse({1.2, -0.75}, 0.38, 0.62, 20));
    skin.shapes.push_back(RoundedPolygon({{-1.9, -0.1}, {-2.65, -0.3}, {-1.9, -0.55}}, 0.1));
    skin.details.push_back({Circle({2.2, 0.6}, 0.14), Detail::Style::Paper, 5});
    // The pupil has to follow the white of the eye to show on top. Shifted by 0.04 with a radius
    // of 0.07, it reaches 0.11 from the eye's centre and stays within the white's 0.14.
    skin.details.push_back({Circle({2.24, 0.6}, 0.07), Detail::Style::Dot});
    skin.details.push_back({Curve({{2.25, 0.15}, {2.45, 0.2}, {2.6, 0.35}}), Detail::Style::Line, 5});
    level.layers.push_back(skin);

    const PathFn shell =
        Blob({{-2.05, -0.3}, {-1.75, 0.9}, {-0.6, 1.6}, {0.6, 1.6}, {1.6, 0.9}, {1.85, -0.3}, {0.0, -0.5}});
    Layer back{"GreenBlue", {shell}};
    back.details.push_back({Curve({{-2.0, -0.3}, {0.0, -0.15}, {1.85, -0.3}}), Detail::Style::Line, 5});
    back.gloss.push_back({Curve({{-1.5, 0.5}, {-1.05, 1.05}, {-0.4, 1.35}}), 0.5, 12});
    level.layers.push_back(back);

    Layer spots{"Blue"};
    spots.shapes.push_back(
        {RoundedPolygon({{-0.6, 0.2}, {0.6, 0.2}, {0.85, 0.85}, {0.0, 1.25}, {-0.85, 0.85}}, 0.1), shell});
    // The spots carry the shell outline as their second path. This one ends at x = -1.45 - 0.32 =
    // -1.77, close to the shell's edge.
    spots.shapes.push_back({Ellipse({-1.45, 0.3}, 0.32, 0.3), shell});
    spots.shapes.push_back({Ellipse({1.3, 0.3}, 0.32, 0.3), shell});
    level.layers.push_back(spots);
    return level;
}

}  // namespace levelart
