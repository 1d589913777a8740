#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

namespace Quillory::Mono {

// The sheet's paint layer: shows the level's grey outline, takes the pens' paint, reads back as a picture,
// and can show a finished picture instead.
class DrawPaper final : public engine::ComponentOf<DrawPaper> {
public:
    engine::Handle<engine::MeshRenderer> meshRenderer;  // set on creation: the renderer on this object
    static inline const int mainTexturePropertyId = engine::PropertyToID("_MainTex");

    void VisitReferences(engine::ReferenceVisitor& v) override { v.Visit(meshRenderer); }

    // Shows `texture` through `p3dMaterial` and makes the mesh paintable.
    void Initialize(const engine::MaterialPtr& p3dMaterial, const engine::TexturePtr& texture);
    // Shows `texture` through `unlitMaterial` in place of the paint.
    void SetDrawPicture(const engine::MaterialPtr& unlitMaterial, const engine::TexturePtr& texture);
    // A new sprite (100 pixels per unit, centred pivot) of what the layer shows now, owned by the caller;
    // null while the layer has no picture.
    [[nodiscard]] engine::SpritePtr GetDrawPicture() const;
    // A new readable RGBA copy of any texture, through a temporary render texture.
    [[nodiscard]] static engine::TexturePtr TextureToTexture2D(const engine::Texture& texture);
    // Ends paintability: the painting components go at the end of the frame.
    void RemoveP3D();

protected:
    void OnCreate() override;
};

}  // namespace Quillory::Mono
