/*
 * Builds the shared shader programs once, then selects one of them per draw with the uniforms and
 * texture that draw needs. Each selector makes its program current first, because a uniform write
 * lands in the current program, and then sends the values. Program ids and tints already sent are
 * remembered, so repeats cost no GL call.
 */
#include "engine/backend/GlResources.h"

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/GlShaders.h"

namespace engine {

// Stops at the first program that fails, leaving the uniform locations at -1.
bool GlResources::Build(std::string& error) {
    if (!unlit.Build("unlit", UnlitVertexShader, UnlitFragmentShader, error)) return false;
    if (!lit.Build("lit", LitVertexShader, LitFragmentShader, error)) return false;
    if (!particle.Build("particle", ParticleVertexShader, ParticleFragmentShader, error)) return false;
    if (!batch.Build(error)) return false;
    if (!balls.Build(error)) return false;
    unlitMvp = unlit.Uniform("uMvp");
    unlitColor = unlit.Uniform("uColor");
    unlitTexture = unlit.Uniform("uTexture");
    particleMvp = particle.Uniform("uMvp");
    litMvp = lit.Uniform("uMvp");
    litModel = lit.Uniform("uModel");
    litNormalMatrix = lit.Uniform("uNormalMatrix");
    litColor = lit.Uniform("uColor");
    litTexture = lit.Uniform("uTexture");
    litEye = lit.Uniform("uEye");
    litViewDir = lit.Uniform("uViewDir");
    litOrthographic = lit.Uniform("uOrthographic");
    litLightDir = lit.Uniform("uLightDir");
    // Samplers keep their value in the program, so unit 0, where the texture cache binds, is set
    // just once.
    Use(lit);
    glUniform1i(litTexture, 0);
    Use(unlit);
    glUniform1i(unlitTexture, 0);
    return true;
}

// The remembered id starts at 0, so the first call goes through. A program switch made elsewhere
// would leave it stale.
void GlResources::Use(const GlProgram& program) {
    if (usedProgram == program.Id()) return;
    program.Use();
    usedProgram = program.Id();
}

// The location's program must be current. Each program holds its own uniforms, hence a separate
// `sent` for lit and unlit.
void GlResources::SetTint(GLint location, Color& sent, const Color& tint) {
    if (sent.r == tint.r && sent.g == tint.g && sent.b == tint.b && sent.a == tint.a) return;
    glUniform4f(location, tint.r, tint.g, tint.b, tint.a);
    sent = tint;
}

void GlResources::UseUnlit(const glm::mat4& mvp, const Color& tint, const TexturePtr& texture) {
    Use(unlit);
    glUniformMatrix4fv(unlitMvp, 1, GL_FALSE, glm::value_ptr(mvp));
    SetTint(unlitColor, unlitTint, tint);
    textures.Bind(texture, stats);
}

void GlResources::UseBatch(const TexturePtr& texture) {
    Use(batch.Program());
    textures.Bind(texture, stats);
}

void GlResources::UseBalls() {
    Use(balls.Program());
}

void GlResources::UseParticle(const glm::mat4& mvp) {
    Use(particle);
    glUniformMatrix4fv(particleMvp, 1, GL_FALSE, glm::value_ptr(mvp));
}

void GlResources::UseLit(const glm::mat4& mvp, const glm::mat4& model, const Color& tint,
                         const TexturePtr& texture) {
    Use(lit);
    glUniformMatrix4fv(litMvp, 1, GL_FALSE, glm::value_ptr(mvp));
    glUniformMatrix4fv(litModel, 1, GL_FALSE, glm::value_ptr(model));
    // A squashed-flat object (a scale tween at zero) has no inverse; its normals then stay as they are.
    const glm::mat3 linear(model);
    // Scale (2, 1, 1) has determinant 2 and gives diagonal (0.5, 1, 1), which keeps normals
    // perpendicular to the stretched surface. The fragment shader restores their length.
    const glm::mat3 normalMatrix =
        std::abs(glm::determinant(linear)) > 1e-12f ? glm::transpose(glm::inverse(linear)) : glm::mat3(1.0f);
    glUniformMatrix3fv(litNormalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    SetTint(litColor, litTint, tint);
    textures.Bind(texture, stats);
}

// These values stay in the lit program while others are used, so one call serves all of a camera's
// lit draws.
void GlResources::UseLitView(const glm::vec3& eye, const glm::vec3& viewDir, bool orthographic,
                             const glm::vec3& lightDir) {
    Use(lit);
    glUniform3f(litEye, eye.x, eye.y, eye.z);
    glUniform3f(litViewDir, viewDir.x, viewDir.y, viewDir.z);
    glUniform1f(litOrthographic, orthographic ? 1.0f : 0.0f);
    glUniform3f(litLightDir, lightDir.x, lightDir.y, lightDir.z);
}

}  // namespace engine
