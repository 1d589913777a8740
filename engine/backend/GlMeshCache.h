#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/backend/GlApi.h"
#include "engine/backend/RenderStats.h"
#include "engine/render/Mesh.h"

namespace engine {

// GPU copies of meshes, uploaded when first drawn and again whenever the mesh's revision moves (a bend
// deformer rewrites its vertices). Keyed like the texture cache: address plus weak reference.
class GlMeshCache {
public:
    GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;
    ~GlMeshCache();

    // Binds the mesh's vertex array (uploading as needed) and draws its triangles.
    void Draw(const MeshPtr& mesh, RenderStats& stats);
    void DropDead();

private:
    struct Entry {
        std::weak_ptr<Mesh> owner;
        GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
        std::uint64_t revision = 0;
        GLsizei vertexCount = 0, indexCount = 0;
        std::size_t vertexBytes = 0, indexBytes = 0;  // buffer sizes, to refill in place when they fit
    };
    void Upload(const Mesh& mesh, Entry& entry);
    static void Release(Entry& entry);

    std::unordered_map<const Mesh*, Entry> entries;
    std::vector<float> scratch;
};

}  // namespace engine
