#include "LevelBuilder.h"

#include <stdexcept>

#include "PathPlanner.h"

namespace levelart {

namespace {

// Paint may run past a region's edge only as far as its outline hides: where another region or a
// paper detail lies beyond, the outline (6 px wide) covers 3 px of it, so neither pen's overshoot shows
// whichever runs last. Bare paper has no other paint to spoil; there the brush may reach a little further.
constexpr double kOutlineCoverPx = 3;
constexpr double kPaperSlackRadii = 0.25;
// Where the brush cannot reach a thin part otherwise, it may spill up to about half its radius, except on
// paper details: no later pen would paint those clean again.
// It gets there in a few steps, each used only where the one before falls short.
constexpr double kStretchedSlackRadii = 0.45;
constexpr int kStretchSteps = 3;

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
        if (region.Count() == 0) throw std::runtime_error(level.id + ": a " + layer.color + " layer is hidden");
        std::vector<Mask> allowances;
        for (int step = 0; step <= kStretchSteps; ++step) {
            const double t = double(step) / kStretchSteps;
            const double spill = kStretchedSlackRadii * radiusPx;
            allowances.push_back(PaintAllowance(
                built.regions, path,
                {kOutlineCoverPx + t * (spill - kOutlineCoverPx), kOutlineCoverPx,
                 kPaperSlackRadii * radiusPx + t * (spill - kPaperSlackRadii * radiusPx)}));
        }
        PenPath pen{layer.color, PlanStrokes(region, allowances, level.radius)};
        built.coverage.push_back(MeasureCoverage(built.regions, path, pen.strokes, level.radius));
        built.paths.push_back(std::move(pen));
        ++path;
    }
    return built;
}

}  // namespace levelart
