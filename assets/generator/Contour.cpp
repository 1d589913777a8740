/*
 * Turns a square grid of signed values into closed outlines where the value crosses zero, and
 * spaces the points of such an outline evenly. Tracing runs marching squares: each cell adds up to
 * two short segments, which are filed under the grid edges they touch and then chained from edge
 * to edge into loops. In both functions a loop is closed by implication: its last point joins the
 * first, which is not repeated.
 */
#include "Contour.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace levelart {

namespace {

enum Side { kTop, kRight, kBottom, kLeft };

// Which cell sides each marching-squares case joins; saddles (5, 10) depend on the cell centre.
struct CaseSegments {
    int count = 0;
    std::array<std::array<Side, 2>, 2> joins{};
};

// The case index has one bit per inside corner: 1 top left, 2 top right, 4 bottom right, 8 bottom
// left. A case and its complement, such as 1 and 14, join the same sides, so the order of a pair
// does not tell which side is inside.
CaseSegments SegmentsFor(int caseIndex, bool centreInside) {
    switch (caseIndex) {
        case 1:
            return {1, {{{kLeft, kTop}}}};
        case 2:
            return {1, {{{kTop, kRight}}}};
        case 3:
            return {1, {{{kLeft, kRight}}}};
        case 4:
            return {1, {{{kRight, kBottom}}}};
        case 5:
            // Two opposite corners are inside. If the centre is too, they connect and the outside
            // corners are cut off; otherwise each inside corner is cut off by itself.
            return centreInside ? CaseSegments{2, {{{kTop, kRight}, {kBottom, kLeft}}}}
                                : CaseSegments{2, {{{kLeft, kTop}, {kRight, kBottom}}}};
        case 6:
            return {1, {{{kTop, kBottom}}}};
        case 7:
            return {1, {{{kLeft, kBottom}}}};
        case 8:
            return {1, {{{kBottom, kLeft}}}};
        case 9:
            return {1, {{{kTop, kBottom}}}};
        case 10:
            return centreInside ? CaseSegments{2, {{{kLeft, kTop}, {kRight, kBottom}}}}
                                : CaseSegments{2, {{{kTop, kRight}, {kBottom, kLeft}}}};
        case 11:
            return {1, {{{kRight, kBottom}}}};
        case 12:
            return {1, {{{kLeft, kRight}}}};
        case 13:
            return {1, {{{kTop, kRight}}}};
        case 14:
            return {1, {{{kLeft, kTop}}}};
        default:
            return {};
    }
}

}  // namespace

