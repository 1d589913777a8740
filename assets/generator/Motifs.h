#pragma once
#include "Shapes.h"

namespace levelart {

// Shapes several levels draw.
// A balloon: round on top, narrowing to its neck at the bottom, tilted by angleDeg.
PathFn BalloonBody(Vec2 centre, double rx, double ry, double angleDeg);
// Where that balloon's neck is, for its knot and string.
Vec2 BalloonNeck(Vec2 centre, double rx, double ry, double angleDeg);
// A puffy cloud sitting on a flat-ish base, `width` across.
PathFn Cloud(Vec2 centre, double width, double height);
// A pointed leaf from base to tip, `width` at its widest.
PathFn Leaf(Vec2 base, Vec2 tip, double width);
// Points on an ellipse, tilted by angleDeg, starting at startDeg.
std::vector<Vec2> EllipsePoints(Vec2 centre, double rx, double ry, int count, double angleDeg = 0,
                                double startDeg = 90);
Vec2 Rotate(Vec2 p, double angleDeg);
// Dense points along the smooth open curve through the points.
Polyline SampleCurve(const std::vector<Vec2>& points, int perSegment = 12);
// A band along the smooth curve through the points, with round ends (a stem, a blade of weed);
// it narrows from `width` to `endWidth` (the same when negative).
PathFn ThickCurve(std::vector<Vec2> points, double width, double endWidth = -1);
// A falling drop: round at the bottom, its point upwards; `r` is the radius of its round part.
PathFn Drop(Vec2 centre, double r);

}  // namespace levelart
