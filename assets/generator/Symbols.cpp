/*
 * Draws a round badge for a pen colour: a white disc with an ink ring and a symbol chosen by the
 * colour's name. RenderSymbol sets up the surface, the upward y axis and the scale; TraceSymbol
 * only adds the outline, and for some symbols a fill rule, in a unit box. The fill happens back in
 * RenderSymbol, with the ink colour still set from the ring.
 */
#include "Symbols.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Geometry.h"
#include "Motifs.h"

namespace levelart {

namespace {

constexpr double kPi = std::numbers::pi;

// Shapes drawn in a box of [-1, 1] on both axes, y up.
void Polygon(cairo_t* cr, const std::vector<Vec2>& points) {
    // Starting with a move keeps this polygon separate from what is already in the path, so two
    // can be nested. `points` must not be empty.
    cairo_move_to(cr, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
}

std::vector<Vec2> Regular(int corners, double r, double startDeg) {
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i) {
        // Corners run counter-clockwise from startDeg; with 90, the first is at the top.
        const double a = (startDeg + 360.0 * i / corners) * kPi / 180;
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return points;
}

// The names tested here must cover the list in SymbolColors; any other name throws. The path
// should be empty on entry, since the outline is added to what is there.
void TraceSymbol(cairo_t* cr, const std::string& color) {
    if (color == "Purple") {  // star
        std::vector<Vec2> points;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart alternate between tip and notch, beginning with the top
            // tip.
            const double a = (90 + 36.0 * i) * kPi / 180, r = i % 2 == 0 ? 0.95 : 0.4;
            // The two lower tips reach only to about -0.77 while the top one is at 0.95. Moving
            // down by 0.05 gives 0.9 and -0.82, which sits more evenly in the badge.
            points.push_back({r * std::cos(a), r * std::sin(a) - 0.05});
        }
        Polygon(cr, points);
    } else if (color == "Green") {  // triangle
        Polygon(cr, {{0, 0.85}, {0.85, -0.65}, {-0.85, -0.65}});
    } else if (color == "Yellow") {  // dot
        cairo_arc(cr, 0, 0, 0.72, 0, 2 * kPi);
    } else if (color == "Red") {  // heart
        // Goes from the bottom point up the left side to the notch at (0, 0.45), then down the
        // right side with the x values mirrored. Changes to one half need the same change in the
        // other.
        cairo_move_to(cr, 0, -0.85);
        cairo_curve_to(cr, -0.55, -0.4, -1.0, -0.05, -0.85, 0.4);
        cairo_curve_to(cr, -0.7, 0.85, -0.15, 0.9, 0, 0.45);
        cairo_curve_to(cr, 0.15, 0.9, 0.7, 0.85, 0.85, 0.4);
        cairo_curve_to(cr, 1.0, -0.05, 0.55, -0.4, 0, -0.85);
        cairo_close_path(cr);
    } else if (color == "DarkBlue") {  // diamond
        Polygon(cr, {{0, 0.95}, {0.75, 0}, {0, -0.95}, {-0.75, 0}});
    } else if (color == "Pink") {  // flower: five petals round a hole
        for (int i = 0; i < 5; ++i) {
            const double a = (90 + 72.0 * i) * kPi / 180;
            // Without a new sub-path, Cairo would join each petal to the last with a straight
            // line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0.5 * std::cos(a), 0.5 * std::sin(a), 0.36, 0, 2 * kPi);
        }
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 0, 0, 0.2, 2 * kPi, 0);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    } else if (color == "Orange") {  // plus
        Polygon(cr, {{-0.28, 0.85},
                     {0.28, 0.85},
                     {0.28, 0.28},
                     {0.85, 0.28},
                     {0.85, -0.28},
                     {0.28, -0.28},
                     {0.28, -0.85},
                     {-0.28, -0.85},
                     {-0.28, -0.28},
                     {-0.85, -0.28},
                     {-0.85, 0.28},
                     {-0.28, 0.28}});
    } else if (color == "Blue") {  // square
        Polygon(cr, {{-0.68, 0.68}, {0.68, 0.68}, {0.68, -0.68}, {-0.68, -0.68}});
    } else if (color == "SkyBlue") {  // crescent moon
        cairo_arc(cr, 0, 0, 0.85, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 0.42, 0.22, 0.7, 2 * kPi, 0);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    } else if (color == "DarkPurple") {  // hexagon ring
        Polygon(cr, Regular(6, 0.88, 90));
        Polygon(cr, Regular(6, 0.42, 90));
        // Both hexagons run the same way round, so the default winding rule would fill the middle
        // as well; even-odd leaves it open.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    } else if (color == "GreenBlue") {  // drop
        cairo_move_to(cr, 0, 0.95);
        cairo_curve_to(cr, 0.25, 0.5, 0.7, 0.05, 0.7, -0.3);
        // The handles on both sides of (0, -0.92) are level, which keeps the bottom round; only
        // the top comes to a point.
        cairo_curve_to(cr, 0.7, -0.72, 0.35, -0.92, 0, -0.92);
        cairo_curve_to(cr, -0.35, -0.92, -0.7, -0.72, -0.7, -0.3);
        cairo_curve_to(cr, -0.7, 0.05, -0.25, 0.5, 0, 0.95);
        cairo_close_path(cr);
    } else {
        throw std::runtime_error("no symbol for pen colour " + color);
    }
}

}  // namespace

const std::vector<std::string>& SymbolColors() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> colors = {"Purple",   "Green",      "Yellow",   "Red",
                                                    "DarkBlue", "Pink",       "Orange",   "Blue",
                                                    "SkyBlue",  "DarkPurple", "GreenBlue"};
    return colors;
}

cairo_surface_t* RenderSymbol(const std::string& penColor, int sizePx) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sizePx, sizePx);
    cairo_t* cr = cairo_create(surface);
    const double half = sizePx / 2.0, ring = sizePx * 0.05;
    cairo_translate(cr, half, half);
    // Cairo's y axis points down; the flip lets the symbols be drawn with y up.
    cairo_scale(cr, 1, -1);
    // The badge: white, ringed in ink, so it reads on any paint.
    cairo_arc(cr, 0, 0, half - ring, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Keeps the circle in the path so the ring can be stroked along it.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0x2b / 255.0, 0x2b / 255.0, 0x3a / 255.0);
    cairo_set_line_width(cr, ring * 1.4);
    cairo_stroke(cr);
    cairo_save(cr);
    // At 100 px one symbol unit is 28 px. Even the corners of the unit box, 39.6 px out, stay
    // within the ring's inner edge at 41.5.
    const double scale = half * 0.56;
    cairo_scale(cr, scale, scale);
    cairo_new_path(cr);
    TraceSymbol(cr, penColor);
    cairo_fill(cr);
    cairo_restore(cr);
    // The surface outlives its context and passes to the caller, who has to destroy it.
    cairo_destroy(cr);
    return surface;
}

}  // namespace levelart