// Values above zero are inside, zero itself is outside. The field is read row by row and must hold
// size * size values.
std::vector<Polyline> TraceLoops(const std::vector<float>& field, int size) {
    const int n = size;
    auto value = [&](int x, int y) {
        // The border counts as outside so every line closes.
        if (x <= 0 || y <= 0 || x >= n - 1 || y >= n - 1) return -1.0f;
        return field[size_t(y) * n + x];
    };
    // Edge ids: horizontal edge from (x,y) to (x+1,y) is 2*(y*n+x), vertical edge down from (x,y) is +1.
    auto edgeId = [&](int x, int y, Side side) -> long {
        // Neighbouring cells get the same id for the side they share, which is what links their
        // segments. With n = 10, the right side of cell (3,2) and the left side of cell (4,2) are
        // both 2 * 24 + 1 = 49.
        switch (side) {
            case kTop:
                return 2L * (long(y) * n + x);
            case kBottom:
                return 2L * (long(y + 1) * n + x);
            case kLeft:
                return 2L * (long(y) * n + x) + 1;
            case kRight:
                return 2L * (long(y) * n + x + 1) + 1;
        }
        return 0;
    };
    auto crossing = [&](long id) {
        const long cell = id / 2;
        const int x = int(cell % n);
        const int y = int(cell / n);
        const int x2 = id % 2 == 0 ? x + 1 : x;
        const int y2 = id % 2 == 0 ? y : y + 1;
        const double a = value(x, y);
        const double b = value(x2, y2);
        // Used only on edges with one end inside and one outside, so a - b is not zero and t lies
        // between 0 and 1. Values 1 and -3 give t = 0.25.
        const double t = a / (a - b);
        // Samples sit at pixel centres, hence the half: that crossing on the horizontal edge from
        // (4,7) lies at (4.75, 7.5).
        return Vec2{x + 0.5 + t * (x2 - x), y + 0.5 + t * (y2 - y)};
    };

    std::vector<std::array<long, 2>> segments;
    // An edge borders at most two cells and each uses it at most once, so two slots are enough; -1
    // marks a free one.
    std::vector<std::array<int, 2>> atEdge(size_t(2) * n * n, {-1, -1});
    for (int y = 0; y + 1 < n; ++y) {
        for (int x = 0; x + 1 < n; ++x) {
            const float a = value(x, y), b = value(x + 1, y), c = value(x + 1, y + 1), d = value(x, y + 1);
            const int index = (a > 0 ? 1 : 0) | (b > 0 ? 2 : 0) | (c > 0 ? 4 : 0) | (d > 0 ? 8 : 0);
            if (index == 0 || index == 15) continue;
            // The sign of the corners' sum equals that of their mean, which stands for the cell
            // centre.
            const CaseSegments cs = SegmentsFor(index, (a + b + c + d) > 0);
            for (int s = 0; s < cs.count; ++s) {
                const std::array<long, 2> seg = {edgeId(x, y, cs.joins[s][0]), edgeId(x, y, cs.joins[s][1])};
                const int segIndex = int(segments.size());
                segments.push_back(seg);
                for (long e : seg) {
                    auto& slot = atEdge[size_t(e)];
                    (slot[0] < 0 ? slot[0] : slot[1]) = segIndex;
                }
            }
        }
    }

    std::vector<Polyline> loops;
    std::vector<bool> used(segments.size(), false);
    for (size_t start = 0; start < segments.size(); ++start) {
        if (used[start]) continue;
        Polyline loop;
        int seg = int(start);
        long edge = segments[start][0];
        // Steps to the segment's other edge, then to the other segment filed there. The closed
        // border gives every crossed edge two segments, so the walk comes back to its used
        // starting segment and ends.
        while (seg >= 0 && !used[size_t(seg)]) {
            used[size_t(seg)] = true;
            loop.push_back(crossing(edge));
            edge = segments[size_t(seg)][0] == edge ? segments[size_t(seg)][1] : segments[size_t(seg)][0];
            const auto& slot = atEdge[size_t(edge)];
            seg = slot[0] == seg ? slot[1] : slot[0];
        }
        if (loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return loops;
}

// The loop needs at least one point and the step must be positive.
Polyline ResampleLoop(const Polyline& loop, double step) {
    double total = 0;
    for (size_t i = 0; i < loop.size(); ++i) total += Distance(loop[i], loop[(i + 1) % loop.size()]);
    // Rounding up keeps the spacing at or below the step: a length of 10 with step 3 gives 4
    // points 2.5 apart. Spacing is measured along the outline, so straight distances across
    // corners can be shorter.
    const int count = std::max(3, int(std::ceil(total / step)));
    const double spacing = total / count;
    Polyline out;
    size_t i = 0;
    double walked = 0;  // arc length at loop[i]
    for (int k = 0; k < count; ++k) {
        const double target = k * spacing;
        // Targets only grow, so i and walked carry on from the previous point instead of starting
        // over. The walk stops at the closing segment even if rounding puts the target slightly
        // past it.
        while (true) {
            const double len = Distance(loop[i], loop[(i + 1) % loop.size()]);
            if (walked + len >= target || i + 1 >= loop.size()) break;
            walked += len;
            ++i;
        }
        const Vec2 a = loop[i];
        const Vec2 b = loop[(i + 1) % loop.size()];
        const double len = Distance(a, b);
        // Repeated points make a segment of zero length, which must not be divided by.
        const double t = len > 0 ? std::clamp((target - walked) / len, 0.0, 1.0) : 0.0;
        out.push_back(a + (b - a) * t);
    }
    return out;
}

}  // namespace levelart
