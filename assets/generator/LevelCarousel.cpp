/*
 * Builds a carousel in which later layers hide the loose ends of earlier ones: the trim covers the
 * pole tops and the roof's lower edge, and the base covers the pole feet. The roof is cut into
 * wedges shared between two pens, and both horses come from one helper that places its parts
 * relative to a centre.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

namespace {

// A carousel horse facing right: body, neck and head, legs.
PathFn Horse(Vec2 c) {
    // The parts overlap and are joined into one path, so the horse is a single shape without inner
    // seams.
    return Union({Ellipse(c, 0.72, 0.4), ThickCurve({c + Vec2{0.4, 0.1}, c + Vec2{0.6, 0.6}}, 0.4, 0.34),
                  Ellipse(c + Vec2{0.8, 0.7}, 0.34, 0.24, -20),
                  ThickCurve({c + Vec2{-0.4, -0.2}, c + Vec2{-0.65, -0.7}}, 0.24),
                  ThickCurve({c + Vec2{0.4, -0.2}, c + Vec2{0.7, -0.65}}, 0.24)});
}

}  // namespace

LevelArt CarouselLevel() {
    LevelArt level{"carousel", "Carousel", 0.09, {}};

    Layer sky{"GreenBlue", {RoundedRect({-2.75, -2.75}, {2.75, 2.75}, 0.35)}};
    level.layers.push_back(sky);

    // Poles run from 0.85, behind the trim (0.35 to 0.95), to -1.6, behind the base (top at
    // -1.45).
    Layer poles;
    for (double x : {-1.3, 0.0, 1.3})
        poles.details.push_back({Curve({{x, 0.85}, {x, -1.6}}), Detail::Style::Line, 7});
    level.layers.push_back(poles);

    // The roof: a cone of stripes, alternating.
    const Vec2 apex{0.0, 2.1};
    const PathFn roof = RoundedPolygon({apex, {2.5, 0.85}, {-2.5, 0.85}}, 0.08);
    Layer red{"Red"}, pink{"Pink"};
    for (int i = 0; i < 5; ++i) {
        // The end wedges run out to 6.0 * 1.3 = 7.8, beyond the sheet, so the roof alone bounds
        // them there. The middle one (i = 2) spans -0.65 to 0.65 at y 0.4. Even wedges go to red,
        // odd ones to pink.
        const double x0 = i == 0 ? -6.0 : -2.5 + 1.0 * i, x1 = i == 4 ? 6.0 : -2.5 + 1.0 * (i + 1);
        const PathFn wedge = RoundedPolygon({apex + Vec2{0, 0.5}, {x1 * 1.3, 0.4}, {x0 * 1.3, 0.4}}, 0.0);
        (i % 2 == 0 ? red : pink).shapes.push_back({wedge, roof});
    }
    level.layers.push_back(red);
    level.layers.push_back(pink);
    Layer trim{"Yellow", {RoundedRect({-2.6, 0.35}, {2.6, 0.95}, 0.15)}};
    trim.shapes.push_back(
        RoundedPolygon({apex + Vec2{0, 0.05}, apex + Vec2{0, 0.65}, apex + Vec2{0.95, 0.35}}, 0.05));
    level.layers.push_back(trim);

    Layer white{"SkyBlue", {Horse({-1.35, -0.45})}};
    // The eye is not part of Horse: it sits at the centre plus (0.85, 0.6) and must be moved along
    // with it.
    white.details.push_back({Circle({-0.5, 0.15}, 0.05), Detail::Style::Dot});
    level.layers.push_back(white);
    Layer purple{"Purple", {Horse({1.25, -0.15})}};
    purple.details.push_back({Circle({2.1, 0.45}, 0.05), Detail::Style::Dot});
    level.layers.push_back(purple);

    Layer base{"Blue", {RoundedRect({-2.6, -2.4}, {2.6, -1.45}, 0.2)}};
    level.layers.push_back(base);
    Layer lights{"Orange"};
    for (double x : {-1.9, 1.9}) lights.shapes.push_back(Circle({x, -1.9}, 0.26));
    level.layers.push_back(lights);
    return level;
}

}  // namespace levelart
