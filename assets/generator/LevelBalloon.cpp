/*
 * Builds two balloons whose strings meet in one hand. The neck points are worked out first because
 * both the strings and the knots hang from them. The strings form a colourless layer, so they get
 * no pen path, and they come first so that the balloons cover them.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

namespace {

// The little knot under a balloon's neck; its tip hides under the balloon.
PathFn Knot(Vec2 neck, double angleDeg) {
    return RoundedPolygon({neck + Rotate({0, 0.08}, angleDeg), neck + Rotate({0.17, -0.2}, angleDeg),
                           neck + Rotate({-0.17, -0.2}, angleDeg)},
                          0.05);
}

}  // namespace

LevelArt BalloonLevel() {
    LevelArt level{"balloon", "Balloon", 0.17, {}};
    const Vec2 redCentre{-0.5, 0.75};
    const Vec2 yellowCentre{1.15, 1.05};
    // Centre, radii and angle must match those given to BalloonBody below, or knot and string come
    // away from the balloon.
    const Vec2 redNeck = BalloonNeck(redCentre, 1.3, 1.45, 6);
    const Vec2 yellowNeck = BalloonNeck(yellowCentre, 0.9, 1.0, -12);
    const Vec2 hand{0.3, -2.55};

    Layer strings;
    strings.details.push_back(
        {Curve({redNeck + Vec2{0, -0.2}, {-0.1, -1.55}, {0.25, -2.0}, hand}), Detail::Style::Line, 5});
    strings.details.push_back(
        {Curve({yellowNeck + Vec2{0.03, -0.2}, {1.2, -0.9}, {0.75, -1.75}, hand}), Detail::Style::Line, 5});
    level.layers.push_back(strings);

    Layer yellow{"Yellow"};
    yellow.shapes.push_back(Knot(yellowNeck, -12));
    yellow.shapes.push_back(BalloonBody(yellowCentre, 0.9, 1.0, -12));
    // Gloss points are absolute, so they do not follow when the centre is moved.
    yellow.gloss.push_back({Curve({{0.55, 1.25}, {0.68, 1.62}, {0.98, 1.85}}), 0.7, 16});
    level.layers.push_back(yellow);

    Layer red{"Red"};
    red.shapes.push_back(Knot(redNeck, 6));
    red.shapes.push_back(BalloonBody(redCentre, 1.3, 1.45, 6));
    red.gloss.push_back({Curve({{-1.5, 0.95}, {-1.33, 1.53}, {-0.88, 1.93}}), 0.7, 20});
    red.gloss.push_back({Circle({-1.57, 0.45}, 0.09), 0.7, 0});
    level.layers.push_back(red);
    return level;
}

}  // namespace levelart
