#pragma once

namespace engine {

// Shader sources without their #version line (GlProgram adds it). Attribute slots follow GlAttribute.

// Meshes, lines and UI: texture x colour x vertex colour.
extern const char* const UnlitVertexShader;
extern const char* const UnlitFragmentShader;
// Solid objects: the unlit colour shaded by one key light, a sky-to-ground fill and a soft highlight.
extern const char* const LitVertexShader;
extern const char* const LitFragmentShader;
// Particles: vertex colour on a soft round sprite made from the corner UVs (-1..1).
extern const char* const ParticleVertexShader;
extern const char* const ParticleFragmentShader;

}  // namespace engine
