#include "Coverage.h"

namespace levelart {

Coverage MeasureCoverage(const Mask& region, const std::vector<Polyline>& strokes, double radius) {
    const Mask paint = RasteriseStrokes(strokes, radius);
    long regionPx = 0, paintPx = 0, both = 0;
    for (size_t i = 0; i < region.on.size(); ++i) {
        regionPx += region.on[i];
        paintPx += paint.on[i];
        both += region.on[i] && paint.on[i];
    }
    Coverage result;
    result.covered = regionPx > 0 ? double(both) / regionPx : 1.0;
    result.outside = paintPx > 0 ? double(paintPx - both) / paintPx : 0.0;
    return result;
}

}  // namespace levelart
