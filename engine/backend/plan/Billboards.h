#pragma once
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/effects/ParticleEffect.h"

namespace engine {

// A vertex of geometry built on the CPU each frame (particles, lines, UI).
struct StreamVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

// Camera-facing squares for particles, a triangle list of six vertices each, `size` world units across,
// spanned by the camera's right and up directions. Corner UVs run -1..1 so a shader can round them off.
// A particle fades out over the last FadeShare of its life, so none blinks out.
inline constexpr float FadeShare = 0.3f;
void BuildParticleQuads(std::span<const Particle> particles, const glm::vec3& right, const glm::vec3& up,
                        std::vector<StreamVertex>& out);

}  // namespace engine
