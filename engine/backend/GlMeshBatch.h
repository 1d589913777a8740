#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/backend/GlApi.h"
#include "engine/backend/GlProgram.h"
#include "engine/backend/RenderStats.h"
#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace engine {

// Neighbouring unlit meshes that sample one texture, drawn as one call: their vertices go into a stream
// buffer with the index of their item, and each item's transform and tint go in uniform arrays, so the
// shader does the very arithmetic it does for one mesh drawn alone (the same pixels). A software driver
// pays mostly per draw, and a frame of pens and trail bubbles is a hundred small meshes.
class GlMeshBatch {
public:
    static constexpr int MaxItems = 32;               // uniform arrays stay within what GL ES 3.0 promises
    static constexpr std::size_t MaxVertices = 1024;  // bigger meshes draw alone from their cached copy

    GlMeshBatch() = default;
    GlMeshBatch(const GlMeshBatch&) = delete;
    GlMeshBatch& operator=(const GlMeshBatch&) = delete;
    ~GlMeshBatch();

    // False with `error` set when the program does not build.
    bool Build(std::string& error);
    [[nodiscard]] const GlProgram& Program() const { return program; }
    [[nodiscard]] static bool Fits(const Mesh& mesh) { return mesh.vertices.size() <= MaxVertices; }

    // Adds a mesh drawn with `mvp` and `tint`; the batch must not be full.
    void Add(const Mesh& mesh, const glm::mat4& mvp, const Color& tint);
    [[nodiscard]] bool Full() const { return items == MaxItems; }
    [[nodiscard]] int Items() const { return items; }
    // Draws what was added with the program in use and the texture bound; then empty.
    void Flush(RenderStats& stats);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
        float item;
    };
    GlProgram program;
    GLint mvpsLocation = -1, colorsLocation = -1;
    GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
    int items = 0;
    glm::mat4 mvps[MaxItems]{};
    glm::vec4 tints[MaxItems]{};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
