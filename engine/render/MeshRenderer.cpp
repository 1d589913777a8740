/*
 * Looks up the colour or texture drawn for a property id: a block entry wins, then the material,
 * then clear or null without one.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

Color MeshRenderer::EffectiveColor(int id) const {
    if (properties.Has(id)) return properties.GetColor(id);
    return material.Shared() ? material.Shared()->GetColor(id) : Color::Clear();
}

TexturePtr MeshRenderer::EffectiveTexture(int id) const {
    if (properties.Has(id)) return properties.GetTexture(id);
    return material.Shared() ? material.Shared()->GetTexture(id) : nullptr;
}

}  // namespace engine
