#pragma once
#include "engine/core/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace engine {

// The main colour and texture as the unlit shaders read them: the renderer's block over its material,
// "_Color" before "_BaseColor" and "_MainTex" before "_BaseMap", white when neither is set.
[[nodiscard]] Color MainColor(const MeshRenderer& renderer);
[[nodiscard]] TexturePtr MainTexture(const MeshRenderer& renderer);

}  // namespace engine
