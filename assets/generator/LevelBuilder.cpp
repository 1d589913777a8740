#include "LevelBuilder.h"

#include <stdexcept>

#include "Mask.h"
#include "PathPlanner.h"

namespace levelart {

namespace {

// Paper-white details (an eye, a spot) stay white, so no paint belongs under them.
Mask PaperOf(const Layer& layer) {
    std::vector<Shape> paper;
    for (const Detail& d : layer.details) {
        if (d.style == Detail::Style::Paper) paper.push_back({d.path, d.clip});
    }
    return RasteriseShapes(paper);
}

}  // namespace

BuiltPaths BuildPaths(const LevelArt& level, const Palette& palette) {
    // Walk from the top layer down, so each layer only keeps what nothing above hides.
    std::vector<const Layer*> coloured;
    std::vector<Mask> visible;
    Mask above;
    for (size_t i = level.layers.size(); i-- > 0;) {
        const Layer& layer = level.layers[i];
        above.Add(PaperOf(layer));
        if (layer.color.empty()) continue;
        if (!palette.Has(layer.color))
            throw std::runtime_error(level.id + ": unknown pen colour " + layer.color);
        Mask whole = RasteriseShapes(layer.shapes);
        Mask shows = whole;
        shows.Subtract(above);
        above.Add(whole);
        coloured.insert(coloured.begin(), &layer);
        visible.insert(visible.begin(), std::move(shows));
    }

    BuiltPaths built;
    for (size_t i = 0; i < coloured.size(); ++i) {
        if (visible[i].Count() == 0) {
            throw std::runtime_error(level.id + ": a " + coloured[i]->color + " layer is hidden");
        }
        PenPath path{coloured[i]->color, PlanStrokes(visible[i], level.radius)};
        built.coverage.push_back(MeasureCoverage(visible[i], path.strokes, level.radius));
        built.paths.push_back(std::move(path));
    }
    return built;
}

}  // namespace levelart
