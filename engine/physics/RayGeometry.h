#pragma once
#include <glm/glm.hpp>
#include <optional>

#include "engine/render/Camera.h"

namespace engine {

class Transform;

// The parameter and surface normal where a ray first meets a shape; the ray is origin + t * direction.
struct RayContact {
    float t = 0;
    glm::vec3 normal{0.0f};
};

// A world ray carried into an object's local space. The direction keeps its length, so t stays the world
// distance along the original unit ray whatever the object's scale.
struct LocalRay {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f};
    glm::mat3 worldToLocal{1.0f};

    // Null when the transform squashes space flat (a zero scale): such an object has no volume to hit.
    [[nodiscard]] static std::optional<LocalRay> Into(const Transform& transform, const Ray& ray);
    // A local surface normal as a unit world normal.
    [[nodiscard]] glm::vec3 NormalToWorld(const glm::vec3& localNormal) const;
};

// Entry into a solid axis-aligned box. A ray that starts inside does not hit it.
[[nodiscard]] std::optional<RayContact> IntersectBox(const glm::vec3& origin, const glm::vec3& direction,
                                                     const glm::vec3& min, const glm::vec3& max);
// Entry into a solid sphere; `direction` must be unit length. A ray that starts inside does not hit it.
[[nodiscard]] std::optional<RayContact> IntersectSphere(const glm::vec3& origin, const glm::vec3& direction,
                                                        const glm::vec3& center, float radius);
// The front face of a triangle, where front means cross(b - a, c - a) points towards the ray's origin.
// The normal returned is that cross product, not normalised.
[[nodiscard]] std::optional<RayContact> IntersectTriangle(const glm::vec3& origin, const glm::vec3& direction,
                                                          const glm::vec3& a, const glm::vec3& b,
                                                          const glm::vec3& c);
// Either face of the parallelogram center ± u ± v. The normal is unit and faces the ray's origin.
[[nodiscard]] std::optional<RayContact> IntersectParallelogram(const glm::vec3& origin,
                                                               const glm::vec3& direction,
                                                               const glm::vec3& center, const glm::vec3& u,
                                                               const glm::vec3& v);

}  // namespace engine
