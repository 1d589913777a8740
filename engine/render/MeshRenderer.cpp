#include "engine/render/MeshRenderer.h"

namespace engine {

Material& MeshRenderer::OwnMaterial() {
    if (!sharedMaterial) sharedMaterial = std::make_shared<Material>();
    if (!ownsMaterial) {
        sharedMaterial = std::make_shared<Material>(*sharedMaterial);
        ownsMaterial = true;
    }
    return *sharedMaterial;
}

Color MeshRenderer::EffectiveColor(int id) const {
    if (properties.Has(id)) return properties.GetColor(id);
    return sharedMaterial ? sharedMaterial->GetColor(id) : Color::Clear();
}

TexturePtr MeshRenderer::EffectiveTexture(int id) const {
    if (properties.Has(id)) return properties.GetTexture(id);
    return sharedMaterial ? sharedMaterial->GetTexture(id) : nullptr;
}

}  // namespace engine
