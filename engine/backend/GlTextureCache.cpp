/*
 * Keeps a GL texture beside a CPU texture and brings it up to date when it is bound. Bind finds or
 * makes the entry, then sends the whole image or the merged dirty rectangles, guided by the stored
 * size, owner and revision. Both upload paths take the texture's dirty list and record its
 * revision, so binding an unchanged texture again sends no texels. Construction, destruction and
 * DropDead call GL too, so a context must be current for the cache's whole life.
 */
#include "engine/backend/GlTextureCache.h"

#include "engine/backend/plan/UploadRects.h"

namespace engine {

namespace {

// Two pointers share an owner when neither orders before the other. This still works once the old
// texture has died, because the weak reference keeps its control block from being reused.
bool SameOwner(const std::weak_ptr<Texture>& known, const TexturePtr& texture) {
    return !known.owner_before(texture) && !texture.owner_before(known);
}

GLuint NewTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    // The new texture stays bound to the active unit, which the constructor's upload relies on.
    // GL's default minifying filter wants mipmaps, so without the filter set below a texture with
    // level 0 alone would be incomplete.
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

}  // namespace

GlTextureCache::GlTextureCache() {
    white = NewTexture();
    const unsigned char texel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : entries) glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &white);
}

void GlTextureCache::Bind(const TexturePtr& texture, RenderStats& stats) {
    glActiveTexture(GL_TEXTURE0);
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, white);
        return;
    }
    auto [it, fresh] = entries.try_emplace(texture.get());
    Entry& entry = it->second;
    // A new size needs new storage, and another owner at the same address means the old pixels
    // belong to a dead texture. Either way the entry starts over.
    if (!fresh && (!SameOwner(entry.owner, texture) || entry.width != texture->Width() ||
                   entry.height != texture->Height())) {
        glDeleteTextures(1, &entry.name);
        entry = Entry{};
        fresh = true;
    }
    if (fresh) {
        entry.owner = texture;
        entry.name = NewTexture();
        UploadWhole(*texture, entry, stats);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (entry.revision != texture->Revision()) UploadDirty(*texture, entry, stats);
}

void GlTextureCache::UploadWhole(Texture& texture, Entry& entry, RenderStats& stats) {
    (void)texture.TakeDirty();
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Data());
    entry.width = texture.Width();
    entry.height = texture.Height();
    entry.revision = texture.Revision();
    stats.texelsUploaded += static_cast<long long>(texture.Width()) * texture.Height();
    ++stats.textureUploads;
}

// Expects the entry's texture to be bound already, as Bind does.
void GlTextureCache::UploadDirty(Texture& texture, Entry& entry, RenderStats& stats) {
    const std::vector<IntRect> rects = MergeUploadRects(texture.TakeDirty());
    if (rects.empty()) {
        // Changed, but someone else took the list: only a whole upload is sure to be right.
        UploadWhole(texture, entry, stats);
        return;
    }
    // Rows of the texture's own buffer: the GPU walks each rectangle straight out of it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // With a texture 256 wide, a rectangle at x 10, y 20 is read from texel 20 * 256 + 10 = 5130.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
    for (const IntRect& r : rects) {
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, r.x);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, r.y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.w, r.h, GL_RGBA, GL_UNSIGNED_BYTE, texture.Data());
        stats.texelsUploaded += r.Area();
        ++stats.rectUploads;
    }
    // Unpack settings belong to the context, so left in place they would shift the source of the
    // next whole upload.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    entry.revision = texture.Revision();
}

void GlTextureCache::DropDead() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
