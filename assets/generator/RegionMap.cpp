/*
 * Flattens the layers into one label per pixel, from which the masks are then made by comparing
 * labels. Later layers overwrite earlier labels, so a region is only what stays visible of its
 * layer. After Renumber, callers must ask for paths by their new numbers.
 */
#include "RegionMap.h"

namespace levelart {

Mask RegionMap::RegionOf(int path) const {
    Mask mask;
    for (size_t i = 0; i < label.size(); ++i) mask.on[i] = label[i] == path ? 1 : 0;
    return mask;
}

// `order` must hold each path number once. It is inverted first: {2, 0, 1} turns label 2 into 0, 0
// into 1 and 1 into 2. Negative labels stay.
void RegionMap::Renumber(const std::vector<size_t>& order) {
    std::vector<int> renamed(order.size());
    for (size_t i = 0; i < order.size(); ++i) renamed[order[i]] = int(i);
    for (int& l : label) {
        if (l >= 0) l = renamed[size_t(l)];
    }
}

RegionMap MapRegions(const LevelArt& level) {
    RegionMap map;
    for (const Layer& layer : level.layers) {
        if (!layer.color.empty()) {
            const Mask shapes = RasteriseShapes(layer.shapes);
            for (size_t i = 0; i < shapes.on.size(); ++i) {
                if (shapes.on[i]) map.label[i] = map.paths;
            }
            // Advances even when the layer covers no pixel. A layer without a colour takes no
            // number, yet its paper details still apply.
            ++map.paths;
        }
        std::vector<Shape> paper;
        for (const Detail& d : layer.details) {
            if (d.style == Detail::Style::Paper) paper.push_back({d.path, d.clip});
        }
        if (paper.empty()) continue;
        const Mask white = RasteriseShapes(paper);
        for (size_t i = 0; i < white.on.size(); ++i) {
            if (white.on[i]) map.label[i] = RegionMap::kPaper;
        }
    }
    return map;
}

Mask PaintAllowance(const RegionMap& map, int path, const Slack& slack) {
    Mask elsewhere;
    for (size_t i = 0; i < map.label.size(); ++i) elsewhere.on[i] = map.label[i] != path ? 1 : 0;
    // Outside the region this is the distance to the region's nearest pixel.
    const std::vector<float> away = DistanceInside(elsewhere);
    Mask allowed;
    for (size_t i = 0; i < map.label.size(); ++i) {
        const int label = map.label[i];
        // The limit depends on what the pixel itself shows, so paint 3 px out may be allowed on
        // bare paper and refused on a neighbouring region.
        const double reach = label == RegionMap::kBackground ? slack.paper
                             : label == RegionMap::kPaper    ? slack.details
                                                             : slack.regions;
        allowed.on[i] = !elsewhere.on[i] || away[i] <= reach ? 1 : 0;
    }
    return allowed;
}

}  // namespace levelart
