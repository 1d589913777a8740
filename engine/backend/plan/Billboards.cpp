/*
 * Expands each particle into two triangles facing the camera and appends them to the caller's
 * vertices, leaving what is already there.
 */
#include "engine/backend/plan/Billboards.h"

#include <algorithm>

namespace engine {

void BuildParticleQuads(std::span<const Particle> particles, const glm::vec3& right, const glm::vec3& up,
                        std::vector<StreamVertex>& out) {
    out.reserve(out.size() + particles.size() * 6);
    for (const Particle& p : particles) {
        // A particle without a positive lifetime counts as finished and gets zero alpha. With
        // lifetime 2 and age 1.7, life is 0.85 and fade is 0.15 / 0.3 = 0.5.
        const float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        const float fade = std::clamp((1.0f - life) / FadeShare, 0.0f, 1.0f);
        const glm::vec4 color(p.color.r, p.color.g, p.color.b, p.color.a * fade);
        const glm::vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        const StreamVertex a{p.position - r - u, {-1, -1}, color}, b{p.position - r + u, {-1, 1}, color};
        const StreamVertex c{p.position + r + u, {1, 1}, color}, d{p.position + r - u, {1, -1}, color};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
}

}  // namespace engine
