#include "InnerArea.h"

#include <algorithm>
#include <cmath>

namespace levelart {

InnerArea ShrinkRegion(const Mask& region, double insetPx) {
    InnerArea area;
    area.distance = DistanceInside(region);
    area.regionParts = LabelComponents(region);
    std::vector<float> deepest(size_t(area.regionParts.count), 0.0f);
    for (size_t i = 0; i < area.distance.size(); ++i) {
        const int part = area.regionParts.label[i];
        if (part >= 0) deepest[size_t(part)] = std::max(deepest[size_t(part)], area.distance[i]);
    }
    // Thin parts are shrunk less, so that they still get a stroke down their middle.
    for (float depth : deepest) area.insetOfPart.push_back(std::min(float(insetPx), 0.6f * depth));

    area.field.assign(area.distance.size(), -float(insetPx));
    Mask inner;
    for (size_t i = 0; i < area.distance.size(); ++i) {
        const int part = area.regionParts.label[i];
        if (part < 0) continue;
        area.field[i] = area.distance[i] - area.insetOfPart[size_t(part)];
        inner.on[i] = area.field[i] > 0 ? 1 : 0;
    }
    area.parts = LabelComponents(inner);
    return area;
}

TravelTest TravelInside(const InnerArea& area) {
    return [&area](Vec2 from, Vec2 to) {
        const int n = kPicturePx;
        const int steps = std::max(1, int(std::ceil(Distance(from, to))));
        int part = -2;
        for (int i = 0; i <= steps; ++i) {
            const Vec2 p = from + (to - from) * (double(i) / steps);
            const int x = int(std::floor(p.x));
            const int y = int(std::floor(p.y));
            if (x < 0 || y < 0 || x >= n || y >= n) return false;
            const size_t at = size_t(y) * n + x;
            const int here = area.regionParts.label[at];
            if (here < 0 || (part != -2 && here != part)) return false;
            part = here;
            if (area.distance[at] < 0.5f * area.insetOfPart[size_t(here)]) return false;
        }
        return true;
    };
}

std::vector<std::uint8_t> TravelMask(const InnerArea& area) {
    std::vector<std::uint8_t> allowed(area.distance.size(), 0);
    for (size_t i = 0; i < allowed.size(); ++i) {
        const int part = area.regionParts.label[i];
        allowed[i] = part >= 0 && area.distance[i] >= 0.5f * area.insetOfPart[size_t(part)];
    }
    return allowed;
}

bool StaysInRegion(const InnerArea& area, Vec2 from, Vec2 to) {
    const int steps = std::max(1, int(std::ceil(Distance(from, to))));
    for (int i = 0; i <= steps; ++i) {
        const Vec2 p = from + (to - from) * (double(i) / steps);
        const int x = int(std::floor(p.x));
        const int y = int(std::floor(p.y));
        if (x < 0 || y < 0 || x >= kPicturePx || y >= kPicturePx) return false;
        if (area.distance[size_t(y) * kPicturePx + x] < 1.0f) return false;
    }
    return true;
}

}  // namespace levelart
