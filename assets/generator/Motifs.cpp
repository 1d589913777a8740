#include "Motifs.h"

#include <cmath>
#include <numbers>

namespace levelart {

namespace {
double Radians(double deg) { return deg * std::numbers::pi / 180.0; }
}  // namespace

Vec2 Rotate(Vec2 p, double angleDeg) {
    const double a = Radians(angleDeg);
    return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

std::vector<Vec2> EllipsePoints(Vec2 centre, double rx, double ry, int count, double angleDeg, double startDeg) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const double a = Radians(startDeg + 360.0 * i / count);
        points.push_back(centre + Rotate({rx * std::cos(a), ry * std::sin(a)}, angleDeg));
    }
    return points;
}

PathFn BalloonBody(Vec2 centre, double rx, double ry, double angleDeg) {
    std::vector<Vec2> points;
    const int count = 16;
    for (int i = 0; i < count; ++i) {
        const double a = Radians(90.0 + 360.0 * i / count);
        const double below = std::max(0.0, -std::sin(a));
        // Pinch the lower half towards the neck.
        const double squeeze = 1.0 - 0.32 * below * below;
        const double stretch = 1.0 + 0.12 * below;
        points.push_back(centre + Rotate({rx * std::cos(a) * squeeze, ry * std::sin(a) * stretch}, angleDeg));
    }
    return Blob(std::move(points));
}

Vec2 BalloonNeck(Vec2 centre, double, double ry, double angleDeg) {
    return centre + Rotate({0, -ry * 1.12}, angleDeg);
}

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

}  // namespace levelart
