/*
 * Keeps the current render target and a pool of reusable ones per context, and copies pixels
 * between targets and textures on the CPU. GetTemporary takes a target out of the pool and
 * ReleaseTemporary puts it back for a later request. ReadPixels reads whichever target SetActive
 * last installed, so that call has to come first.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/core/Context.h"

namespace engine {
namespace {

// Per context: the active target and the released temporaries waiting to be reused.
struct RenderTargets {
    RenderTexturePtr active;
    std::vector<RenderTexturePtr> free;
};

RenderTargets& Targets() {
    return Context::Current().Service<RenderTargets>();
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits_)
    : colour(width, height), depthBits(depthBits_) {}

RenderTexturePtr RenderTexture::GetTemporary(int width, int height, int depthBits) {
    auto& pool = Targets().free;
    // All three values must match exactly. A reused target keeps the pixels it had when released,
    // so overwrite them before relying on its content.
    const auto match = std::find_if(pool.begin(), pool.end(), [&](const RenderTexturePtr& t) {
        return t->Width() == width && t->Height() == height && t->DepthBits() == depthBits;
    });
    if (match == pool.end()) return std::make_shared<RenderTexture>(width, height, depthBits);
    // Copied before the erase, which destroys the element the iterator points at.
    RenderTexturePtr target = *match;
    pool.erase(match);
    return target;
}

void RenderTexture::ReleaseTemporary(const RenderTexturePtr& target) {
    if (!target) return;
    auto& pool = Targets().free;
    // A second release of the same target is ignored; two entries would later hand one target to
    // two callers.
    if (std::find(pool.begin(), pool.end(), target) == pool.end()) pool.push_back(target);
}

RenderTexturePtr RenderTexture::Active() {
    return Targets().active;
}

void RenderTexture::SetActive(RenderTexturePtr target) {
    Targets().active = std::move(target);
}

void Blit(const Texture& source, RenderTexture& target) {
    Texture& dest = target.Colour();
    if (source.Width() == dest.Width() && source.Height() == dest.Height()) {
        dest.CopyFrom(source);
        return;
    }
    const int w = dest.Width(), h = dest.Height();
    const TexelRows rows = dest.WriteAll();
    for (int y = 0; y < h; ++y) {
        // Samples at texel centres: from 4 rows to 2, y = 0 and 1 read rows 1 and 3. The min keeps
        // the index on the last row at most.
        const int sy = std::min(static_cast<int>((y + 0.5) * source.Height() / h), source.Height() - 1);
        const std::uint8_t* from = source.Row(sy).data();
        std::uint8_t* to = rows.Row(y).data();
        for (int x = 0; x < w; ++x) {
            const int sx = std::min(static_cast<int>((x + 0.5) * source.Width() / w), source.Width() - 1);
            std::memcpy(to + static_cast<std::size_t>(x) * 4, from + static_cast<std::size_t>(sx) * 4, 4);
        }
    }
}

void ReadPixels(Texture& destination, const IntRect& rect, int destX, int destY) {
    const RenderTexturePtr active = RenderTexture::Active();
    if (!active) throw std::logic_error("ReadPixels: no active render texture");
    const Texture& source = active->Colour();
    // Clip the source rectangle to the target, then the landing place to the destination.
    IntRect from = rect.Intersect({0, 0, source.Width(), source.Height()});
    // Shifts the landing place by what the clip cut off: rect.x = -2 gives from.x = 0, so destX
    // grows by 2 and the texels keep their relative place.
    destX += from.x - rect.x;
    destY += from.y - rect.y;
    const IntRect to =
        IntRect{destX, destY, from.w, from.h}.Intersect({0, 0, destination.Width(), destination.Height()});
    if (to.Empty()) return;
    // The same in the other direction: with destX = -3, to.x is 0 and reading starts 3 texels
    // further in.
    from.x += to.x - destX;
    from.y += to.y - destY;
    const TexelRows rows = destination.Write(to);
    for (int row = 0; row < to.h; ++row) {
        const std::uint8_t* src = source.Row(from.y + row).data() + static_cast<std::size_t>(from.x) * 4;
        std::memcpy(rows.Row(row).data(), src, static_cast<std::size_t>(to.w) * 4);
    }
}

void Apply(Texture& texture) {
    texture.MarkAllDirty();
}

}  // namespace engine
