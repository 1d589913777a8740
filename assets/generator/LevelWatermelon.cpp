/*
 * Builds a picnic: a checked cloth, a striped whole melon, and a cut slice in front of it. The
 * cloth and melon outlines are kept in variables because they trim the checks and stripes that are
 * generated over them. The slice, sun and lemon follow.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt WatermelonLevel() {
    LevelArt level{"watermelon", "Watermelon", 0.1, {}};

    // A checked picnic cloth: its dark squares one pen, the light ground another.
    const PathFn cloth = RoundedRect({-2.75, -2.75}, {2.75, -0.2}, 0.2);
    Layer ground{"SkyBlue", {cloth}};
    level.layers.push_back(ground);
    Layer checks{"Blue"};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col) {
            // Keeps 9 of the 18 cells. Six columns of 0.92 make 5.52, slightly more than the
            // cloth's 5.5, and the trim to the cloth removes the excess.
            if ((row + col) % 2 != 0) continue;
            const Vec2 min{-2.75 + 0.92 * col, -2.75 + 0.85 * row};
            checks.shapes.push_back({RoundedRect(min, min + Vec2{0.92, 0.85}, 0.0), cloth});
        }
    level.layers.push_back(checks);

    // The whole melon behind, striped.
    const PathFn melon = Ellipse({-0.9, 0.55}, 1.75, 1.3, 8);
    Layer skin{"Green", {melon}};
    level.layers.push_back(skin);
    Layer stripes{"GreenBlue"};
    for (double a : {-50.0, -12.0, 26.0}) {
        // Turning about a point 2.15 below the ellipse's centre fans the stripes out instead of
        // crossing them in the middle.
        stripes.shapes.push_back({Turned(Ellipse({-0.9, 0.55}, 0.28, 1.6), {-0.9, -1.6}, a), melon});
    }
    level.layers.push_back(stripes);

    // A slice in front: rind, flesh and seeds.
    const Vec2 c{1.05, -0.55};
    // Rind and flesh share the centre and the radius 1.25, so they meet without a gap; 180 to 360
    // degrees is the lower half.
    Layer rind{"DarkBlue", {ArcBand(c, 1.25, 1.7, 180, 360)}};
    level.layers.push_back(rind);
    Layer flesh{"Red", {ArcBand(c, 0.0, 1.25, 180, 360)}};
    for (const Vec2 seed :
         std::vector<Vec2>{{0.3, -1.0}, {0.8, -1.35}, {1.35, -1.35}, {1.8, -1.0}, {1.05, -0.95}}) {
        flesh.details.push_back({Drop(seed, 0.06), Detail::Style::Dot});
    }
    flesh.gloss.push_back({Curve({{0.15, -0.75}, {0.35, -1.2}}), 0.5, 10});
    level.layers.push_back(flesh);

    Layer sun{"Orange", {Circle({2.0, 1.9}, 0.55)}};
    level.layers.push_back(sun);

    Layer lemon{"Yellow", {Ellipse({-2.1, -1.75}, 0.55, 0.42, -15)}};
    lemon.gloss.push_back({Curve({{-2.4, -1.6}, {-2.2, -1.45}}), 0.6, 8});
    level.layers.push_back(lemon);
    return level;
}

}  // namespace levelart
