/*
 * Turns a few measurements into outlines for recurring drawing motifs, plus the point and curve
 * helpers they rest on. The balloon and the cloud are lists of points handed to Blob, while the
 * band, the leaf and the drop return closures that trace their own closed path on a cairo context
 * and leave painting to the caller. Larger y is higher up throughout, so the arc directions hold
 * only in such a coordinate system. No state is shared, and the closures keep copies of their
 * measurements.
 */
#include "Motifs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace levelart {

namespace {
double Radians(double deg) {
    return deg * std::numbers::pi / 180.0;
}
}  // namespace

Vec2 Rotate(Vec2 p, double angleDeg) {
    const double a = Radians(angleDeg);
    return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

// Points are evenly spaced in the ellipse's parameter, not along its edge. The start is not
// repeated at the end: a count of 4 from 90 gives 90, 180, 270 and 360 degrees.
std::vector<Vec2> EllipsePoints(Vec2 centre, double rx, double ry, int count, double angleDeg,
                                double startDeg) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const double a = Radians(startDeg + 360.0 * i / count);
        points.push_back(centre + Rotate({rx * std::cos(a), ry * std::sin(a)}, angleDeg));
    }
    return points;
}

// Catmull-Rom spline, which passes through every given point. It needs at least one point, and a
// single one comes back alone.
Polyline SampleCurve(const std::vector<Vec2>& points, int perSegment) {
    Polyline out;
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // The end points stand in for their own missing neighbours.
        const Vec2 p0 = i == 0 ? points[0] : points[i - 1];
        const Vec2 p1 = points[i];
        const Vec2 p2 = points[i + 1];
        const Vec2 p3 = i + 2 < n ? points[i + 2] : points[n - 1];
        // Stops short of t = 1, which is the next segment's first sample; the final point is added
        // after the loops. Three points at 12 per segment give 25.
        for (int k = 0; k < perSegment; ++k) {
            const double t = double(k) / perSegment;
            const double t2 = t * t, t3 = t2 * t;
            out.push_back((p1 * 2.0 + (p2 - p0) * t + (p0 * 2.0 - p1 * 5.0 + p2 * 4.0 - p3) * t2 +
                           (p1 * 3.0 - p0 - p2 * 3.0 + p3) * t3) *
                          0.5);
        }
    }
    out.push_back(points[n - 1]);
    return out;
}

