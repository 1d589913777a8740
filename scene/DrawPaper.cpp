/*
 * Switches a sheet's renderer between a paintable material and a finished picture, and copies the
 * shown texture out as a sprite. Initialize adds the three painting components and RemoveP3D takes
 * them away again. The methods work on the renderer that OnCreate looks up, so it must exist on
 * the same object.
 */
#include "scene/DrawPaper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/RenderTexture.h"

namespace Quillory::Mono {

void DrawPaper::OnCreate() {
    meshRenderer = GetComponent<engine::MeshRenderer>();
}

void DrawPaper::Initialize(const engine::MaterialPtr& p3dMaterial, const engine::TexturePtr& texture) {
    // The material goes on first, because the texture is set on whatever material the renderer
    // holds at that moment.
    meshRenderer->SetSharedMaterial(p3dMaterial);
    meshRenderer->OwnMaterial().SetTexture(mainTexturePropertyId, texture);
    auto& go = gameObject();
    go.AddComponent<engine::PaintableMesh>();
    go.AddComponent<engine::PaintableTexture>();
    go.AddComponent<engine::MaterialCloner>();
}

void DrawPaper::SetDrawPicture(const engine::MaterialPtr& unlitMaterial, const engine::TexturePtr& texture) {
    meshRenderer->SetSharedMaterial(unlitMaterial);
    meshRenderer->OwnMaterial().SetTexture(mainTexturePropertyId, texture);
}

engine::SpritePtr DrawPaper::GetDrawPicture() const {
    const engine::TexturePtr shown = meshRenderer->SharedMaterial()->GetTexture(mainTexturePropertyId);
    if (!shown) return nullptr;  // a layer that was never given a picture
    // At 100 pixels per unit, a texture 512 pixels wide gives a sprite 5.12 units wide.
    return engine::Sprite::Whole(TextureToTexture2D(*shown), 100.0f, {0.5f, 0.5f});
}

engine::TexturePtr DrawPaper::TextureToTexture2D(const engine::Texture& texture) {
    const int w = texture.Width(), h = texture.Height();
    auto readable = std::make_shared<engine::Texture>(w, h);
    // The active target is global state, so it is remembered here. ReadPixels reads from the
    // active target, which is why the temporary one is made active in between.
    const engine::RenderTexturePtr previous = engine::RenderTexture::Active();
    const engine::RenderTexturePtr temporary = engine::RenderTexture::GetTemporary(w, h, 32);
    engine::Blit(texture, *temporary);
    engine::RenderTexture::SetActive(temporary);
    engine::ReadPixels(*readable, {0, 0, temporary->Width(), temporary->Height()}, 0, 0);
    engine::Apply(*readable);
    // Restored before the release, so that the released texture is not left as the active target.
    engine::RenderTexture::SetActive(previous);
    engine::RenderTexture::ReleaseTemporary(temporary);
    return readable;
}

void DrawPaper::RemoveP3D() {
    engine::Scene& scene = gameObject().scene();
    // Components that are not there are skipped, so a call on a sheet that was never initialised
    // does nothing.
    if (auto* c = GetComponent<engine::PaintableTexture>()) scene.Destroy(*c);
    if (auto* c = GetComponent<engine::MaterialCloner>()) scene.Destroy(*c);
    if (auto* c = GetComponent<engine::PaintableMesh>()) scene.Destroy(*c);
}

}  // namespace Quillory::Mono
