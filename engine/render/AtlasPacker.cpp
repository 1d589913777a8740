/*
 * Packs rectangles into a fixed-size page by keeping a skyline, a left-to-right run of segments
 * that spans the page width and records how far down each stretch is taken. Insert tries the
 * padded box at each segment's left edge through FitAt, takes the spot with the smallest resulting
 * bottom edge, then rewrites the skyline there. Gaps covered by a box are not reused until Clear.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {

AtlasPacker::AtlasPacker(int width_, int height_, int padding_)
    : width(width_), height(height_), padding(padding_) {
    if (width <= 0 || height <= 0 || padding < 0)
        throw std::invalid_argument("atlas page size must be positive");
    Clear();
}

void AtlasPacker::Clear() {
    skyline.assign(1, Segment{0, 0, width});
    used = 0;
}

bool AtlasPacker::FitsEmpty(int w, int h) const {
    return w > 0 && h > 0 && w + 2 * padding <= width && h + 2 * padding <= height;
}

// Returns the y where the box rests, the largest among the segments it spans, or -1. A box 10 wide
// over segments of width 6 at y 4 and width 8 at y 9 rests at 9.
int AtlasPacker::FitAt(std::size_t index, int w, int h) const {
    const int x = skyline[index].x;
    if (x + w > width) return -1;
    int y = 0;
    for (std::size_t i = index, left = static_cast<std::size_t>(w); left > 0 && i < skyline.size(); ++i) {
        y = std::max(y, skyline[i].y);
        if (y + h > height) return -1;
        const auto span = static_cast<std::size_t>(skyline[i].width);
        left = span >= left ? 0 : left - span;
    }
    return y;
}

std::optional<IntRect> AtlasPacker::Insert(int w, int h) {
    if (!FitsEmpty(w, h)) return std::nullopt;
    const int boxW = w + 2 * padding, boxH = h + 2 * padding;
    int bestTop = std::numeric_limits<int>::max(), bestX = 0, bestY = 0;
    std::size_t best = skyline.size();
    for (std::size_t i = 0; i < skyline.size(); ++i) {
        const int y = FitAt(i, boxW, boxH);
        if (y < 0) continue;
        // On equal edges the smaller x wins.
        if (y + boxH < bestTop || (y + boxH == bestTop && skyline[i].x < bestX)) {
            bestTop = y + boxH;
            bestX = skyline[i].x;
            bestY = y;
            best = i;
        }
    }
    if (best == skyline.size()) return std::nullopt;

    // The new segment replaces what it covers; a segment it covers in part keeps its right end.
    skyline.insert(skyline.begin() + static_cast<std::ptrdiff_t>(best), Segment{bestX, bestTop, boxW});
    const int right = bestX + boxW;
    for (std::size_t i = best + 1; i < skyline.size();) {
        Segment& s = skyline[i];
        if (s.x >= right) break;
        const int end = s.x + s.width;
        if (end <= right) {
            skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // With right at 10, a segment from 6 to 14 becomes one at 10 of width 4.
        s.width = end - right;
        s.x = right;
        break;
    }
    // Neighbours at one height are one segment.
    for (std::size_t i = 0; i + 1 < skyline.size();) {
        // After a merge i stays put, so the widened segment is compared with its next neighbour
        // too.
        if (skyline[i].y == skyline[i + 1].y) {
            skyline[i].width += skyline[i + 1].width;
            skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
    // Counts padding as used; the cast widens before multiplying.
    used += static_cast<long long>(boxW) * boxH;
    return IntRect{bestX + padding, bestY + padding, w, h};
}

}  // namespace engine
