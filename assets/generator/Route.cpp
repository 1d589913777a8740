/*
 * Finds the nearest target by a shortest-path search over the pixel grid, then turns the chain of
 * pixels into a pen path with as few corners as the travel test permits. The search works on pixel
 * indices (y * kPicturePx + x), while the returned path starts and ends at the exact points given.
 */
#include "Route.h"

#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <unordered_map>

namespace levelart {

namespace {

// Points outside the picture are clamped to its border pixels, so the index is always valid.
int PixelOf(Vec2 p) {
    const int x = std::clamp(int(std::floor(p.x)), 0, kPicturePx - 1);
    const int y = std::clamp(int(std::floor(p.y)), 0, kPicturePx - 1);
    return y * kPicturePx + x;
}

Vec2 CentreOf(int pixel) {
    return {pixel % kPicturePx + 0.5, pixel / kPicturePx + 0.5};
}

// Drops every corner the pen can cut straight across.
Polyline PullTight(const Polyline& path, const TravelTest& straight) {
    Polyline out = {path.front()};
    size_t at = 0;
    while (at + 1 < path.size()) {
        size_t next = at + 1;
        // Tries the farthest point first and falls back to the next one untested, so each round
        // moves forward. `path` must not be empty.
        for (size_t j = path.size() - 1; j > at + 1; --j) {
            if (straight(path[at], path[j])) {
                next = j;
                break;
            }
        }
        out.push_back(path[next]);
        at = next;
    }
    return out;
}

}  // namespace

std::optional<Route> NearestByRoute(const std::vector<std::uint8_t>& allowed, Vec2 from,
                                    const std::vector<Vec2>& targets, double maxLength,
                                    const TravelTest& straight) {
    std::unordered_map<int, size_t> targetAt;
    // When several targets share a pixel, emplace keeps the first.
    for (size_t i = 0; i < targets.size(); ++i) targetAt.emplace(PixelOf(targets[i]), i);

    // Dijkstra over 8-connected pixels, visiting only what lies within reach.
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::unordered_map<int, double> best;
    std::unordered_map<int, int> parent;
    const int start = PixelOf(from);
    open.push({0.0, start});
    best[start] = 0;
    while (!open.empty()) {
        const auto [d, at] = open.top();
        open.pop();
        // A pixel is pushed again whenever a shorter way to it turns up; the outdated entry is
        // skipped here.
        if (d > best[at]) continue;
        // Entries leave the queue in order of distance, so the first target met is the nearest.
        // Targets in the start pixel are passed over.
        if (const auto hit = targetAt.find(at); hit != targetAt.end() && at != start) {
            Polyline path = {targets[hit->second]};
            // Parents lead backwards, so the path is gathered from target to start and then
            // reversed.
            for (int p = at; p != start; p = parent[p]) path.push_back(CentreOf(p));
            path.push_back(from);
            std::reverse(path.begin(), path.end());
            Route route{hit->second, PullTight(path, straight), 0};
            for (size_t i = 1; i < route.points.size(); ++i) {
                // Measured after tightening, so it can be shorter than the grid distance that was
                // held against maxLength.
                route.length += Distance(route.points[i - 1], route.points[i]);
            }
            return route;
        }
        const int x = at % kPicturePx, y = at / kPicturePx;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= kPicturePx || ny >= kPicturePx)
                    continue;
                const int next = ny * kPicturePx + nx;
                // Only pixels stepped onto are tested; the start may lie outside the allowed area.
                if (!allowed[size_t(next)]) continue;
                const double nd = d + ((dx != 0 && dy != 0) ? std::sqrt(2.0) : 1.0);
                if (nd > maxLength) continue;
                const auto known = best.find(next);
                if (known != best.end() && known->second <= nd) continue;
                best[next] = nd;
                parent[next] = at;
                open.push({nd, next});
            }
        }
    }
    return std::nullopt;
}

}  // namespace levelart
