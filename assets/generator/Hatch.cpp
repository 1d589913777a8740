/*
 * Fills each component of an area with zigzag strokes. Every pixel centre is first projected onto
 * the scan direction and its normal to find each component's extent in that turned frame.
 * Scanlines are then spread over the extent and cut into runs where they cross the component. A
 * greedy walk joins runs from line to line, and the used flag makes each run part of exactly one
 * stroke. Scan positions are converted back to pixel coordinates as points are added.
 */
#include "Hatch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace levelart {

namespace {

// A run of one scanline inside the area, from s0 to s1 along the line direction.
struct Run {
    double s0 = 0;
    double s1 = 0;
    // Set once a stroke has taken the run, as its seed or as a continuation, so it is not painted
    // twice.
    bool used = false;
};

struct Frame {
    Vec2 along;   // scan direction
    Vec2 across;  // from one scanline to the next
    [[nodiscard]] Vec2 Point(double s, double t) const { return along * s + across * t; }
};

struct Extent {
    double sMin = std::numeric_limits<double>::max();
    double sMax = std::numeric_limits<double>::lowest();
    double tMin = std::numeric_limits<double>::max();
    double tMax = std::numeric_limits<double>::lowest();
};

// Scanline offsets spread evenly over [tMin, tMax], the outer ones kept a little inside the edge.
std::vector<double> LineOffsets(const Extent& e, double spacing) {
    // Capped at half the extent, so that on a very thin component the two outer offsets meet in
    // the middle instead of crossing over.
    const double margin = std::min(0.4 * spacing, (e.tMax - e.tMin) / 2);
    const double from = e.tMin + margin;
    const double to = e.tMax - margin;
    // Rounding up means lines end up at most the spacing apart. An extent of 0 to 35 with spacing
    // 10 gives a margin of 4, so 27 px are split into 3 gaps and the lines lie at 4, 13, 22 and
    // 31. The small subtraction stops rounding noise from adding a line when the division comes
    // out whole.
    const int gaps = int(std::ceil((to - from) / spacing - 1e-9));
    if (gaps <= 0) return {(from + to) / 2};
    std::vector<double> offsets;
    for (int k = 0; k <= gaps; ++k) offsets.push_back(from + (to - from) * k / gaps);
    return offsets;
}

std::vector<Run> RunsOnLine(const Components& area, int component, const Frame& frame, const Extent& e,
                            double t) {
    // The label array has no stored width; it is taken to be square, row by row.
    const int n = int(std::sqrt(double(area.label.size())));
    std::vector<Run> runs;
    bool inside = false;
    // Sampling goes in steps of one pixel and begins and ends beyond the component, so a run
    // always opens and closes within the loop. Run ends are sample positions and may stop up to a
    // pixel short of the true edge.
    for (double s = std::floor(e.sMin) - 1; s <= e.sMax + 1; s += 1.0) {
        const Vec2 p = frame.Point(s, t);
        const int x = int(std::floor(p.x));
        const int y = int(std::floor(p.y));
        // Samples can fall off the picture, so the bounds are checked before the label is read.
        const bool in = x >= 0 && y >= 0 && x < n && y < n && area.label[size_t(y) * n + x] == component;
        if (in && !inside) runs.push_back({s, s});
        if (in) runs.back().s1 = s;
        inside = in;
    }
    return runs;
}

}  // namespace

double PathLength(const Polyline& line) {
    double total = 0;
    for (size_t i = 1; i < line.size(); ++i) total += Distance(line[i - 1], line[i]);
    return total;
}

std::vector<Polyline> Hatch(const Components& area, double angleDeg, double spacingPx,
                            const TravelTest& canTravel) {
    const double a = angleDeg * std::numbers::pi / 180.0;
    // Both axes are unit vectors at right angles, so a dot product gives a point's coordinate and
    // Point turns the pair back into pixels.
    const Frame frame{{std::cos(a), std::sin(a)}, {-std::sin(a), std::cos(a)}};
    const int n = int(std::sqrt(double(area.label.size())));

    std::vector<Extent> extents(size_t(area.count));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const int c = area.label[size_t(y) * n + x];
            if (c < 0) continue;
            const Vec2 p{x + 0.5, y + 0.5};
            const double s = Dot(p, frame.along);
            const double t = Dot(p, frame.across);
            Extent& e = extents[size_t(c)];
            e.sMin = std::min(e.sMin, s);
            e.sMax = std::max(e.sMax, s);
            e.tMin = std::min(e.tMin, t);
            e.tMax = std::max(e.tMax, t);
        }
    }

    std::vector<Polyline> strokes;
    for (int c = 0; c < area.count; ++c) {
        const Extent& e = extents[size_t(c)];
        const std::vector<double> offsets = LineOffsets(e, spacingPx);
        std::vector<std::vector<Run>> lines;
        for (double t : offsets) lines.push_back(RunsOnLine(area, c, frame, e, t));

        // Each run still unused starts a stroke of its own, so what one walk leaves behind, such
        // as the second arm of a fork, is picked up by a later seed.
        for (size_t first = 0; first < lines.size(); ++first) {
            for (Run& seed : lines[first]) {
                if (seed.used) continue;
                // Walk down the lines, turning back at the end of each run like a plough.
                Polyline stroke;
                seed.used = true;
                bool forward = true;
                stroke.push_back(frame.Point(seed.s0, offsets[first]));
                stroke.push_back(frame.Point(seed.s1, offsets[first]));
                double endS = seed.s1;
                for (size_t k = first + 1; k < lines.size(); ++k) {
                    // Points into the line's vector, which is no longer resized once the walks
                    // begin.
                    Run* best = nullptr;
                    double bestCost = std::numeric_limits<double>::max();
                    bool bestForward = true;
                    const Vec2 from = stroke.back();
                    for (Run& run : lines[k]) {
                        if (run.used) continue;
                        // Enter the run at the end nearer to where the pen is.
                        const bool runForward = std::abs(run.s0 - endS) <= std::abs(run.s1 - endS);
                        const Vec2 to = frame.Point(runForward ? run.s0 : run.s1, offsets[k]);
                        const double cost = Distance(from, to);
                        // The cheap tests come first, so the travel test is only asked about a run
                        // that would win. With 10 px spacing, a run whose entry is over 30 px away
                        // is left to another stroke.
                        if (cost > 3 * spacingPx || cost >= bestCost || !canTravel(from, to)) continue;
                        best = &run;
                        bestCost = cost;
                        bestForward = runForward;
                    }
                    // The walk never skips a line: a gap here ends the stroke, even if runs
                    // further on could be reached.
                    if (!best) break;
                    best->used = true;
                    forward = bestForward;
                    const double enter = forward ? best->s0 : best->s1;
                    endS = forward ? best->s1 : best->s0;
                    stroke.push_back(frame.Point(enter, offsets[k]));
                    stroke.push_back(frame.Point(endS, offsets[k]));
                }
                strokes.push_back(std::move(stroke));
            }
        }
    }
    return strokes;
}

}  // namespace levelart
