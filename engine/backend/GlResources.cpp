#include "engine/backend/GlResources.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/GlShaders.h"

namespace engine {

bool GlResources::Build(std::string& error) {
    if (!unlit.Build("unlit", UnlitVertexShader, UnlitFragmentShader, error)) return false;
    if (!particle.Build("particle", ParticleVertexShader, ParticleFragmentShader, error)) return false;
    unlitMvp = unlit.Uniform("uMvp");
    unlitColor = unlit.Uniform("uColor");
    unlitTexture = unlit.Uniform("uTexture");
    particleMvp = particle.Uniform("uMvp");
    unlit.Use();
    glUniform1i(unlitTexture, 0);
    return true;
}

void GlResources::UseUnlit(const glm::mat4& mvp, const Color& tint, const TexturePtr& texture) {
    unlit.Use();
    glUniformMatrix4fv(unlitMvp, 1, GL_FALSE, glm::value_ptr(mvp));
    glUniform4f(unlitColor, tint.r, tint.g, tint.b, tint.a);
    textures.Bind(texture, stats);
}

}  // namespace engine
