/*
 * Puts a ladybug on a large leaf, with the leaf first, the head next and the shell last, so that
 * the shell overlaps the head. Head and shell are placed from a shared centre. The feelers, eyes,
 * spots and middle line have fixed coordinates that merely agree with it, so moving the centre
 * means moving them as well.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt LadybugLevel() {
    LevelArt level{"ladybug", "Ladybug", 0.16, {}};

    Layer leaf{"Green", {Leaf({-2.45, -2.45}, {2.5, 2.45}, 3.1)}};
    leaf.details.push_back({Curve({{-2.3, -2.3}, {-1.6, -1.65}}), Detail::Style::Line, 6});
    leaf.details.push_back({Curve({{1.55, 1.55}, {2.35, 2.3}}), Detail::Style::Line, 6});
    leaf.gloss.push_back({Curve({{-1.6, 0.2}, {-1.0, 1.0}, {-0.2, 1.7}}), 0.45, 14});
    level.layers.push_back(leaf);

    const Vec2 centre{0.1, -0.25};
    // The head's centre becomes (0.1, 1.55) and its lower edge 0.67. The shell reaches up to -0.25
    // + 1.65 = 1.4 and covers that part.
    Layer head{"DarkBlue", {Circle(centre + Vec2{0, 1.8}, 0.88)}};
    head.details.push_back({Curve({{-0.15, 2.36}, {-0.55, 2.55}, {-0.95, 2.65}}), Detail::Style::Line, 6});
    head.details.push_back({Curve({{0.35, 2.36}, {0.75, 2.55}, {1.15, 2.65}}), Detail::Style::Line, 6});
    head.details.push_back({Circle({-0.97, 2.66}, 0.09), Detail::Style::Dot});
    head.details.push_back({Circle({1.17, 2.66}, 0.09), Detail::Style::Dot});
    // Bright eyes as highlights, so the small head stays one open area for the pen.
    head.gloss.push_back({Circle({-0.3, 2.05}, 0.11), 0.95, 0});
    head.gloss.push_back({Circle({0.5, 2.05}, 0.11), 0.95, 0});
    level.layers.push_back(head);

    const PathFn shell = Ellipse(centre, 1.5, 1.65);
    Layer red{"Red", {shell}};
    red.details.push_back({Curve({{0.1, 1.35}, {0.1, -1.9}}), Detail::Style::Line, 6});
    // Spots come in pairs mirrored about the middle line at x 0.1, not about 0: -0.65 and 0.85 are
    // both 0.75 away from it.
    for (const auto& [at, r] : std::vector<std::pair<Vec2, double>>{{{-0.65, 0.55}, 0.3},
                                                                    {{0.85, 0.55}, 0.3},
                                                                    {{-0.75, -0.75}, 0.26},
                                                                    {{0.95, -0.75}, 0.26},
                                                                    {{-0.25, -1.45}, 0.18},
                                                                    {{0.45, -1.45}, 0.18}}) {
        red.details.push_back({Circle(at, r), Detail::Style::Dot});
    }
    red.gloss.push_back({Curve({{-1.05, 0.95}, {-0.75, 1.2}, {-0.35, 1.3}}), 0.6, 14});
    level.layers.push_back(red);
    return level;
}

}  // namespace levelart
