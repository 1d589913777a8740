#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialSlot.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh an object draws (shared between copies of a template).
class MeshFilter final : public ComponentOf<MeshFilter> {
public:
    MeshPtr mesh;
};

// Draws its object's MeshFilter mesh with a material and optional per-renderer overrides.
class MeshRenderer final : public ComponentOf<MeshRenderer> {
public:
    // The material as authored, possibly shared with other renderers.
    [[nodiscard]] const MaterialPtr& SharedMaterial() const { return material.Shared(); }
    void SetSharedMaterial(MaterialPtr m) { material.SetShared(std::move(m)); }
    // This renderer's own material: copied from the shared one on first access, so changes stay local.
    [[nodiscard]] Material& OwnMaterial() { return material.Own(ShaderKind::Unlit, "Default"); }
    // Sets the material and makes it this renderer's own (no copy is made later).
    void SetMaterial(MaterialPtr m) { material.SetOwned(std::move(m)); }

    void SetPropertyBlock(const MaterialPropertyBlock& block) { properties = block; }
    [[nodiscard]] const MaterialPropertyBlock& PropertyBlock() const { return properties; }

    // What the renderer draws: the material with the block laid over it.
    [[nodiscard]] Color EffectiveColor(int id) const;
    [[nodiscard]] TexturePtr EffectiveTexture(int id) const;

    int sortingOrder = 0;  // among transparent renderers, higher draws later

private:
    MaterialSlot material;
    MaterialPropertyBlock properties;
};

}  // namespace engine
