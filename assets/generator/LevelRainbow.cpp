#include <cairo.h>

#include <numbers>

#include "Levels.h"
#include "Motifs.h"

namespace levelart {

namespace {

// Appends the arc of an upright ellipse from a0 to a1 (radians, counter-clockwise; backwards when a1 < a0).
void EllipseArc(cairo_t* cr, Vec2 centre, Vec2 radii, double a0, double a1) {
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, radii.x, radii.y);
    if (a1 >= a0) {
        cairo_arc(cr, 0, 0, 1, a0, a1);
    } else {
        cairo_arc_negative(cr, 0, 0, 1, a0, a1);
    }
    cairo_restore(cr);
}

// The band between two upright half ellipses about the same centre, cut square at the centre's height.
PathFn ArchBand(Vec2 centre, Vec2 outer, Vec2 inner) {
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        EllipseArc(cr, centre, outer, 0, std::numbers::pi);
        EllipseArc(cr, centre, inner, std::numbers::pi, 0);
        cairo_close_path(cr);
    };
}

}  // namespace

LevelArt RainbowLevel() {
    LevelArt level{"rainbow", "Rainbow", 0.12, {}};
    // A tall arch with few bands, thickest at the top: a band's path can only be picked out where it lies
    // far enough from its neighbour's, which takes about 0.8 units of band. The thinner legs hide in the
    // clouds.
    const Vec2 outer{2.8, 5.2};
    const Vec2 centre{0.0, 2.75 - outer.y};
    const Vec2 step{0.43, 0.92};
    const char* colours[] = {"Red", "Orange", "Yellow", "Green", "Blue"};
    for (int i = 0; i < 5; ++i) {
        const Vec2 o = outer - step * i;
        level.layers.push_back(Layer{colours[i], {ArchBand(centre, o, o - step)}});
    }
    level.layers[0].gloss.push_back({[centre, outer](cairo_t* cr) {
                                         cairo_new_sub_path(cr);
                                         EllipseArc(cr, centre, outer - Vec2{0.2, 0.2}, 1.95, 2.35);
                                     },
                                     0.6, 10});

    const double cloudHeight = 1.35;
    const Vec2 left{-1.7, centre.y + 0.25 * cloudHeight};
    const Vec2 right{1.7, left.y - 0.05};
    // Two clouds, one blue and one pink, hide the feet.
    Layer blueCloud{"SkyBlue", {Cloud(left, 2.5, cloudHeight)}};
    Layer pinkCloud{"Pink", {Cloud(right, 2.4, cloudHeight * 0.95)}};
    blueCloud.gloss.push_back(
        {Curve({left + Vec2{-0.78, -0.05}, left + Vec2{-0.62, 0.25}, left + Vec2{-0.38, 0.38}}), 0.65, 12});
    pinkCloud.gloss.push_back(
        {Curve({right + Vec2{-0.75, -0.05}, right + Vec2{-0.6, 0.24}, right + Vec2{-0.37, 0.36}}), 0.65, 12});
    level.layers.push_back(blueCloud);
    level.layers.push_back(pinkCloud);
    return level;
}

}  // namespace levelart
