/*
 * Seats an owl on a branch, working from the branch forward to the face. The claws are painted in
 * the last layer together with the beak, since both are orange and the claws have to come in front
 * of the branch to appear to grip it. Paired features are mirrored about x 0, mostly through a
 * loop over a sign.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt OwlLevel() {
    LevelArt level{"owl", "Owl", 0.13, {}};

    Layer branch{"Green", {ThickCurve({{-2.75, -2.0}, {-1.0, -2.2}, {1.0, -2.15}, {2.75, -1.85}}, 0.5, 0.4)}};
    branch.shapes.push_back(Leaf({2.1, -1.95}, {2.6, -1.0}, 0.45));
    branch.shapes.push_back(Leaf({-2.2, -2.1}, {-2.65, -1.2}, 0.45));
    level.layers.push_back(branch);

    Layer body{"Purple"};
    body.shapes.push_back(RoundedPolygon({{-1.45, 1.2}, {-1.35, 2.55}, {-0.6, 1.85}}, 0.12));
    body.shapes.push_back(RoundedPolygon({{1.45, 1.2}, {1.35, 2.55}, {0.6, 1.85}}, 0.12));
    body.shapes.push_back(Blob({{0.0, 2.05},
                                {1.2, 1.8},
                                {1.6, 0.6},
                                {1.55, -0.9},
                                {1.0, -1.9},
                                {0.0, -2.15},
                                {-1.0, -1.9},
                                {-1.55, -0.9},
                                {-1.6, 0.6},
                                {-1.2, 1.8}}));
    // Feathers on the chest.
    for (const Vec2 at :
         std::vector<Vec2>{{-0.4, -0.55}, {0.4, -0.55}, {0.0, -1.05}, {-0.4, -1.5}, {0.4, -1.5}}) {
        // A shallow V hung on its position: (-0.4, -0.55) gives (-0.6, -0.45), (-0.4, -0.65),
        // (-0.2, -0.45).
        body.details.push_back(
            {Curve({at + Vec2{-0.2, 0.1}, at + Vec2{0, -0.1}, at + Vec2{0.2, 0.1}}), Detail::Style::Line, 5});
    }
    level.layers.push_back(body);

    Layer wings{"DarkPurple"};
    wings.shapes.push_back(Blob({{-1.3, 0.5}, {-2.05, -0.2}, {-2.0, -1.2}, {-1.4, -1.6}, {-1.15, -0.6}}));
    wings.shapes.push_back(Blob({{1.3, 0.5}, {2.05, -0.2}, {2.0, -1.2}, {1.4, -1.6}, {1.15, -0.6}}));
    wings.gloss.push_back({Curve({{-1.7, -0.2}, {-1.6, -0.75}}), 0.45, 10});
    level.layers.push_back(wings);

    Layer eyes{"Yellow"};
    for (double s : {-1.0, 1.0}) {
        // The radius is slightly less than the 0.62 offset, which keeps the eyes 0.08 apart at the
        // middle.
        eyes.shapes.push_back(Circle({s * 0.62, 0.95}, 0.58));
        eyes.details.push_back({Circle({s * 0.62, 0.95}, 0.25), Detail::Style::Dot});
        // The shift of -0.08 is left out of the mirroring, so both eyes shine on the same side.
        eyes.gloss.push_back({Circle({s * 0.62 - 0.08, 1.05}, 0.07), 1.0, 0});
    }
    level.layers.push_back(eyes);

    Layer beak{"Orange"};
    // Fits between the eyes: the corner (0.25, 0.45) is about 0.62 from the eye's centre, just
    // beyond its radius of 0.58.
    beak.shapes.push_back(RoundedPolygon({{-0.25, 0.45}, {0.25, 0.45}, {0.0, -0.1}}, 0.06));
    for (double s : {-1.0, 1.0}) {
        beak.shapes.push_back(Blob({{s * 0.25, -2.0}, {s * 0.9, -2.0}, {s * 0.85, -2.35}, {s * 0.3, -2.35}}));
    }
    level.layers.push_back(beak);
    return level;
}

}  // namespace levelart
