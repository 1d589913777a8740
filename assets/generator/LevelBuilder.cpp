#include "LevelBuilder.h"

#include <stdexcept>

#include "PathPlanner.h"

namespace levelart {

namespace {

// How far paint may spill past a region's edge. Usually only as far as the outline hides: where another
// region or a paper detail lies beyond, the outline (6 px wide) covers 3 px of it, so neither pen's
// overshoot shows whichever runs last. Bare paper has no other paint to spoil; there the brush may reach
// a little further.
Slack UsualSlack(double radiusPx) {
    return {3, 3, 0.25 * radiusPx};
}

// Where the brush cannot reach a thin part otherwise, it may spill up to about half its radius, except on
// paper details: no later pen would paint those clean again.
Slack WidestSlack(double radiusPx) {
    return {0.45 * radiusPx, 3, 0.5 * radiusPx};
}

// The brush gets to the widest slack in a few steps, each used only where the one before falls short.
constexpr int kStretchSteps = 3;

Slack Between(const Slack& a, const Slack& b, double t) {
    return {a.regions + t * (b.regions - a.regions), a.details + t * (b.details - a.details),
            a.paper + t * (b.paper - a.paper)};
}

}  // namespace

BuiltPaths BuildPaths(const LevelArt& level, const Palette& palette) {
    BuiltPaths built;
    built.regions = MapRegions(level);
    const double radiusPx = level.radius * kPxPerUnit;
    int path = 0;
    for (const Layer& layer : level.layers) {
        if (layer.color.empty()) continue;
        if (!palette.Has(layer.color))
            throw std::runtime_error(level.id + ": unknown pen colour " + layer.color);
        const Mask region = built.regions.RegionOf(path);
        if (region.Count() == 0)
            throw std::runtime_error(level.id + ": a " + layer.color + " layer is hidden");
        std::vector<Mask> allowances;
        for (int step = 0; step <= kStretchSteps; ++step) {
            const Slack slack =
                Between(UsualSlack(radiusPx), WidestSlack(radiusPx), double(step) / kStretchSteps);
            allowances.push_back(PaintAllowance(built.regions, path, slack));
        }
        PenPath pen{layer.color, PlanStrokes(region, allowances, level.radius)};
        built.coverage.push_back(MeasureCoverage(built.regions, path, pen.strokes, level.radius));
        built.paths.push_back(std::move(pen));
        ++path;
    }
    const std::vector<size_t> order = ReachableOrder(built.paths);
    BuiltPaths ordered;
    for (size_t old : order) {
        ordered.paths.push_back(std::move(built.paths[old]));
        ordered.coverage.push_back(built.coverage[old]);
    }
    ordered.regions = std::move(built.regions);
    ordered.regions.Renumber(order);
    ordered.reach = MeasureReach(ordered.paths);
    return ordered;
}

}  // namespace levelart
