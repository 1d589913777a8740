/*
 * Builds the frog picture: a pond with lily pads, a fish and a flower, the frog sitting on the
 * large pad, and a dragonfly above. A local helper supplies the one outline needed here that is
 * drawn with raw cairo calls, a notched pad. The rest is composed from shared shape functions, and
 * the layers are appended from back to front.
 */
#include "Levels.h"
#include "Motifs.h"

namespace levelart {

namespace {

// A round pad with a notch cut towards its centre, the notch facing notchDeg.
PathFn LilyPad(Vec2 c, double rx, double ry, double notchDeg) {
    // Captures by value, since the returned path runs after this call has ended and its arguments
    // are gone.
    return [=](cairo_t* cr) {
        const double notch = notchDeg * 3.14159265 / 180;
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        // The pad is drawn as a unit circle and stretched, so the notch angle is stretched too:
        // -35 degrees on a 2.2 by 0.95 pad ends up pointing at about -17. Neither radius may be
        // zero, as cairo rejects a scale that cannot be inverted.
        cairo_scale(cr, rx, ry);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, 0);
        // The arc leaves out 0.35 radians, about 20 degrees, on either side of the notch
        // direction. Starting from the centre and closing back to it turns that gap into a wedge
        // of about 40 degrees.
        cairo_arc(cr, 0, 0, 1, notch + 0.35, notch + 2 * 3.14159265 - 0.35);
        cairo_close_path(cr);
        // The path built so far keeps its stretched form; only the transformation is undone, so
        // whatever is drawn next is not distorted.
        cairo_restore(cr);
    };
}

}  // namespace

LevelArt FrogLevel() {
    LevelArt level{"frog", "Frog", 0.1, {}};

    Layer pond{"Blue", {RoundedRect({-2.75, -2.75}, {2.75, 1.2}, 0.3)}};
    pond.gloss.push_back({Curve({{1.6, 0.8}, {2.2, 0.85}}), 0.5, 8});
    pond.gloss.push_back({Curve({{-2.3, -2.4}, {-1.7, -2.35}}), 0.5, 8});
    level.layers.push_back(pond);

    Layer pads{"GreenBlue"};
    pads.shapes.push_back(LilyPad({0.0, -1.45}, 2.2, 0.95, -35));
    pads.shapes.push_back(LilyPad({-2.0, 0.45}, 0.8, 0.45, 30));
    level.layers.push_back(pads);

    Layer fish{"Orange",
               {Ellipse({2.0, -2.2}, 0.42, 0.26),
                RoundedPolygon({{2.35, -2.2}, {2.65, -1.95}, {2.65, -2.45}}, 0.05)}};
    level.layers.push_back(fish);

    Layer lotus{"Pink"};
    lotus.shapes.push_back(Star({1.95, -0.05}, 0.85, 0.6, 6, 0, 0.2));
    level.layers.push_back(lotus);
    lotus.details.push_back({Circle({1.95, -0.05}, 0.12), Detail::Style::Dot});

    Layer frog{"Green"};
    frog.shapes.push_back(Ellipse({0.0, -0.7}, 1.35, 1.0));
    frog.shapes.push_back(Circle({-0.65, 0.3}, 0.45));
    frog.shapes.push_back(Circle({0.65, 0.3}, 0.45));
    frog.shapes.push_back(Ellipse({-1.25, -1.5}, 0.55, 0.28, 10));
    frog.shapes.push_back(Ellipse({1.25, -1.5}, 0.55, 0.28, -10));
    frog.details.push_back({Circle({-0.65, 0.35}, 0.24), Detail::Style::Paper, 5});
    frog.details.push_back({Circle({0.65, 0.35}, 0.24), Detail::Style::Paper, 5});
    // The pupils sit 0.03 nearer the middle than the whites, which turns both eyes slightly
    // inwards.
    frog.details.push_back({Circle({-0.62, 0.35}, 0.11), Detail::Style::Dot});
    frog.details.push_back({Circle({0.62, 0.35}, 0.11), Detail::Style::Dot});
    frog.details.push_back({Curve({{-0.6, -0.3}, {0.0, -0.6}, {0.6, -0.3}}), Detail::Style::Line, 6});
    level.layers.push_back(frog);
    // The second ellipse repeats the numbers of the frog's body, so a change to the body has to be
    // made here as well.
    Layer belly{"Yellow", {{Ellipse({0.0, -1.0}, 0.8, 0.5), Ellipse({0.0, -0.7}, 1.35, 1.0)}}};
    level.layers.push_back(belly);

    // A dragonfly hovers above the pond.
    Layer wings{"SkyBlue"};
    // The wings mirror each other about x = 0.25, where the dragonfly's back is highest. They come
    // before its body so that the body covers their inner ends.
    wings.shapes.push_back(Ellipse({-0.45, 2.25}, 0.85, 0.36, 20));
    wings.shapes.push_back(Ellipse({0.95, 2.25}, 0.85, 0.36, -20));
    level.layers.push_back(wings);
    Layer dragonfly{"Purple", {ThickCurve({{-0.5, 1.6}, {0.25, 2.05}, {1.0, 1.65}, {1.9, 1.5}}, 0.26, 0.16)}};
    dragonfly.shapes.push_back(Circle({-0.55, 1.6}, 0.25));
    level.layers.push_back(dragonfly);
    return level;
}

}  // namespace levelart
