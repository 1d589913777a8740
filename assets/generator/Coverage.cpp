/*
 * Paints the strokes into a mask and compares it pixel by pixel with the path's own region. The
 * depth of stray paint comes from a distance field over everything that is not the region, so it
 * grows away from the region's edge.
 */
#include "Coverage.h"

#include <algorithm>

namespace levelart {

Coverage MeasureCoverage(const RegionMap& map, int path, const std::vector<Polyline>& strokes,
                         double radius) {
    const Mask paint = RasteriseStrokes(strokes, radius);
    Mask elsewhere;
    for (size_t i = 0; i < map.label.size(); ++i) elsewhere.on[i] = map.label[i] != path ? 1 : 0;
    const std::vector<float> away = DistanceInside(elsewhere);
    long regionPx = 0, paintPx = 0, both = 0;
    float deepest = 0;
    for (size_t i = 0; i < paint.on.size(); ++i) {
        const bool own = !elsewhere.on[i];
        regionPx += own;
        paintPx += paint.on[i];
        both += own && paint.on[i];
        // Paint on bare background counts as outside but never as intrusion.
        if (paint.on[i] && !own && map.label[i] != RegionMap::kBackground)
            deepest = std::max(deepest, away[i]);
    }
    Coverage result;
    // A region with no pixels counts as fully covered.
    result.covered = regionPx > 0 ? double(both) / regionPx : 1.0;
    result.outside = paintPx > 0 ? double(paintPx - both) / paintPx : 0.0;
    result.intrusion = deepest / (radius * kPxPerUnit);
    return result;
}

}  // namespace levelart
