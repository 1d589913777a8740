/*
 * Shrinks a dirty list in stages: empty rectangles go first, a list still over the limit collapses
 * to its bounds, and a shorter one is merged pair by pair.
 */
#include "engine/backend/plan/UploadRects.h"

#include <algorithm>

namespace engine {

std::vector<IntRect> MergeUploadRects(std::vector<IntRect> rects) {
    rects.erase(std::remove_if(rects.begin(), rects.end(), [](const IntRect& r) { return r.Empty(); }),
                rects.end());
    if (rects.size() > MaxSeparateRects) {
        // Per-texel writes can leave thousands: one upload of their bounds beats pairing them up.
        IntRect all;
        for (const IntRect& r : rects) all = all.Union(r);
        return {all};
    }
    bool merged = true;
    // Each merge restarts the scan, because the grown rectangle may now absorb one that was passed
    // over. A merge removes an entry, so the loop ends.
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const IntRect both = rects[i].Union(rects[j]);
                // Two 10 x 10 squares offset by 5 along x: 150 <= 200, merged. Offset by 15: 250 >
                // 200, kept apart.
                if (both.Area() <= rects[i].Area() + rects[j].Area()) {
                    rects[i] = both;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    return rects;
}

}  // namespace engine
