/*
 * Builds the fox picture back to front: sky, hills, trees, grass, then the fox and a mushroom. The
 * fox is made of overlapping orange shapes in a single layer, so they read as one body, and its
 * markings follow in later layers. Parts meet because their coordinates were matched by hand, not
 * computed from one another, so moving one usually means moving its neighbours.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt FoxLevel() {
    LevelArt level{"fox", "Fox", 0.095, {}};

    Layer sky{"Yellow", {RoundedRect({-2.75, -1.0}, {2.75, 2.75}, 0.35)}};
    level.layers.push_back(sky);
    Layer hills{
        "Purple",
        {{Blob(
              {{-2.75, -1.1}, {-2.75, 0.6}, {-1.6, 1.1}, {-0.4, 0.2}, {0.9, 0.9}, {2.75, 0.1}, {2.75, -1.1}}),
          RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}}};
    level.layers.push_back(hills);

    Layer trees{"Green"};
    trees.shapes.push_back(Circle({-2.1, 0.9}, 0.6));
    trees.shapes.push_back(Circle({2.15, 1.1}, 0.55));
    level.layers.push_back(trees);
    Layer trunks{"DarkPurple"};
    // Each trunk is centred under its crown and reaches 0.05 into it: the left crown ends at 0.9 -
    // 0.6 = 0.3 and the trunk at 0.35. The feet at -1.1 are covered by the grass, which starts at
    // -0.95.
    trunks.shapes.push_back(RoundedRect({-2.25, -1.1}, {-1.95, 0.35}, 0.05));
    trunks.shapes.push_back(RoundedRect({2.0, -1.1}, {2.3, 0.6}, 0.05));
    level.layers.push_back(trunks);

    Layer grass{"GreenBlue", {RoundedRect({-2.75, -2.75}, {2.75, -0.95}, 0.35)}};
    level.layers.push_back(grass);

    // The fox sits facing us, its tail curled round to the right.
    Layer fox{"Orange"};
    // The tail starts inside the body's outline, so no gap shows at the root. Its last point,
    // (1.9, -0.4), is also the centre of the pale tip added in the next layer.
    fox.shapes.push_back(ThickCurve({{0.6, -2.2}, {1.7, -2.1}, {2.2, -1.2}, {1.9, -0.4}}, 0.6, 0.5));
    fox.shapes.push_back(Blob(
        {{0.0, 0.2}, {0.8, -0.4}, {1.0, -1.6}, {0.7, -2.35}, {-0.7, -2.35}, {-1.0, -1.6}, {-0.8, -0.4}}));
    // The head takes two polygons: this one gives the ears and forehead, and the triangle after it
    // gives the cheeks and the muzzle, which narrows to (0, -0.2) just below the nose.
    fox.shapes.push_back(RoundedPolygon(
        {{-1.05, 1.75}, {-0.95, 0.6}, {0.95, 0.6}, {1.05, 1.75}, {0.45, 1.3}, {-0.45, 1.3}}, 0.1));
    fox.shapes.push_back(RoundedPolygon({{-1.15, 1.0}, {1.15, 1.0}, {0.0, -0.2}}, 0.15));
    level.layers.push_back(fox);
    Layer white;
    white.details.push_back({Ellipse({0.0, -1.35}, 0.5, 0.8), Detail::Style::Paper, 5});
    white.details.push_back({Circle({1.9, -0.4}, 0.25), Detail::Style::Paper, 5});
    white.details.push_back({Circle({-0.4, 0.75}, 0.09), Detail::Style::Dot});
    white.details.push_back({Circle({0.4, 0.75}, 0.09), Detail::Style::Dot});
    white.details.push_back({Circle({0.0, -0.1}, 0.1), Detail::Style::Dot});
    level.layers.push_back(white);
    Layer ears{"Pink"};
    ears.shapes.push_back(RoundedPolygon({{-0.95, 1.62}, {-0.88, 1.02}, {-0.4, 1.12}}, 0.05));
    ears.shapes.push_back(RoundedPolygon({{0.95, 1.62}, {0.88, 1.02}, {0.4, 1.12}}, 0.05));
    level.layers.push_back(ears);

    const PathFn cap = [](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -2.5, -1.7);
        // Both control points sit at -0.9, but a cubic curve rises only three quarters of the way
        // to them: from -1.7 the cap peaks at -1.7 + 0.75 * 0.8 = -1.1. The spots have to stay
        // below that.
        cairo_curve_to(cr, -2.5, -0.9, -1.3, -0.9, -1.3, -1.7);
        cairo_close_path(cr);
    };
    Layer mushroom{"Red", {cap}};
    mushroom.details.push_back({RoundedRect({-2.1, -2.4}, {-1.7, -1.7}, 0.08), Detail::Style::Paper, 5});
    mushroom.details.push_back({Circle({-2.15, -1.4}, 0.08), Detail::Style::Paper, 3});
    mushroom.details.push_back({Circle({-1.7, -1.3}, 0.07), Detail::Style::Paper, 3});
    level.layers.push_back(mushroom);
    return level;
}

}  // namespace levelart
