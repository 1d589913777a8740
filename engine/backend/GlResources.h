#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/backend/GlBallBatch.h"
#include "engine/backend/GlMeshBatch.h"
#include "engine/backend/GlMeshCache.h"
#include "engine/backend/GlProgram.h"
#include "engine/backend/GlStream.h"
#include "engine/backend/GlTextureCache.h"
#include "engine/backend/RenderStats.h"
#include "engine/backend/TtfText.h"
#include "engine/core/Color.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/ImageGeometry.h"

namespace engine {

// The GPU objects the passes share: programs, caches, the stream buffer, the font and its glyph atlas.
struct GlResources {
    GlProgram unlit;
    GLint unlitMvp = -1, unlitColor = -1, unlitTexture = -1;
    GlProgram lit;
    GLint litMvp = -1, litModel = -1, litNormalMatrix = -1, litColor = -1, litTexture = -1, litEye = -1,
          litViewDir = -1, litOrthographic = -1, litLightDir = -1;
    GlProgram particle;
    GLint particleMvp = -1;
    GlTextureCache textures;
    GlMeshCache meshes;
    GlMeshBatch batch;
    GlBallBatch balls;
    GlStream stream;
    TtfText text;
    GlyphAtlas glyphs{text};
    RenderStats stats;
    // The canvas pass's vertices, kept from frame to frame.
    std::vector<UiVertex> uiGeometry;
    std::vector<StreamVertex> uiBatch;

    // False with `error` set when a program does not build.
    bool Build(std::string& error);
    // Selects the unlit program with a transform, a tint and a texture (null: white).
    void UseUnlit(const glm::mat4& mvp, const Color& tint, const TexturePtr& texture);
    // Selects the lit program: the view's eye and light were set by UseLitView for this camera.
    void UseLit(const glm::mat4& mvp, const glm::mat4& model, const Color& tint, const TexturePtr& texture);
    // The camera's eye point and view direction, and the key light's direction (pointing from the light).
    void UseLitView(const glm::vec3& eye, const glm::vec3& viewDir, bool orthographic,
                    const glm::vec3& lightDir);
    // Selects the batch program with a texture (null: white), for `batch` to draw.
    void UseBatch(const TexturePtr& texture);
    // Selects the ball program, for `balls` to draw.
    void UseBalls();
    // Selects the particle program with a transform.
    void UseParticle(const glm::mat4& mvp);

private:
    // What the context was last given, so that a draw sends only what differs from the draw before: a
    // software driver revalidates its state at each change. Programs are made once and never unbound.
    void Use(const GlProgram& program);
    void SetTint(GLint location, Color& sent, const Color& tint);
    GLuint usedProgram = 0;
    Color unlitTint{-1, -1, -1, -1}, litTint{-1, -1, -1, -1};
};

}  // namespace engine
