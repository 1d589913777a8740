/*
 * Edits strokes by inserting points: border loops are spliced in, separate strokes are linked, and
 * detours are added to patches still unpainted. SpliceLoops connects by straight hops, while
 * ChainStrokes and TouchUp search for routes over the mask TravelMask gives. Each insertion shifts
 * the later vertices of its stroke, so a stroke and vertex index holds only until the next edit.
 */
#include "StrokeEdits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "Route.h"

namespace levelart {

void SpliceLoops(std::vector<Polyline>& strokes, const std::vector<Polyline>& loops, double reachPx,
                 const TravelTest& canTravel) {
    for (const Polyline& loop : loops) {
        size_t bestStroke = 0, bestVertex = 0, bestLoopPoint = 0;
        double bestCost = std::numeric_limits<double>::max();
        for (size_t s = 0; s < strokes.size(); ++s) {
            for (size_t v = 0; v < strokes[s].size(); ++v) {
                const bool isEnd = v + 1 == strokes[s].size();
                for (size_t q = 0; q < loop.size(); ++q) {
                    const double d = Distance(strokes[s][v], loop[q]);
                    // Any end within reach costs 0 or less and so goes ahead of the middle
                    // vertices: with a reach of 10, an end 8 px away costs -2 and beats a middle
                    // vertex 1 px away.
                    const double cost = isEnd ? d - reachPx : d;
                    // The travel test comes last, so it runs only for pairs that would become the
                    // new best.
                    if (d > reachPx || cost >= bestCost || !canTravel(strokes[s][v], loop[q])) continue;
                    bestStroke = s;
                    bestVertex = v;
                    bestLoopPoint = q;
                    bestCost = cost;
                }
            }
        }
        Polyline around;
        // Starts at the chosen loop point and, through `<=`, repeats it at the end to close the
        // round. A loop must have at least one point.
        for (size_t i = 0; i <= loop.size(); ++i) around.push_back(loop[(bestLoopPoint + i) % loop.size()]);
        if (bestCost == std::numeric_limits<double>::max()) {
            // Loops handled later can be attached to this new stroke.
            strokes.push_back(std::move(around));
            continue;
        }
        Polyline& stroke = strokes[bestStroke];
        const Vec2 back = stroke[bestVertex];
        const bool atEnd = bestVertex + 1 == stroke.size();
        // From a middle vertex the pen must return before the rest of the stroke goes on. At an
        // end it simply stops on the loop, which becomes the stroke's new end.
        if (!atEnd) around.push_back(back);
        stroke.insert(stroke.begin() + long(bestVertex) + 1, around.begin(), around.end());
    }
}

std::vector<Polyline> ChainStrokes(std::vector<Polyline> strokes, const InnerArea& area, double maxRoutePx,
                                   const TravelTest& canTravel) {
    const std::vector<std::uint8_t> allowed = TravelMask(area);
    std::vector<Polyline> chains;
    while (!strokes.empty()) {
        // Chains grow only at their back. When no remaining end is within maxRoutePx by route, the
        // chain is finished and the first stroke left starts another.
        Polyline chain = std::move(strokes.front());
        strokes.erase(strokes.begin());
        while (!strokes.empty()) {
            // Either end of a stroke will do; the pen can run it backwards.
            std::vector<Vec2> ends;
            for (const Polyline& s : strokes) {
                // Stroke k puts its front at index 2k and its back at 2k + 1. Target 5 is
                // therefore the back of stroke 2, which has to be reversed to start there.
                ends.push_back(s.front());
                ends.push_back(s.back());
            }
            const auto route = NearestByRoute(allowed, chain.back(), ends, maxRoutePx, canTravel);
            if (!route) break;
            Polyline next = std::move(strokes[route->target / 2]);
            strokes.erase(strokes.begin() + long(route->target / 2));
            if (route->target % 2 == 1) std::reverse(next.begin(), next.end());
            // The route's first point is the chain's end and its last is the start of `next`; both
            // are already there, so only the points between them are added.
            chain.insert(chain.end(), route->points.begin() + 1, route->points.end() - 1);
            chain.insert(chain.end(), next.begin(), next.end());
        }
        chains.push_back(std::move(chain));
    }
    return chains;
}

namespace {

// The brush centre in the hatched area nearest to `target`, if one lies within `withinPx` of it.
std::optional<Vec2> NearestBrushPoint(const InnerArea& area, Vec2 target, double withinPx) {
    const int n = kPicturePx;
    const int reach = int(std::ceil(withinPx));
    const int tx = int(std::floor(target.x)), ty = int(std::floor(target.y));
    std::optional<Vec2> best;
    // A point must be strictly closer than withinPx; a limit of 0 or less finds nothing.
    double bestDistance = withinPx;
    for (int y = std::max(0, ty - reach); y <= std::min(n - 1, ty + reach); ++y) {
        for (int x = std::max(0, tx - reach); x <= std::min(n - 1, tx + reach); ++x) {
            // Negative labels lie outside the area where the brush centre may go.
            if (area.parts.label[size_t(y) * n + x] < 0) continue;
            const Vec2 p{x + 0.5, y + 0.5};
            const double d = Distance(p, target);
            if (d < bestDistance) {
                bestDistance = d;
                best = p;
            }
        }
    }
    return best;
}

}  // namespace

bool TouchUp(std::vector<Polyline>& strokes, const Mask& region, const InnerArea& area, double radiusPx,
             double maxRoutePx, const TravelTest& canTravel) {
    // RasteriseStrokes works in sheet units, so both the points and the brush radius are converted
    // from pixels.
    std::vector<Polyline> sheet;
    for (const Polyline& stroke : strokes) {
        Polyline s;
        for (const Vec2& p : stroke) s.push_back(PixelToSheet(p));
        sheet.push_back(std::move(s));
    }
    Mask missed = region;
    missed.Subtract(RasteriseStrokes(sheet, radiusPx / kPxPerUnit));
    const Components patches = LabelComponents(missed);
    const std::vector<float> depth = DistanceInside(missed);
    std::vector<long> size(size_t(patches.count), 0);
    std::vector<size_t> deepest(size_t(patches.count), 0);
    for (size_t i = 0; i < patches.label.size(); ++i) {
        const int p = patches.label[i];
        if (p < 0) continue;
        ++size[size_t(p)];
        // A patch's first pixel sets the starting value; after that only a greater depth replaces
        // it, so ties keep the earlier pixel.
        if (size[size_t(p)] == 1 || depth[i] > depth[deepest[size_t(p)]]) deepest[size_t(p)] = i;
    }
    const std::vector<std::uint8_t> allowed = TravelMask(area);
    // Patches smaller than a tenth of the brush disc are left alone: at radius 10 the limit is
    // about 31.4, so 31 pixels are skipped and 32 are not.
    const double worthPx = 0.1 * 3.14159 * radiusPx * radiusPx;
    bool added = false;
    for (int p = 0; p < patches.count; ++p) {
        if (double(size[size_t(p)]) < worthPx) continue;
        const Vec2 middle{double(deepest[size_t(p)] % kPicturePx) + 0.5,
                          double(deepest[size_t(p)] / kPicturePx) + 0.5};
        // A patch the brush cannot reach without spilling over stays unpainted.
        const std::optional<Vec2> target = NearestBrushPoint(area, middle, radiusPx - 2);
        if (!target) continue;
        // Collected afresh for each patch, because the detour just inserted has shifted indices
        // and its points can serve as starting places too.
        std::vector<Vec2> vertices;
        std::vector<std::pair<size_t, size_t>> owner;
        for (size_t s = 0; s < strokes.size(); ++s) {
            for (size_t v = 0; v < strokes[s].size(); ++v) {
                vertices.push_back(strokes[s][v]);
                owner.emplace_back(s, v);
            }
        }
        const auto route = NearestByRoute(allowed, *target, vertices, maxRoutePx, canTravel);
        added = true;
        if (!route) {
            // With no stroke in reach the patch gets its own, 1 px long so that it has two
            // distinct points.
            strokes.push_back({*target, *target + Vec2{1, 0}});
            continue;
        }
        // Out along the route to the patch and, unless the stroke ends there, back again.
        const auto [s, v] = owner[route->target];
        Polyline& stroke = strokes[s];
        // The route runs from patch to stroke, so it is reversed for the way out, without the
        // vertex already there. For a route T, a, V the stroke becomes V, a, T, a, V, or V, a, T
        // at its end.
        Polyline detour(route->points.rbegin() + 1, route->points.rend());
        if (v + 1 < stroke.size())
            detour.insert(detour.end(), route->points.begin() + 1, route->points.end());
        stroke.insert(stroke.begin() + long(v) + 1, detour.begin(), detour.end());
    }
    return added;
}

}  // namespace levelart
