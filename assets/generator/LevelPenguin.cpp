/*
 * Builds the penguin picture as a stack of layers, one pen colour apiece except the belly, which
 * has only details. Shapes are laid out in a y-up coordinate space, and layers are pushed from
 * back to front: sun, sea and ice, then the bird, then what it wears. The body outline comes first
 * of the bird's parts because the belly, beak, hat and scarf lie on it.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt PenguinLevel() {
    LevelArt level{"penguin", "Penguin", 0.1, {}};

    Layer sun{"Yellow", {Circle({-1.9, 2.0}, 0.55)}};
    level.layers.push_back(sun);

    // The outline runs along the bottom and up the right side, then back leftwards over the
    // crests: i = 0 gives (2.5, -1.25), i = 1 gives (2.0, -1.45), i = 10 gives (-2.5, -1.25).
    std::vector<Vec2> waves = {{-2.75, -2.75}, {2.75, -2.75}, {2.75, -1.3}};
    for (int i = 0; i <= 10; ++i) waves.push_back({2.5 - 0.5 * i, i % 2 == 0 ? -1.25 : -1.45});
    waves.push_back({-2.75, -1.3});
    Layer sea{"Blue", {Blob(waves)}};
    level.layers.push_back(sea);

    Layer ice{"SkyBlue", {RoundedPolygon({{-2.5, -1.0}, {2.3, -1.0}, {2.0, -2.3}, {-2.1, -2.3}}, 0.2)}};
    ice.shapes.push_back(RoundedPolygon({{1.2, -1.0}, {1.6, 0.6}, {2.3, 0.1}, {2.6, -1.0}}, 0.12));
    level.layers.push_back(ice);

    const PathFn body = Blob({{0.0, 2.2},
                              {0.75, 1.8},
                              {1.0, 0.6},
                              {1.05, -0.6},
                              {0.6, -1.35},
                              {-0.6, -1.35},
                              {-1.05, -0.6},
                              {-1.0, 0.6},
                              {-0.75, 1.8}});
    Layer coat{"DarkBlue", {body}};
    coat.shapes.push_back(Ellipse({-1.15, 0.0}, 0.28, 0.8, -18));
    coat.shapes.push_back(Ellipse({1.15, 0.0}, 0.28, 0.8, 18));
    level.layers.push_back(coat);
    Layer belly;
    belly.details.push_back({Ellipse({0.0, -0.2}, 0.72, 1.05), Detail::Style::Paper, 5});
    belly.details.push_back({Circle({-0.3, 1.45}, 0.2), Detail::Style::Paper, 5});
    belly.details.push_back({Circle({0.3, 1.45}, 0.2), Detail::Style::Paper, 5});
    belly.details.push_back({Circle({-0.27, 1.45}, 0.09), Detail::Style::Dot});
    belly.details.push_back({Circle({0.27, 1.45}, 0.09), Detail::Style::Dot});
    level.layers.push_back(belly);

    // Beak and feet share this layer because a second Orange layer would trigger the
    // repeated-colour warning in Main.cpp.
    Layer beak{"Orange", {RoundedPolygon({{-0.32, 1.15}, {0.32, 1.15}, {0.0, 0.7}}, 0.06)}};
    beak.shapes.push_back(Ellipse({-0.45, -1.4}, 0.42, 0.2));
    beak.shapes.push_back(Ellipse({0.45, -1.4}, 0.42, 0.2));
    level.layers.push_back(beak);

    Layer hat{"Green", {RoundedPolygon({{-0.78, 1.85}, {0.78, 1.85}, {0.2, 2.75}}, 0.2)}};
    level.layers.push_back(hat);
    Layer pompom{"Pink", {Circle({0.22, 2.62}, 0.26)}};
    level.layers.push_back(pompom);
    Layer scarf{"Red", {ThickCurve({{-0.85, 0.55}, {0.0, 0.4}, {0.85, 0.55}}, 0.32)}};
    scarf.shapes.push_back(RoundedPolygon({{0.45, 0.5}, {0.85, 0.5}, {1.05, -0.45}, {0.6, -0.45}}, 0.08));
    level.layers.push_back(scarf);
    return level;
}

}  // namespace levelart
