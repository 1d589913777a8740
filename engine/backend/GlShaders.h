#pragma once

namespace engine {

// Shader sources without their #version line (GlProgram adds it). Attribute slots follow GlAttribute.

// Meshes, lines and UI: texture x colour x vertex colour.
extern const char* const UnlitVertexShader;
extern const char* const UnlitFragmentShader;
// Particles: vertex colour on a soft round sprite made from the corner UVs (-1..1).
extern const char* const ParticleVertexShader;
extern const char* const ParticleFragmentShader;

}  // namespace engine
