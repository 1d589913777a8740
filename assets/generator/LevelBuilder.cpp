#include "LevelBuilder.h"

#include <stdexcept>

#include "Mask.h"
#include "PathPlanner.h"

namespace levelart {

BuiltPaths BuildPaths(const LevelArt& level, const Palette& palette) {
    std::vector<const Layer*> coloured;
    for (const Layer& layer : level.layers) {
        if (layer.color.empty()) continue;
        if (!palette.Has(layer.color)) throw std::runtime_error(level.id + ": unknown pen colour " + layer.color);
        coloured.push_back(&layer);
    }
    std::vector<Mask> visible;
    for (const Layer* layer : coloured) visible.push_back(RasteriseShapes(layer->shapes));
    // Paint later layers last, so each layer only keeps what nothing above hides.
    Mask above;
    for (size_t i = visible.size(); i-- > 0;) {
        const Mask whole = visible[i];
        visible[i].Subtract(above);
        above.Add(whole);
    }

    BuiltPaths built;
    for (size_t i = 0; i < coloured.size(); ++i) {
        if (visible[i].Count() == 0) throw std::runtime_error(level.id + ": a " + coloured[i]->color + " layer is hidden");
        PenPath path{coloured[i]->color, PlanStrokes(visible[i], level.radius)};
        built.coverage.push_back(MeasureCoverage(visible[i], path.strokes, level.radius));
        built.paths.push_back(std::move(path));
    }
    return built;
}

}  // namespace levelart
