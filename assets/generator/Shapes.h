#pragma once
#include <cairo.h>

#include <functional>
#include <vector>

#include "Geometry.h"

namespace levelart {

// Appends a path in sheet units to the context; closed for areas, open for line work.
using PathFn = std::function<void(cairo_t*)>;

PathFn Ellipse(Vec2 centre, double rx, double ry, double angleDeg = 0);
PathFn Circle(Vec2 centre, double r);
PathFn RoundedRect(Vec2 min, Vec2 max, double corner);
// A polygon whose corners are rounded off by `corner` units along each edge.
PathFn RoundedPolygon(std::vector<Vec2> points, double corner);
// A smooth closed curve through the points.
PathFn Blob(std::vector<Vec2> points);
// A smooth open curve through the points.
PathFn Curve(std::vector<Vec2> points);
// The band between two radii, from angle a0 to a1 (degrees, counter-clockwise), with its ends cut square.
PathFn ArcBand(Vec2 centre, double rInner, double rOuter, double a0Deg, double a1Deg);
PathFn Star(Vec2 centre, double rOuter, double rInner, int spikes, double angleDeg, double corner);
// Several closed paths as one.
PathFn Union(std::vector<PathFn> parts);
// Turns a path about a pivot, counter-clockwise in degrees.
PathFn Turned(PathFn path, Vec2 pivot, double angleDeg);
PathFn Moved(PathFn path, Vec2 offset);
// Mirrors a path across the vertical axis x = axisX.
PathFn MirrorX(PathFn path, double axisX = 0);

// One filled piece of a region, optionally clipped to a host shape it sits on (a stripe on a body).
struct Shape {
    PathFn path;
    PathFn clip;

    Shape(PathFn p) : path(std::move(p)) {}  // NOLINT: shapes are mostly plain paths
    Shape(PathFn p, PathFn host) : path(std::move(p)), clip(std::move(host)) {}
};

// Clips to the shape's host (if any) and leaves the shape's own path current, ready to fill or stroke.
// Call inside cairo_save/cairo_restore: the clip stays until the restore.
void TraceShape(cairo_t* cr, const Shape& shape);

}  // namespace levelart
