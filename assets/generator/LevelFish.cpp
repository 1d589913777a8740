/*
 * Paints a fish among weeds, with the layers ordered from the far weeds to the stripes on its
 * side. One ellipse serves twice, as the orange body and as the outline that trims the stripes, so
 * the two cannot drift apart. Small line work is collected in the last layer, where no later fill
 * can cover it.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

LevelArt FishLevel() {
    LevelArt level{"fish", "Fish", 0.15, {}};
    const Vec2 centre{0.35, 0.35};
    // Spans x from -1.4 to 2.1 and y from -0.85 to 1.55. The fins and tail below start inside
    // these limits, so the body hides their roots.
    const PathFn body = Ellipse(centre, 1.75, 1.2, 0);

    // Tufts of sea weed swaying behind the fish.
    Layer green{"Green"};
    green.shapes.push_back(
        ThickCurve({{-2.05, -2.7}, {-2.3, -2.1}, {-2.05, -1.55}, {-2.3, -1.05}}, 0.42, 0.18));
    green.shapes.push_back(ThickCurve({{-1.7, -2.7}, {-1.45, -2.2}, {-1.65, -1.75}}, 0.38, 0.17));
    green.shapes.push_back(ThickCurve({{1.75, -2.7}, {1.5, -2.05}, {1.75, -1.5}, {1.55, -1.05}}, 0.42, 0.18));
    green.shapes.push_back(ThickCurve({{2.1, -2.7}, {2.4, -2.2}, {2.25, -1.7}}, 0.38, 0.17));
    level.layers.push_back(green);

    // Tail and fins tuck under the body.
    Layer red{"Red"};
    red.shapes.push_back(
        Blob({{-1.1, 0.35}, {-2.15, 1.45}, {-2.5, 1.1}, {-2.15, 0.35}, {-2.5, -0.4}, {-2.15, -0.75}}));
    red.shapes.push_back(Blob({{-0.6, 1.3}, {-0.2, 2.05}, {0.5, 2.25}, {1.05, 1.95}, {1.2, 1.3}}));
    red.shapes.push_back(Blob({{-0.1, -0.65}, {0.2, -1.45}, {0.7, -1.4}, {0.75, -0.65}}));
    level.layers.push_back(red);

    Layer orange{"Orange", {body}};
    orange.gloss.push_back({Curve({{-0.5, 1.2}, {0.0, 1.4}, {0.55, 1.45}}), 0.6, 16});
    level.layers.push_back(orange);

    // Two stripes around the body.
    Layer yellow{"Yellow"};
    // A shape made of two paths shows just where both overlap. The stripe runs from y 1.8 down to
    // -1.1, past the body at both ends, so that the body's own curve cuts it off cleanly.
    yellow.shapes.push_back(
        {Blob({{-0.95, 1.8}, {-0.55, 1.8}, {-0.35, 0.35}, {-0.55, -1.1}, {-0.95, -1.1}, {-0.75, 0.35}}),
         body});
    yellow.shapes.push_back(
        {Blob({{0.1, 1.8}, {0.5, 1.8}, {0.7, 0.35}, {0.5, -1.1}, {0.1, -1.1}, {0.3, 0.35}}), body});
    // Eye, mouth and gill line on top of everything.
    yellow.details.push_back({Circle({1.5, 0.68}, 0.26), Detail::Style::Paper, 6});
    yellow.details.push_back({Circle({1.57, 0.65}, 0.13), Detail::Style::Dot});
    yellow.gloss.push_back({Circle({1.51, 0.72}, 0.045), 1.0, 0});
    yellow.details.push_back({Curve({{1.72, -0.05}, {1.88, -0.12}, {2.0, -0.02}}), Detail::Style::Line, 6});
    yellow.details.push_back({Curve({{1.12, 1.2}, {0.95, 0.4}, {1.12, -0.4}}), Detail::Style::Line, 5});
    // Bubbles drift up from the mouth.
    yellow.details.push_back({Circle({2.2, 1.05}, 0.16), Detail::Style::Paper, 5});
    yellow.details.push_back({Circle({2.45, 1.6}, 0.22), Detail::Style::Paper, 5});
    yellow.details.push_back({Circle({2.2, 2.25}, 0.12), Detail::Style::Paper, 5});
    level.layers.push_back(yellow);
    return level;
}

}  // namespace levelart
