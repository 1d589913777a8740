#include "ui/ClearPlacement.h"

#include <algorithm>
#include <limits>

#include "engine/render/Canvas.h"

namespace Quillory::UI {
namespace {

// Float noise at a shared edge must not count as touching.
constexpr float Slack = 0.01f;

float Clamped(float at, float low, float high) {
    return high < low ? low : std::clamp(at, low, high);
}

}  // namespace

bool Overlaps(const engine::UiRect& a, const engine::UiRect& b) {
    return a.min.x < b.Max().x - Slack && b.min.x < a.Max().x - Slack && a.min.y < b.Max().y - Slack &&
           b.min.y < a.Max().y - Slack;
}

engine::UiRect Grown(const engine::UiRect& r, float by) {
    return {r.min - glm::vec2(by), r.size + 2 * by};
}

engine::UiRect ScreenBounds(const engine::RectTransform& rect) {
    glm::vec2 corners[4];
    rect.GetWorldCorners(corners);
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2& c : corners) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    return {low, high - low};
}

glm::vec2 ClearShift(const engine::UiRect& want, const std::vector<engine::UiRect>& keepClear,
                     const engine::UiRect& area, float gap) {
    const glm::vec2 size = want.size;
    const glm::vec2 lowest = area.min, highest = area.Max() - size;
    // A clear place, when one exists, has each side at the wanted place, at the area's edge or against an
    // obstacle's far side: try those lines both ways and keep the nearest clear corner.
    std::vector<float> xs{want.min.x, lowest.x, highest.x}, ys{want.min.y, lowest.y, highest.y};
    for (const engine::UiRect& o : keepClear) {
        xs.push_back(o.Max().x + gap);
        xs.push_back(o.min.x - gap - size.x);
        ys.push_back(o.Max().y + gap);
        ys.push_back(o.min.y - gap - size.y);
    }
    const glm::vec2 inside{Clamped(want.min.x, lowest.x, highest.x),
                           Clamped(want.min.y, lowest.y, highest.y)};
    glm::vec2 best = inside;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const float x : xs)
        for (const float y : ys) {
            const glm::vec2 at{Clamped(x, lowest.x, highest.x), Clamped(y, lowest.y, highest.y)};
            const float distance = glm::dot(at - want.min, at - want.min);
            if (distance >= bestDistance) continue;
            const engine::UiRect placed{at, size};
            const bool clear = std::none_of(keepClear.begin(), keepClear.end(), [&](const engine::UiRect& o) {
                return Overlaps(placed, Grown(o, gap - 2 * Slack));
            });
            if (!clear) continue;
            best = at;
            bestDistance = distance;
        }
    return best - want.min;
}

}  // namespace Quillory::UI
