/*
 * Keeps one vertex array with a vertex and an index buffer for each mesh drawn. Draw finds or
 * creates the entry, checks that it still belongs to the same mesh, uploads when the revisions
 * differ, then issues the draw call. Upload interleaves the mesh's separate arrays into a scratch
 * vector and refills the buffers. DropDead frees the entries whose mesh is gone. All of this, the
 * destructor included, needs the GL context to be current.
 */
#include "engine/backend/GlMeshCache.h"

#include "engine/backend/GlProgram.h"

namespace engine {

namespace {

constexpr int FloatsPerVertex = 12;  // position 3, uv 2, colour 4, normal 3
constexpr GLsizei Stride = FloatsPerVertex * sizeof(float);

// Records the vertex layout in the bound vertex array, reading from the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound first. The byte offsets are 0, 12, 20 and 36 within a
// 48-byte vertex.
void Describe() {
    glEnableVertexAttribArray(AttributePosition);
    glVertexAttribPointer(AttributePosition, 3, GL_FLOAT, GL_FALSE, Stride, nullptr);
    glEnableVertexAttribArray(AttributeUv);
    glVertexAttribPointer(AttributeUv, 2, GL_FLOAT, GL_FALSE, Stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(AttributeColor);
    glVertexAttribPointer(AttributeColor, 4, GL_FLOAT, GL_FALSE, Stride,
                          reinterpret_cast<const void*>(5 * sizeof(float)));
    glEnableVertexAttribArray(AttributeNormal);
    glVertexAttribPointer(AttributeNormal, 3, GL_FLOAT, GL_FALSE, Stride,
                          reinterpret_cast<const void*>(9 * sizeof(float)));
}

// Fills a buffer, in place when the data fits what it holds.
void Fill(GLenum target, std::size_t& capacity, const void* data, std::size_t bytes, GLenum usage) {
    // A smaller mesh keeps the larger store: 50 vertices (2400 bytes) fit in a store made for 100
    // (4800), while 200 (9600) need a new one. The leftover tail is not drawn, since the entry's
    // counts limit the draw.
    if (bytes <= capacity && capacity != 0) {
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    } else {
        glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
        capacity = bytes;
    }
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [key, entry] : entries) Release(entry);
}

void GlMeshCache::Release(Entry& entry) {
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
    glDeleteVertexArrays(1, &entry.vao);
    // Resetting the entry zeroes its revision and buffer sizes, so the next upload allocates new
    // stores instead of writing into deleted ones.
    entry = Entry{};
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    const std::size_t n = mesh.vertices.size();
    scratch.resize(n * FloatsPerVertex);
    for (std::size_t i = 0; i < n; ++i) {
        float* v = &scratch[i * FloatsPerVertex];
        const glm::vec3& p = mesh.vertices[i];
        // Shorter or absent arrays are filled in per vertex: uv falls back to zero and colour to
        // white, which leaves the tint unchanged.
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        const glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f);
        // Without normals a lit mesh faces up; the unlit programs never read them.
        const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        v[0] = p.x, v[1] = p.y, v[2] = p.z, v[3] = uv.x, v[4] = uv.y, v[5] = c.x, v[6] = c.y, v[7] = c.z,
        v[8] = c.w, v[9] = n.x, v[10] = n.y, v[11] = n.z;
    }
    // Meshes that get re-bent are written again and again; the rest once.
    const GLenum usage = entry.revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    glBindVertexArray(entry.vao);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    Fill(GL_ARRAY_BUFFER, entry.vertexBytes, scratch.data(), scratch.size() * sizeof(float), usage);
    // The index buffer binding is stored in the bound vertex array, so this has to follow
    // glBindVertexArray. Draw then needs to bind only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    if (!mesh.indices.empty())
        Fill(GL_ELEMENT_ARRAY_BUFFER, entry.indexBytes, mesh.indices.data(),
             mesh.indices.size() * sizeof(std::uint32_t), usage);
    entry.vertexCount = static_cast<GLsizei>(n);
    entry.indexCount = static_cast<GLsizei>(mesh.indices.size());
    entry.revision = mesh.Revision();
}

void GlMeshCache::Draw(const MeshPtr& mesh, RenderStats& stats) {
    auto [it, fresh] = entries.try_emplace(mesh.get());
    Entry& entry = it->second;
    // A freed mesh's address can be reused by a new one, so the key alone proves nothing. Neither
    // owner coming before the other means both share one control block, a test that also works on
    // an expired weak reference.
    const bool sameOwner = !entry.owner.owner_before(mesh) && !mesh.owner_before(entry.owner);
    if (!fresh && !sameOwner) Release(entry);
    if (fresh || !sameOwner) {
        entry.owner = mesh;
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
        glBindVertexArray(entry.vao);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
        Describe();
    }
    // A new or released entry has revision 0, so its first draw uploads if the mesh's revision is
    // not 0. The mesh pointer must not be null.
    if (entry.revision != mesh->Revision()) {
        Upload(*mesh, entry);
        ++stats.meshUploads;
    }
    glBindVertexArray(entry.vao);
    if (entry.indexCount > 0)
        glDrawElements(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr);
    else
        glDrawArrays(GL_TRIANGLES, 0, entry.vertexCount);
    ++stats.drawCalls;
}

void GlMeshCache::DropDead() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.owner.expired()) {
            // The GL objects must be released before the erase, because Entry has no destructor
            // that would delete them.
            Release(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