// Needs at least two points, with no neighbours coinciding, since directions are divided by their
// length.
PathFn ThickCurve(std::vector<Vec2> points, double width, double endWidth) {
    const Polyline centre = SampleCurve(points);
    if (endWidth < 0) endWidth = width;
    const double total = std::max(1e-9, [&] {
        double len = 0;
        for (size_t i = 1; i < centre.size(); ++i) len += Distance(centre[i - 1], centre[i]);
        return len;
    }());
    std::vector<Vec2> left, right;
    double walked = 0;
    for (size_t i = 0; i < centre.size(); ++i) {
        if (i > 0) walked += Distance(centre[i - 1], centre[i]);
        // Tapers by distance walked: from width 10 to 4, the half width midway is (10 - 3) / 2 =
        // 3.5.
        const double half = (width + (endWidth - width) * walked / total) / 2;
        const Vec2 dir = centre[std::min(i + 1, centre.size() - 1)] - centre[i == 0 ? 0 : i - 1];
        const Vec2 normal = Vec2{-dir.y, dir.x} * (half / Length(dir));
        left.push_back(centre[i] + normal);
        right.push_back(centre[i] - normal);
    }
    return [=](cairo_t* cr) {
        const Vec2 endDir = centre.back() - centre[centre.size() - 2];
        const Vec2 startDir = centre[1] - centre[0];
        cairo_new_sub_path(cr);
        for (const Vec2& p : left) cairo_line_to(cr, p.x, p.y);
        const double endAngle = std::atan2(endDir.y, endDir.x);
        // Decreasing angles carry this cap from the left edge round the front to the right edge;
        // the one at the start likewise passes behind.
        cairo_arc_negative(cr, centre.back().x, centre.back().y, endWidth / 2,
                           endAngle + std::numbers::pi / 2, endAngle - std::numbers::pi / 2);
        for (size_t i = right.size(); i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
        const double startAngle = std::atan2(startDir.y, startDir.x);
        cairo_arc_negative(cr, centre[0].x, centre[0].y, width / 2, startAngle - std::numbers::pi / 2,
                           startAngle + std::numbers::pi / 2);
        cairo_close_path(cr);
    };
}

PathFn BalloonBody(Vec2 centre, double rx, double ry, double angleDeg) {
    std::vector<Vec2> points;
    const int count = 16;
    for (int i = 0; i < count; ++i) {
        const double a = Radians(90.0 + 360.0 * i / count);
        const double below = std::max(0.0, -std::sin(a));
        // Pinch the lower half towards the neck.
        const double squeeze = 1.0 - 0.32 * below * below;
        // At the very bottom this reaches 1.12 * ry, the factor BalloonNeck repeats, so change
        // both together.
        const double stretch = 1.0 + 0.12 * below;
        points.push_back(centre + Rotate({rx * std::cos(a) * squeeze, ry * std::sin(a) * stretch}, angleDeg));
    }
    return Blob(std::move(points));
}

Vec2 BalloonNeck(Vec2 centre, double, double ry, double angleDeg) {
    return centre + Rotate({0, -ry * 1.12}, angleDeg);
}

// Not centred vertically: for h = 50 the points run from 20 below c to 31 above.
PathFn Cloud(Vec2 c, double w, double h) {
    const double x = w / 2;
    return Blob({{c.x - x, c.y - h * 0.30},
                 {c.x - x * 0.95, c.y + h * 0.05},
                 {c.x - x * 0.60, c.y + h * 0.22},
                 {c.x - x * 0.40, c.y + h * 0.55},
                 {c.x + x * 0.05, c.y + h * 0.62},
                 {c.x + x * 0.35, c.y + h * 0.35},
                 {c.x + x * 0.70, c.y + h * 0.30},
                 {c.x + x * 0.98, c.y + h * 0.0},
                 {c.x + x * 0.90, c.y - h * 0.32},
                 {c.x + x * 0.40, c.y - h * 0.40},
                 {c.x - x * 0.40, c.y - h * 0.40}});
}

PathFn Leaf(Vec2 base, Vec2 tip, double width) {
    const Vec2 along = tip - base;
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / Length(along));
    return [=](cairo_t* cr) {
        // Control points pull the edge without being reached: halfway along the curve it stands
        // 0.375 * (1.25 + 0.85), about 0.79, of the half width from the midline.
        const Vec2 a = base + along * 0.3 + side * 1.25;
        const Vec2 b = base + along * 0.75 + side * 0.85;
        const Vec2 c = base + along * 0.75 - side * 0.85;
        const Vec2 d = base + along * 0.3 - side * 1.25;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, base.x, base.y);
        cairo_curve_to(cr, a.x, a.y, b.x, b.y, tip.x, tip.y);
        cairo_curve_to(cr, c.x, c.y, d.x, d.y, base.x, base.y);
        cairo_close_path(cr);
    };
}

PathFn Drop(Vec2 c, double r) {
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, c.x, c.y + 2.2 * r);
        // The last control point lies straight above the arc's start, so the side runs into the
        // round part without a corner.
        cairo_curve_to(cr, c.x + 0.4 * r, c.y + 1.3 * r, c.x + r, c.y + 0.8 * r, c.x + r, c.y);
        cairo_arc_negative(cr, c.x, c.y, r, 0, -std::numbers::pi);
        cairo_curve_to(cr, c.x - r, c.y + 0.8 * r, c.x - 0.4 * r, c.y + 1.3 * r, c.x, c.y + 2.2 * r);
        cairo_close_path(cr);
    };
}

}  // namespace levelart
