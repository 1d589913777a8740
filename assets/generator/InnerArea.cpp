#include "InnerArea.h"

#include <algorithm>
#include <cmath>

namespace levelart {

namespace {

// Keeps the traced border a pixel inside what the brush may touch, for the raster's rounding.
constexpr float kSparePx = 1.0f;
// Patches the usual allowance leaves unpainted are worth a stretch from this share of a brush dab up;
// smaller ones too, down to a few pixels, while more than this share of the region would stay bare.
constexpr double kStretchWorth = 0.1;
constexpr double kBareShare = 0.015;
constexpr double kSmallestStretchPx = 20;

// Room left for the brush centre at each pixel of the region, px; negative outside it.
std::vector<float> RoomIn(const Mask& region, const Mask& allowed, float radius) {
    std::vector<float> room = DistanceInside(allowed);
    for (size_t i = 0; i < room.size(); ++i) room[i] = region.on[i] ? room[i] - radius - kSparePx : -radius;
    return room;
}

// The patches of the region a brush centred where the field is positive misses and that are worth
// reaching into: every patch big enough to matter, then the next biggest while too much stays bare.
Mask PatchesToReach(const Mask& region, const std::vector<float>& field, double radiusPx) {
    Mask offCentres;
    for (size_t i = 0; i < offCentres.on.size(); ++i) offCentres.on[i] = field[i] > 0 ? 0 : 1;
    const std::vector<float> fromCentres = DistanceInside(offCentres);
    Mask missed;
    for (size_t i = 0; i < missed.on.size(); ++i) missed.on[i] = region.on[i] && fromCentres[i] > radiusPx;
    const Components patches = LabelComponents(missed);
    std::vector<long> size(size_t(patches.count), 0);
    for (int p : patches.label) {
        if (p >= 0) ++size[size_t(p)];
    }
    std::vector<int> order(size_t(patches.count));
    for (int p = 0; p < patches.count; ++p) order[size_t(p)] = p;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return size[size_t(a)] > size[size_t(b)]; });
    const double worthPx = kStretchWorth * 3.14159 * radiusPx * radiusPx;
    double bare = 0;
    for (long n : size) bare += double(n);
    const double bareLimit = kBareShare * double(region.Count());
    std::vector<std::uint8_t> chosen(size_t(patches.count), 0);
    for (int p : order) {
        const double n = double(size[size_t(p)]);
        if (n < worthPx && (bare <= bareLimit || n < kSmallestStretchPx)) break;
        chosen[size_t(p)] = 1;
        bare -= n;
    }
    Mask result;
    for (size_t i = 0; i < result.on.size(); ++i) {
        const int p = patches.label[i];
        result.on[i] = p >= 0 && chosen[size_t(p)] ? 1 : 0;
    }
    return result;
}

}  // namespace

InnerArea BrushArea(const Mask& region, const std::vector<Mask>& allowances, double radiusPx) {
    const float radius = float(radiusPx);
    InnerArea area;
    area.field = RoomIn(region, allowances.front(), radius);
    // Each wider allowance only applies within a brush of what the narrower ones leave bare, so paint
    // spills no further than it must to reach a thin part or a sharp corner.
    for (size_t step = 1; step < allowances.size(); ++step) {
        Mask offPatches = PatchesToReach(region, area.field, radiusPx);
        if (offPatches.Count() == 0) break;
        for (auto& on : offPatches.on) on = on ? 0 : 1;
        const std::vector<float> fromPatch = DistanceInside(offPatches);
        const std::vector<float> wider = RoomIn(region, allowances[step], radius);
        for (size_t i = 0; i < area.field.size(); ++i) {
            if (fromPatch[i] <= radius + 2) area.field[i] = std::max(area.field[i], wider[i]);
        }
    }

    Mask inner, reach;
    for (size_t i = 0; i < area.field.size(); ++i) {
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
