/*
 * Merges small meshes into one vertex list and one index list, then draws them with a single
 * indexed call. Add copies a mesh's vertices, tags them with its item number and stores its matrix
 * and tint under that number, which the vertex stage uses to look them up. Flush uploads
 * everything, draws and resets, so the lists and the item count must always be filled and emptied
 * together.
 */
#include "engine/backend/GlMeshBatch.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/backend/GlShaders.h"

namespace engine {

namespace {

// The unlit vertex stage with its transform and tint picked per vertex by item; the fragment stage is the
// unlit one.
const std::string BatchVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 4) in float aItem;
uniform mat4 uMvps[)" + std::to_string(GlMeshBatch::MaxItems) +
                                      R"(];
uniform vec4 uColors[)" + std::to_string(GlMeshBatch::MaxItems) +
                                      R"(];
out vec2 vUv;
out vec4 vColor;
flat out vec4 vTint;
void main() {
    int item = int(aItem);
    vUv = aUv;
    vColor = aColor;
    vTint = uColors[item];
    gl_Position = uMvps[item] * vec4(aPosition, 1.0);
}
)";

// Follows the shared slots 0 to 3 of GlAttribute and must match aItem's location in the shader.
constexpr GLuint AttributeItem = 4;

}  // namespace

GlMeshBatch::~GlMeshBatch() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vao);
}

bool GlMeshBatch::Build(std::string& error) {
    if (!program.Build("unlit batch", BatchVertexShader.c_str(), UnlitFragmentShader, error)) return false;
    mvpsLocation = program.Uniform("uMvps");
    colorsLocation = program.Uniform("uColors");
    // glUniform1i writes to the program in use, so Use must come first. The sampler's unit stays
    // stored in the program and needs setting only once.
    program.Use();
    glUniform1i(program.Uniform("uTexture"), 0);
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The element buffer binding is part of the vertex array's state, so it is made while vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(AttributePosition);
    glVertexAttribPointer(AttributePosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(AttributeUv);
    glVertexAttribPointer(AttributeUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(AttributeColor);
    glVertexAttribPointer(AttributeColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(AttributeItem);
    // Item numbers travel as floats, which hold 0 to 31 exactly, so int(aItem) in the shader
    // restores them.
    glVertexAttribPointer(AttributeItem, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, item)));
    return true;
}

void GlMeshBatch::Add(const Mesh& mesh, const glm::mat4& mvp, const Color& tint) {
    // Taken before the vertices are appended: with 24 already in the batch, the mesh's index 2
    // becomes 26.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const auto item = static_cast<float>(items);
    const std::size_t n = mesh.vertices.size();
    // Uv and colour arrays may be empty or shorter than the positions; the gaps get (0, 0) and
    // white.
    for (std::size_t i = 0; i < n; ++i)
        vertices.push_back({mesh.vertices[i], i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f),
                            i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f), item});
    // A mesh without indices is a plain triangle list, so it gets consecutive ones to fit the
    // indexed draw.
    if (mesh.indices.empty())
        for (std::size_t i = 0; i < n; ++i) indices.push_back(base + static_cast<std::uint32_t>(i));
    else
        for (std::uint32_t index : mesh.indices) indices.push_back(base + index);
    // Valid slots are 0 to 31, which is why a full batch has to be flushed before the next Add.
    mvps[items] = mvp;
    tints[items] = glm::vec4(tint.r, tint.g, tint.b, tint.a);
    ++items;
}

void GlMeshBatch::Flush(RenderStats& stats) {
    if (items == 0) return;
    // Sends only the filled slots. Later ones keep older values in the program, but no vertex
    // refers to them.
    glUniformMatrix4fv(mvpsLocation, items, GL_FALSE, glm::value_ptr(mvps[0]));
    glUniform4fv(colorsLocation, items, glm::value_ptr(tints[0]));
    glBindVertexArray(vao);
    // A fresh store each time: the driver need not wait for the draw that read the last one.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // Reaches indexBuffer through the vertex array bound above; with another one bound, this would
    // refill that one's index buffer.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    ++stats.batchedDraws;
    stats.batchedMeshes += items;
    // The matrices and tints need no clearing, since Add overwrites a slot before it is drawn.
    vertices.clear();
    indices.clear();
    items = 0;
}

}  // namespace engine
