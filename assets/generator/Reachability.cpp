#include "Reachability.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace levelart {

namespace {

constexpr double kFar = std::numeric_limits<double>::infinity();

// For every point of every path, its distance to the nearest point of each path.
class Nearest {
public:
    explicit Nearest(const std::vector<PenPath>& paths)
        : count_(paths.size()), points_(count_), distances_(count_) {
        for (size_t k = 0; k < count_; ++k) {
            for (const Polyline& stroke : paths[k].strokes)
                points_[k].insert(points_[k].end(), stroke.begin(), stroke.end());
        }
        for (size_t k = 0; k < count_; ++k) {
            for (const Vec2& p : points_[k]) {
                std::vector<double> row(count_, kFar);
                for (size_t j = 0; j < count_; ++j) {
                    if (j == k) continue;
                    double nearest2 = kFar;
                    for (const Vec2& q : points_[j]) nearest2 = std::min(nearest2, Dot(p - q, p - q));
                    row[j] = std::sqrt(nearest2);
                }
                distances_[k].push_back(std::move(row));
            }
        }
    }

    // Reach of path k when the paths flagged in `before` come ahead of it.
    [[nodiscard]] Reach Of(size_t k, const std::vector<bool>& before) const {
        Reach reach;
        for (size_t i = 0; i < points_[k].size(); ++i) {
            double clear = kFar;
            for (size_t j = 0; j < count_; ++j) {
                if (before[j]) clear = std::min(clear, distances_[k][i][j]);
            }
            reach.best = std::max(reach.best, clear);
            if (clear >= kComfortUnits) reach.spots.push_back(points_[k][i]);
        }
        return reach;
    }

private:
    size_t count_;
    std::vector<std::vector<Vec2>> points_;                    // [path][point]
    std::vector<std::vector<std::vector<double>>> distances_;  // [path][point][other path]
};

// More room to drop the pen first, then a clearer best spot.
bool Roomier(const Reach& a, const Reach& b) {
    return a.spots.size() != b.spots.size() ? a.spots.size() > b.spots.size() : a.best > b.best;
}

}  // namespace

std::vector<Reach> MeasureReach(const std::vector<PenPath>& paths) {
    const Nearest nearest(paths);
    std::vector<Reach> reach;
    std::vector<bool> before(paths.size(), false);
    for (size_t k = 0; k < paths.size(); ++k) {
        reach.push_back(nearest.Of(k, before));
        before[k] = true;
    }
    return reach;
}

std::vector<size_t> ReachableOrder(const std::vector<PenPath>& paths) {
    // Whichever path goes last has all the others before it, whatever their order; so fill the order from
    // the back, each time with the path that stays roomiest with all those left before it. Taking it out
    // only frees the rest, so this keeps the tightest path as roomy as any order could.
    const Nearest nearest(paths);
    std::vector<bool> left(paths.size(), true);
    std::vector<size_t> order(paths.size());
    for (size_t slot = paths.size(); slot-- > 0;) {
        size_t pick = 0;
        Reach pickReach{-1, {}};
        for (size_t k = paths.size(); k-- > 0;) {
            if (!left[k]) continue;
            left[k] = false;
            const Reach reach = nearest.Of(k, left);
            left[k] = true;
            if (Roomier(reach, pickReach)) {
                pick = k;
                pickReach = reach;
            }
        }
        left[pick] = false;
        order[slot] = pick;
    }
    return order;
}

}  // namespace levelart
