/*
 * Builds a chameleon on a branch catching a fly, layered from the sky forwards. Body, tail and eye
 * cone share one green layer and so make one path, while the body outline is kept apart to bound
 * the stripes. The tongue follows the lizard and the fly follows the tongue, so each lies over the
 * one before where they meet.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt ChameleonLevel() {
    LevelArt level{"chameleon", "Chameleon", 0.09, {}};

    Layer sky{"SkyBlue", {RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}};
    level.layers.push_back(sky);

    Layer leaves{"GreenBlue"};
    leaves.shapes.push_back(Leaf({-2.0, -0.55}, {-2.6, 0.6}, 0.7));
    leaves.shapes.push_back(Leaf({1.6, -0.9}, {2.55, -0.1}, 0.7));
    leaves.shapes.push_back(Leaf({0.3, -1.1}, {0.8, -2.3}, 0.7));
    level.layers.push_back(leaves);
    Layer branch{"DarkPurple",
                 {ThickCurve({{-2.75, -0.9}, {-1.0, -0.55}, {0.8, -0.75}, {2.75, -1.05}}, 0.38, 0.28)}};
    level.layers.push_back(branch);

    // The chameleon: a curled tail, a striped body, a cone of an eye.
    const PathFn body =
        Blob({{-1.25, -0.3}, {-0.6, 0.65}, {0.6, 0.9}, {1.55, 0.7}, {1.9, 0.2}, {1.3, -0.25}, {0.2, -0.45}});
    Layer lizard{"Green", {body}};
    lizard.shapes.push_back(
        ThickCurve({{-1.1, -0.2}, {-1.7, 0.4}, {-1.55, 1.25}, {-0.95, 1.4}, {-0.75, 0.95}}, 0.42, 0.22));
    lizard.shapes.push_back(RoundedPolygon({{0.6, 0.85}, {1.0, 1.55}, {1.4, 0.75}}, 0.1));
    // The pupil's centre is 0.05 from the eye's, so with its 0.09 radius it stays within the 0.2
    // white.
    lizard.details.push_back({Circle({1.35, 0.4}, 0.2), Detail::Style::Paper, 5});
    lizard.details.push_back({Circle({1.4, 0.42}, 0.09), Detail::Style::Dot});
    // The legs are ink lines that end at y -0.75, on the branch; they show there because this
    // layer is painted after it.
    lizard.details.push_back({Curve({{-0.2, -0.4}, {-0.35, -0.75}}), Detail::Style::Line, 8});
    lizard.details.push_back({Curve({{0.8, -0.35}, {0.95, -0.75}}), Detail::Style::Line, 8});
    level.layers.push_back(lizard);
    Layer stripes{"Yellow"};
    // The strips overrun the body above and below and are bounded by body alone, so the tail and
    // the eye cone stay plain green.
    for (double x : {-0.55, 0.35}) {
        stripes.shapes.push_back(
            {Turned(RoundedRect({x - 0.2, -1.0}, {x + 0.2, 1.5}, 0.0), {x, 0.2}, -15), body});
    }
    level.layers.push_back(stripes);

    // Its tongue shoots out for a fly.
    Layer tongue{"Red", {ThickCurve({{1.85, 0.15}, {2.2, 0.8}, {2.1, 1.6}}, 0.22, 0.3)}};
    level.layers.push_back(tongue);
    Layer fly{"Purple", {Circle({2.1, 1.95}, 0.32)}};
    // Paper details belong to no pen: the wings stay white, and the builder lets paint spill at
    // most 3 px onto them even at its widest slack.
    fly.details.push_back({Ellipse({1.8, 2.35}, 0.25, 0.14, 30), Detail::Style::Paper, 4});
    fly.details.push_back({Ellipse({2.4, 2.35}, 0.25, 0.14, -30), Detail::Style::Paper, 4});
    level.layers.push_back(fly);

    // Two separate blossoms in one layer, so a single pink path has to cover both.
    Layer flowers{"Pink"};
    flowers.shapes.push_back(Star({-1.5, -2.0}, 0.6, 0.35, 5, 0, 0.12));
    flowers.shapes.push_back(Star({-1.6, 2.05}, 0.55, 0.32, 5, 20, 0.12));
    level.layers.push_back(flowers);
    return level;
}

}  // namespace levelart
