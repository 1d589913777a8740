/*
 * Resolves a renderer's colour and texture by asking its property block first and its shared
 * material second.
 */
#include "engine/backend/plan/MeshLook.h"

#include "engine/render/Material.h"

namespace engine {

Color MainColor(const MeshRenderer& renderer) {
    static const int color = PropertyToID("_Color"), baseColor = PropertyToID("_BaseColor");
    const PropertySheet& block = renderer.PropertyBlock();
    // Having the property is what counts, not its value: a texture set in the block wins over the
    // material's even if it is null. The ids are looked up once and kept in statics.
    for (int id : {color, baseColor})
        if (block.Has(id)) return block.GetColor(id);
    return renderer.SharedMaterial() ? renderer.SharedMaterial()->MainColor() : Color::White();
}

TexturePtr MainTexture(const MeshRenderer& renderer) {
    static const int mainTex = PropertyToID("_MainTex"), baseMap = PropertyToID("_BaseMap");
    const PropertySheet& block = renderer.PropertyBlock();
    for (int id : {mainTex, baseMap})
        if (block.Has(id)) return block.GetTexture(id);
    if (const Material* material = renderer.SharedMaterial().get())
        for (int id : {mainTex, baseMap})
            if (material->Has(id)) return material->GetTexture(id);
    return nullptr;
}

}  // namespace engine
