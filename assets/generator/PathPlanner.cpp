#include "PathPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Contour.h"
#include "Hatch.h"

namespace levelart {

namespace {

// The region with its border eaten away, as a signed field (positive inside) and as components.
struct InnerArea {
    std::vector<float> field;
    Components parts;
    std::vector<float> distance;       // to the region's edge, px
    Components regionParts;
    std::vector<float> insetOfPart;    // how far each region part was shrunk, px
};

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

// The pen may travel where it stays at least half its inset inside one part of the region.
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

struct Score {
    size_t strokes = 0;
    double length = 0;
    [[nodiscard]] bool Beats(const Score& other) const {
        return strokes != other.strokes ? strokes < other.strokes : length < other.length - 1e-6;
    }
};

Score ScoreOf(const std::vector<Polyline>& strokes) {
    Score score{strokes.size(), 0};
    for (const auto& s : strokes) score.length += PathLength(s);
    return score;
}

// Tries a few scan directions and keeps the one needing the fewest strokes, then the shortest travel.
std::vector<Polyline> BestHatch(const InnerArea& area, double spacingPx, const TravelTest& canTravel) {
    std::vector<Polyline> best;
    Score bestScore{std::numeric_limits<size_t>::max(), 0};
    for (double angle = 0; angle < 180; angle += 22.5) {
        std::vector<Polyline> strokes = Hatch(area.parts, angle, spacingPx, canTravel);
        const Score score = ScoreOf(strokes);
        if (score.Beats(bestScore)) {
            best = std::move(strokes);
            bestScore = score;
        }
    }
    return best;
}

// Runs each border loop once around from the stroke point nearest to it, preferring a stroke's end.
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
                    const double cost = isEnd ? d - reachPx : d;
                    if (d > reachPx || cost >= bestCost || !canTravel(strokes[s][v], loop[q])) continue;
                    bestStroke = s;
                    bestVertex = v;
                    bestLoopPoint = q;
                    bestCost = cost;
                }
            }
        }
        Polyline around;
        for (size_t i = 0; i <= loop.size(); ++i) around.push_back(loop[(bestLoopPoint + i) % loop.size()]);
        if (bestCost == std::numeric_limits<double>::max()) {
            strokes.push_back(std::move(around));
            continue;
        }
        Polyline& stroke = strokes[bestStroke];
        const Vec2 back = stroke[bestVertex];
        const bool atEnd = bestVertex + 1 == stroke.size();
        if (!atEnd) around.push_back(back);
        stroke.insert(stroke.begin() + long(bestVertex) + 1, around.begin(), around.end());
    }
}

// Joins strokes whose ends the pen can travel between, so it pauses less.
void JoinStrokes(std::vector<Polyline>& strokes, double reachPx, const TravelTest& canTravel) {
    bool joined = true;
    while (joined) {
        joined = false;
        for (size_t i = 0; i < strokes.size() && !joined; ++i) {
            for (size_t j = 0; j < strokes.size() && !joined; ++j) {
                if (i == j) continue;
                for (bool reverse : {false, true}) {
                    const Vec2 from = strokes[i].back();
                    const Vec2 to = reverse ? strokes[j].back() : strokes[j].front();
                    if (Distance(from, to) > reachPx || !canTravel(from, to)) continue;
                    if (reverse) std::reverse(strokes[j].begin(), strokes[j].end());
                    strokes[i].insert(strokes[i].end(), strokes[j].begin(), strokes[j].end());
                    strokes.erase(strokes.begin() + long(j));
                    joined = true;
                    break;
                }
            }
        }
    }
}

// The pen may reach into a thin spot (a knot, a tip) along any straight line that stays in the region.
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

