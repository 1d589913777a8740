#include "InnerArea.h"

#include <algorithm>
#include <cmath>

namespace levelart {

namespace {

// Keeps the traced border a pixel inside what the brush may touch, for the raster's rounding.
constexpr float kSparePx = 1.0f;

}  // namespace

InnerArea BrushArea(const Mask& region, const Mask& allowance, double radiusPx) {
    const std::vector<float> room = DistanceInside(allowance);
    InnerArea area;
    area.field.assign(room.size(), -float(radiusPx));
    Mask inner, reach;
    for (size_t i = 0; i < room.size(); ++i) {
        if (!region.on[i]) continue;
        area.field[i] = room[i] - float(radiusPx) - kSparePx;
        inner.on[i] = area.field[i] > 0 ? 1 : 0;
        reach.on[i] = area.field[i] > -kTravelTolerancePx ? 1 : 0;
    }
    area.parts = LabelComponents(inner);
    area.reach = LabelComponents(reach);
    return area;
}

TravelTest TravelInside(const InnerArea& area) {
    return [&area](Vec2 from, Vec2 to) {
        const int n = kPicturePx;
        const int steps = std::max(1, int(std::ceil(2 * Distance(from, to))));
        int piece = -1;
        for (int i = 0; i <= steps; ++i) {
            const Vec2 p = from + (to - from) * (double(i) / steps);
            const int x = int(std::floor(p.x));
            const int y = int(std::floor(p.y));
            if (x < 0 || y < 0 || x >= n || y >= n) return false;
            const int here = area.reach.label[size_t(y) * n + x];
            if (here < 0 || (piece >= 0 && here != piece)) return false;
            piece = here;
        }
        return true;
    };
}

std::vector<std::uint8_t> TravelMask(const InnerArea& area) {
    std::vector<std::uint8_t> allowed(area.reach.label.size(), 0);
    for (size_t i = 0; i < allowed.size(); ++i) allowed[i] = area.reach.label[i] >= 0 ? 1 : 0;
    return allowed;
}

}  // namespace levelart
