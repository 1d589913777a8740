#pragma once
#include <optional>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Places rectangles on one page by its skyline: each goes where its top ends lowest (then leftmost), so
// entries of mixed sizes fill the page bottom up without a shelf's wasted height. Every entry keeps
// `padding` free texels on each side for its extruded edge.
class AtlasPacker {
public:
    AtlasPacker(int width, int height, int padding);

    // Where a w × h entry goes (inside its padding), or nothing when the page has no room left for it.
    std::optional<IntRect> Insert(int w, int h);
    // Whether a w × h entry fits on an empty page of this size at all.
    [[nodiscard]] bool FitsEmpty(int w, int h) const;
    void Clear();
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] long long UsedArea() const { return used; }

private:
    struct Segment {
        int x, y, width;  // a run of the skyline: from x, `width` texels wide, free from y up
    };
    // The lowest y at which a box `w` wide may sit starting at segment `index`, or -1 when it does not fit.
    [[nodiscard]] int FitAt(std::size_t index, int w, int h) const;

    int width, height, padding;
    std::vector<Segment> skyline;
    long long used = 0;
};

}  // namespace engine
