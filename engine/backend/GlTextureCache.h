#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/backend/GlApi.h"
#include "engine/backend/RenderStats.h"
#include "engine/render/Texture.h"

namespace engine {

// GPU copies of CPU textures. A texture is uploaded whole the first time it is drawn, then only the
// rectangles it reports dirty. Keyed by the texture's address, with a weak reference to tell a new texture
// at a reused address from the old one; copies of textures that died are deleted at the end of the frame.
// Linear filtering without mipmaps: painted sheets change every frame and are shown near their own size.
class GlTextureCache {
public:
    GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;
    ~GlTextureCache();

    // Brings the texture's GPU copy up to date and binds it to unit 0; a null texture binds plain white.
    void Bind(const TexturePtr& texture, RenderStats& stats);
    // Deletes the copies of textures that no longer exist.
    void DropDead();
    [[nodiscard]] std::size_t Size() const { return entries.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        GLuint name = 0;
        int width = 0, height = 0;
        std::uint64_t revision = 0;
    };
    void UploadWhole(Texture& texture, Entry& entry, RenderStats& stats);
    void UploadDirty(Texture& texture, Entry& entry, RenderStats& stats);

    std::unordered_map<const Texture*, Entry> entries;
    GLuint white = 0;
};

}  // namespace engine
