#include "PathPlanner.h"

#include <cmath>
#include <limits>

#include "Contour.h"
#include "Hatch.h"
#include "InnerArea.h"
#include "StrokeEdits.h"

namespace levelart {

namespace {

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

// Tries a few scan directions and keeps the plan needing the fewest strokes, then the shortest travel.
std::vector<Polyline> BestPlan(const InnerArea& area, const std::vector<Polyline>& loops, double spacingPx,
                               double maxRoutePx, const TravelTest& canTravel) {
    std::vector<Polyline> best;
    Score bestScore{std::numeric_limits<size_t>::max(), 0};
    for (double angle = 0; angle < 180; angle += 22.5) {
        std::vector<Polyline> strokes = Hatch(area.parts, angle, spacingPx, canTravel);
        SpliceLoops(strokes, loops, spacingPx, canTravel);
        strokes = ChainStrokes(std::move(strokes), area, maxRoutePx, canTravel);
        const Score score = ScoreOf(strokes);
        if (score.Beats(bestScore)) {
            best = std::move(strokes);
            bestScore = score;
        }
    }
    return best;
}

double Round3(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

// Sheet units, no two neighbours further apart than maxStep, rounded as the level file stores them.
Polyline ToSheet(const Polyline& pixels, double maxStep) {
    // Rounding both ends to 3 decimals can stretch a gap by up to 0.0014.
    const double step = maxStep - 0.0015;
    Polyline out;
    auto add = [&](Vec2 p) {
        const Vec2 r{Round3(p.x), Round3(p.y)};
        if (out.empty() || r.x != out.back().x || r.y != out.back().y) out.push_back(r);
    };
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Vec2 b = PixelToSheet(pixels[i]);
        if (i > 0) {
            const Vec2 a = PixelToSheet(pixels[i - 1]);
            const int pieces = int(std::ceil(Distance(a, b) / step));
            for (int k = 1; k < pieces; ++k) add(a + (b - a) * (double(k) / pieces));
        }
        add(b);
    }
    // A dot still needs two points.
    if (out.size() == 1) out.push_back({out[0].x + 0.001, out[0].y});
    return out;
}

}  // namespace

std::vector<Polyline> PlanStrokes(const Mask& region, const std::vector<Mask>& allowances, double radius,
                                  const PlanSettings& settings) {
    const double radiusPx = radius * kPxPerUnit;
    const double spacingPx = settings.spacingRadii * radiusPx;
    const double maxRoutePx = settings.maxRouteUnits * kPxPerUnit;
    const InnerArea area = BrushArea(region, allowances, radiusPx);
    const TravelTest canTravel = TravelInside(area);

    std::vector<Polyline> loops;
    for (const Polyline& loop : TraceLoops(area.field, kPicturePx)) {
        loops.push_back(ResampleLoop(loop, settings.loopStepPx));
    }
    std::vector<Polyline> strokes = BestPlan(area, loops, spacingPx, maxRoutePx, canTravel);
    // Each pass reaches a little further into long thin tips.
    for (int pass = 0; pass < 4 && TouchUp(strokes, region, area, radiusPx, maxRoutePx, canTravel); ++pass) {
    }

    std::vector<Polyline> sheet;
    for (const Polyline& stroke : strokes) sheet.push_back(ToSheet(stroke, settings.maxStepUnits));
    return sheet;
}

}  // namespace levelart
