/*
 * Keeps a polyline's points behind index-checked accessors and turns a polyline into triangles
 * that face the viewer. BuildLineStrip gets everything through its arguments and reads no renderer
 * state. It measures the length up to each point, places a left and a right edge point there, then
 * joins neighbouring pairs into two triangles per segment.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count becomes 0 first, because the cast would turn it into a huge size.
    points.resize(static_cast<std::size_t>(std::max(count, 0)));
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return glm::vec3(0.0f);
    return points[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const glm::vec3& world) {
    if (index < 0 || index >= PositionCount()) return;
    points[static_cast<std::size_t>(index)] = world;
}

void LineRenderer::SetPositions(std::span<const glm::vec3> world) {
    const std::size_t n = std::min(world.size(), points.size());
    std::copy_n(world.begin(), n, points.begin());
}

Color LineRenderer::DrawColor() const {
    return material.Shared() ? material.Shared()->MainColor() : Color::White();
}

namespace {

constexpr float Tiny = 1e-12f;

// Any unit vector perpendicular to `v` (unit length).
glm::vec3 Perpendicular(const glm::vec3& v) {
    // A cross product with a nearly parallel axis is close to zero, so X replaces Y once `v` leans
    // close to Y.
    const glm::vec3 other = std::abs(v.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(v, other));
}

}  // namespace

int BuildLineStrip(std::span<const glm::vec3> points, float startWidth, float endWidth,
                   const LineStripView& view, std::vector<glm::vec3>& vertices, std::vector<glm::vec2>& uvs) {
    const std::size_t n = points.size();
    if (n < 2) return 0;
    std::vector<float> along(n, 0.0f);
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
    const float total = along.back();
    // Written as a negation so that a NaN length is refused too; `total` is a divisor below.
    if (!(total > 0.0f) || !std::isfinite(total)) return 0;

    // Both edges of the ribbon at every point.
    std::vector<glm::vec3> left(n), right(n);
    glm::vec3 tangent(0.0f), side(0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        // Inner points take the direction between both neighbours, the ends that of their one
        // segment: for (0,0,0), (1,0,0), (1,1,0) the middle chord is (1,1,0). When the chord is
        // too short, the previous tangent stays.
        const glm::vec3 chord = points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1];
        if (glm::dot(chord, chord) > Tiny) tangent = glm::normalize(chord);
        if (glm::dot(tangent, tangent) < 0.5f) {
            // A run of repeated points at the start: look ahead for the first real direction.
            for (std::size_t j = i + 1; j < n && glm::dot(tangent, tangent) < 0.5f; ++j) {
                const glm::vec3 d = points[j] - points[i];
                if (glm::dot(d, d) > Tiny) tangent = glm::normalize(d);
            }
        }
        const glm::vec3 toEye = view.orthographic ? -view.viewForward : view.eye - points[i];
        const glm::vec3 across = glm::cross(tangent, toEye);
        // Looking along the line gives no usable cross product; the previous point's side is then
        // kept, so the ribbon doesn't twist there.
        if (glm::dot(across, across) > Tiny)
            side = glm::normalize(across);
        else if (glm::dot(side, side) < 0.5f)
            side = Perpendicular(tangent);  // seen end-on: any side will do
        const float t = along[i] / total;
        // Widths 0.2 and 0.4 give a half width of 0.15 at t = 0.5.
        const float half = 0.5f * (startWidth + (endWidth - startWidth) * t);
        left[i] = points[i] - side * half;
        right[i] = points[i] + side * half;
    }

    int triangles = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const float u0 = along[i] / total, u1 = along[i + 1] / total;
        vertices.insert(vertices.end(),
                        {left[i], right[i], right[i + 1], left[i], right[i + 1], left[i + 1]});
        uvs.insert(uvs.end(), {{u0, 0.0f}, {u0, 1.0f}, {u1, 1.0f}, {u0, 0.0f}, {u1, 1.0f}, {u1, 0.0f}});
        triangles += 2;
    }
    return triangles;
}

}  // namespace engine
