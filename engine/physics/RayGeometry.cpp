/*
 * Holds the ray maths behind the colliders: a change into an object's local space, the way back
 * for normals, and closed-form tests for four shapes. The local direction keeps its scaled length,
 * so a t found in local space is also valid along the world ray. The tests return nothing for a
 * miss or a hit behind the origin.
 */
#include "engine/physics/RayGeometry.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {

std::optional<LocalRay> LocalRay::Into(const Transform& transform, const Ray& ray) {
    const glm::mat4 localToWorld = transform.LocalToWorld();
    const float det = glm::determinant(glm::mat3(localToWorld));
    // A transform flattened on some axis has no inverse, so the shape is missed instead of being
    // tested with infinities or NaN.
    if (!std::isfinite(det) || std::abs(det) <= std::numeric_limits<float>::min()) return std::nullopt;
    const glm::mat4 inverse = glm::inverse(localToWorld);
    LocalRay local;
    local.worldToLocal = glm::mat3(inverse);
    local.origin = glm::vec3(inverse * glm::vec4(ray.origin, 1.0f));
    // Must not be normalised: at scale 2 a unit world direction becomes 0.5 long, so a local gap
    // of 3 gives t = 6, the world distance.
    local.direction = local.worldToLocal * ray.direction;
    return local;
}

glm::vec3 LocalRay::NormalToWorld(const glm::vec3& localNormal) const {
    // Normals go by the inverse transpose, which keeps them square to the surface under any scale.
    return glm::normalize(glm::transpose(worldToLocal) * localNormal);
}

// Slab method: the ray is in the box between its latest entry and earliest exit over the three
// axes. From x = -5 along +x into a box from -1 to 1, t1 = 4 and t2 = 6, so it enters at 4 with
// normal -x.
std::optional<RayContact> IntersectBox(const glm::vec3& origin, const glm::vec3& direction,
                                       const glm::vec3& min, const glm::vec3& max) {
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    glm::vec3 normal{0.0f};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them, and dividing could give 0/0; it only
        // has to start between them.
        if (direction[i] == 0.0f) {
            if (origin[i] < min[i] || origin[i] > max[i]) return std::nullopt;
            continue;
        }
        const float t1 = (min[i] - origin[i]) / direction[i];
        const float t2 = (max[i] - origin[i]) / direction[i];
        const float enter = std::min(t1, t2);
        if (enter > tNear) {
            tNear = enter;
            normal = glm::vec3(0.0f);
            normal[i] = t1 < t2 ? -1.0f : 1.0f;  // entering through the min face looks down the axis
        }
        tFar = std::min(tFar, std::max(t1, t2));
    }
    // A negative tNear means the ray starts inside or the box lies behind it; a start exactly on
    // the entry face gives 0 and counts.
    if (tNear > tFar || tNear < 0.0f || glm::dot(normal, normal) == 0.0f) return std::nullopt;
    return RayContact{tNear, normal};
}

// Solves t*t + 2*b*t + c = 0 for the smaller root, which holds only for a unit direction. From 5
// units away, aimed at the centre of a sphere of radius 1: c = 24, b = -5, discriminant 1, t = 4.
std::optional<RayContact> IntersectSphere(const glm::vec3& origin, const glm::vec3& direction,
                                          const glm::vec3& center, float radius) {
    if (!(radius > 0.0f)) return std::nullopt;
    const glm::vec3 offset = origin - center;
    const float c = glm::dot(offset, offset) - radius * radius;
    if (c < 0.0f) return std::nullopt;  // starts inside
    const float b = glm::dot(offset, direction);
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f) return std::nullopt;
    return RayContact{t, (origin + t * direction - center) / radius};
}

std::optional<RayContact> IntersectTriangle(const glm::vec3& origin, const glm::vec3& direction,
                                            const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const glm::vec3 e1 = b - a;
    const glm::vec3 e2 = c - a;
    const glm::vec3 p = glm::cross(direction, e2);
    const float det = glm::dot(e1, p);  // = -dot(direction, cross(e1, e2)): positive for a front face
    // Drops back faces, edge-on rays and triangles without area before det is used as a divisor.
    if (!(det > 0.0f)) return std::nullopt;
    const glm::vec3 s = origin - a;
    const float u = glm::dot(s, p) / det;
    if (u < 0.0f || u > 1.0f) return std::nullopt;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(direction, q) / det;
    if (v < 0.0f || u + v > 1.0f) return std::nullopt;
    const float t = glm::dot(e2, q) / det;
    if (t < 0.0f) return std::nullopt;
    // The normal is left at twice the triangle's area in length; MeshCollider normalises just the
    // nearest one through NormalToWorld.
    return RayContact{t, glm::cross(e1, e2)};
}

std::optional<RayContact> IntersectParallelogram(const glm::vec3& origin, const glm::vec3& direction,
                                                 const glm::vec3& center, const glm::vec3& u,
                                                 const glm::vec3& v) {
    glm::vec3 normal = glm::cross(u, v);
    const float area = glm::length(normal);
    if (!(area > 0.0f)) return std::nullopt;
    normal /= area;
    const float facing = glm::dot(normal, direction);
    if (facing == 0.0f) return std::nullopt;  // running along the plane
    const float t = glm::dot(normal, center - origin) / facing;
    if (!(t >= 0.0f)) return std::nullopt;
    // Where the point lies in the (u, v) frame; u and v need not be square to each other.
    const glm::vec3 d = origin + t * direction - center;
    // Solves d = a*u + b*v from dot products. As u and v are half edges, the borders lie at -1 and
    // 1. With u = (2,0,0), v = (0,0,1) and d = (1,0,0.5), gram is 4 and both a and b are 0.5, a
    // hit.
    const float uu = glm::dot(u, u), uv = glm::dot(u, v), vv = glm::dot(v, v);
    const float du = glm::dot(d, u), dv = glm::dot(d, v);
    const float gram = uu * vv - uv * uv;
    const float a = (du * vv - dv * uv) / gram;
    const float b = (dv * uu - du * uv) / gram;
    if (std::abs(a) > 1.0f || std::abs(b) > 1.0f) return std::nullopt;
    return RayContact{t, facing > 0.0f ? -normal : normal};
}

}  // namespace engine
