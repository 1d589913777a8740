/*
 * Builds shapes as closures that append a path to a Cairo context when called, so they can be
 * nested, moved, turned and mirrored before anything is drawn. Transforms wrap the inner call in
 * save and restore: Cairo stores path points already transformed, so the path keeps its place
 * while the caller's matrix comes back. TraceShape is the step that makes a shape's path current
 * for filling or stroking.
 */
#include "Shapes.h"

#include <cmath>
#include <numbers>

namespace levelart {

namespace {

double Radians(double deg) {
    return deg * std::numbers::pi / 180.0;
}

// A zero vector has no direction and stays zero, which keeps coinciding polygon points from
// dividing by zero.
Vec2 Unit(Vec2 v) {
    const double len = Length(v);
    return len > 0 ? v * (1.0 / len) : Vec2{};
}

// Catmull-Rom through p1..p2 with neighbours p0 and p3, as one cubic bezier.
void CurveSegment(cairo_t* cr, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    // The tangent at p1 is half of p2 - p0, and a bezier handle is a third of the tangent, hence
    // 1/6. With p0 = (0, 0), p1 = (6, 0) and p2 = (12, 6), c1 is (8, 1).
    const Vec2 c1 = p1 + (p2 - p0) * (1.0 / 6.0);
    const Vec2 c2 = p2 - (p3 - p1) * (1.0 / 6.0);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
}

}  // namespace

PathFn Ellipse(Vec2 centre, double rx, double ry, double angleDeg) {
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, centre.x, centre.y);
        cairo_rotate(cr, Radians(angleDeg));
        // A unit circle is stretched to the radii, neither of which may be 0, as Cairo rejects
        // such a scale. The restore comes before any stroke, so the line width isn't stretched
        // too.
        cairo_scale(cr, rx, ry);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_close_path(cr);
        cairo_restore(cr);
    };
}

PathFn Circle(Vec2 centre, double r) {
    return Ellipse(centre, r, r);
}

PathFn RoundedRect(Vec2 min, Vec2 max, double corner) {
    return RoundedPolygon({min, {max.x, min.y}, max, {min.x, max.y}}, corner);
}

PathFn RoundedPolygon(std::vector<Vec2> points, double corner) {
    return [points = std::move(points), corner](cairo_t* cr) {
        const size_t n = points.size();
        cairo_new_sub_path(cr);
        for (size_t i = 0; i < n; ++i) {
            const Vec2 prev = points[(i + n - 1) % n];
            const Vec2 at = points[i];
            const Vec2 next = points[(i + 1) % n];
            // Never round past the middle of an edge.
            const double d = std::min({corner, Distance(at, prev) / 2, Distance(at, next) / 2});
            // The curve enters the corner at `in` and leaves it at `out`. With corner 10 on an
            // edge 12 long, d is at most 6, so neighbouring roundings can meet but not cross.
            const Vec2 in = at + Unit(prev - at) * d;
            const Vec2 out = at + Unit(next - at) * d;
            // At a right angle, handles of 0.55 come close to a quarter circle.
            const Vec2 c1 = in + (at - in) * 0.55;
            const Vec2 c2 = out + (at - out) * 0.55;
            if (i == 0) {
                cairo_move_to(cr, in.x, in.y);
            } else {
                cairo_line_to(cr, in.x, in.y);
            }
            cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, out.x, out.y);
        }
        cairo_close_path(cr);
    };
}

PathFn Blob(std::vector<Vec2> points) {
    return [points = std::move(points)](cairo_t* cr) {
        const size_t n = points.size();
        cairo_new_sub_path(cr);
        cairo_move_to(cr, points[0].x, points[0].y);
        for (size_t i = 0; i < n; ++i) {
            // Indices wrap around, so the last segment ends at points[0] with the same tangent the
            // first one left it with. At least one point is needed.
            CurveSegment(cr, points[(i + n - 1) % n], points[i], points[(i + 1) % n], points[(i + 2) % n]);
        }
        cairo_close_path(cr);
    };
}

PathFn Curve(std::vector<Vec2> points) {
    return [points = std::move(points)](cairo_t* cr) {
        const size_t n = points.size();
        cairo_new_sub_path(cr);
        cairo_move_to(cr, points[0].x, points[0].y);
        for (size_t i = 0; i + 1 < n; ++i) {
            // The ends have no outer neighbour, so the end point stands in for it. A single point
            // gives no segment.
            const Vec2 p0 = i == 0 ? points[0] : points[i - 1];
            const Vec2 p3 = i + 2 < n ? points[i + 2] : points[n - 1];
            CurveSegment(cr, p0, points[i], points[i + 1], p3);
        }
    };
}

PathFn ArcBand(Vec2 centre, double rInner, double rOuter, double a0Deg, double a1Deg) {
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, centre.x, centre.y, rOuter, Radians(a0Deg), Radians(a1Deg));
        // Runs back along the inner radius. Cairo joins the two arcs with a straight line, and
        // closing the path draws the other end.
        cairo_arc_negative(cr, centre.x, centre.y, rInner, Radians(a1Deg), Radians(a0Deg));
        cairo_close_path(cr);
    };
}

PathFn Star(Vec2 centre, double rOuter, double rInner, int spikes, double angleDeg, double corner) {
    std::vector<Vec2> points;
    for (int i = 0; i < spikes * 2; ++i) {
        // Tips and notches alternate every 180 / spikes degrees: 36 for five spikes. With angleDeg
        // 0 the first tip points along +y.
        const double a = Radians(angleDeg + 90.0 + 180.0 * i / spikes);
        const double r = i % 2 == 0 ? rOuter : rInner;
        points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return RoundedPolygon(std::move(points), corner);
}

PathFn Union(std::vector<PathFn> parts) {
    return [parts = std::move(parts)](cairo_t* cr) {
        for (const auto& part : parts) part(cr);
    };
}

PathFn Turned(PathFn path, Vec2 pivot, double angleDeg) {
    return [path = std::move(path), pivot, angleDeg](cairo_t* cr) {
        cairo_save(cr);
        // Cairo applies the last transform first: the pivot goes to the origin, the path turns,
        // and the pivot goes back.
        cairo_translate(cr, pivot.x, pivot.y);
        cairo_rotate(cr, Radians(angleDeg));
        cairo_translate(cr, -pivot.x, -pivot.y);
        path(cr);
        cairo_restore(cr);
    };
}

PathFn Moved(PathFn path, Vec2 offset) {
    return [path = std::move(path), offset](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, offset.x, offset.y);
        path(cr);
        cairo_restore(cr);
    };
}

PathFn MirrorX(PathFn path, double axisX) {
    return [path = std::move(path), axisX](cairo_t* cr) {
        cairo_save(cr);
        // Together with the flip this maps x to 2 * axisX - x: with the axis at 3, x = 1 lands at
        // 5. The path also runs the other way round afterwards.
        cairo_translate(cr, 2 * axisX, 0);
        cairo_scale(cr, -1, 1);
        path(cr);
        cairo_restore(cr);
    };
}

void TraceShape(cairo_t* cr, const Shape& shape) {
    if (shape.clip) {
        // A leftover path would otherwise become part of the clip. cairo_clip narrows the clip
        // already in force rather than replacing it.
        cairo_new_path(cr);
        shape.clip(cr);
        cairo_clip(cr);
    }
    cairo_new_path(cr);
    shape.path(cr);
}

}  // namespace levelart