// Sends the pen out and back to the deepest point of every patch the strokes still miss.
void TouchUp(std::vector<Polyline>& strokes, const Mask& region, const InnerArea& area, double radiusPx) {
    std::vector<Polyline> sheet;
    for (const Polyline& stroke : strokes) {
        Polyline s;
        for (const Vec2& p : stroke) s.push_back(PixelToSheet(p));
        sheet.push_back(std::move(s));
    }
    Mask missed = region;
    missed.Subtract(RasteriseStrokes(sheet, radiusPx / kPxPerUnit));
    const Components patches = LabelComponents(missed);
    std::vector<long> size(size_t(patches.count), 0);
    std::vector<size_t> deepest(size_t(patches.count), 0);
    for (size_t i = 0; i < patches.label.size(); ++i) {
        const int p = patches.label[i];
        if (p < 0) continue;
        ++size[size_t(p)];
        if (area.distance[i] > area.distance[deepest[size_t(p)]] || size[size_t(p)] == 1) deepest[size_t(p)] = i;
    }
    const double worthPx = 0.1 * 3.14159 * radiusPx * radiusPx;
    for (int p = 0; p < patches.count; ++p) {
        if (double(size[size_t(p)]) < worthPx) continue;
        const Vec2 target{double(deepest[size_t(p)] % kPicturePx) + 0.5, double(deepest[size_t(p)] / kPicturePx) + 0.5};
        size_t bestStroke = 0, bestVertex = 0;
        double best = std::numeric_limits<double>::max();
        for (size_t s = 0; s < strokes.size(); ++s) {
            for (size_t v = 0; v < strokes[s].size(); ++v) {
                const double d = Distance(strokes[s][v], target);
                if (d < best && StaysInRegion(area, strokes[s][v], target)) {
                    best = d;
                    bestStroke = s;
                    bestVertex = v;
                }
            }
        }
        if (best == std::numeric_limits<double>::max()) {
            strokes.push_back({target, target + Vec2{1, 0}});
            continue;
        }
        Polyline& stroke = strokes[bestStroke];
        const Vec2 back = stroke[bestVertex];
        std::vector<Vec2> detour = {target};
        if (bestVertex + 1 < stroke.size()) detour.push_back(back);
        stroke.insert(stroke.begin() + long(bestVertex) + 1, detour.begin(), detour.end());
    }
}

double Round3(double v) { return std::round(v * 1000.0) / 1000.0; }

// Sheet units, no two neighbours further apart than maxStep, rounded as the level file stores them.
Polyline ToSheet(const Polyline& pixels, double maxStep) {
    Polyline out;
    auto add = [&](Vec2 p) {
        const Vec2 r{Round3(p.x), Round3(p.y)};
        if (out.empty() || r.x != out.back().x || r.y != out.back().y) out.push_back(r);
    };
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Vec2 b = PixelToSheet(pixels[i]);
        if (i > 0) {
            const Vec2 a = PixelToSheet(pixels[i - 1]);
            const int pieces = int(std::ceil(Distance(a, b) / maxStep));
            for (int k = 1; k < pieces; ++k) add(a + (b - a) * (double(k) / pieces));
        }
        add(b);
    }
    // A dot still needs two points.
    if (out.size() == 1) out.push_back({out[0].x + 0.001, out[0].y});
    return out;
}

}  // namespace

std::vector<Polyline> PlanStrokes(const Mask& region, double radius, const PlanSettings& settings) {
    const double radiusPx = radius * kPxPerUnit;
    const double spacingPx = settings.spacingRadii * radiusPx;
    const InnerArea area = ShrinkRegion(region, settings.insetRadii * radiusPx);
    const TravelTest canTravel = TravelInside(area);

    std::vector<Polyline> strokes = BestHatch(area, spacingPx, canTravel);
    std::vector<Polyline> loops;
    for (const Polyline& loop : TraceLoops(area.field, kPicturePx)) {
        loops.push_back(ResampleLoop(loop, settings.loopStepPx));
    }
    SpliceLoops(strokes, loops, spacingPx, canTravel);
    JoinStrokes(strokes, 2 * spacingPx, canTravel);
    TouchUp(strokes, region, area, radiusPx);

    std::vector<Polyline> sheet;
    for (const Polyline& stroke : strokes) sheet.push_back(ToSheet(stroke, settings.maxStepUnits));
    return sheet;
}

}  // namespace levelart
