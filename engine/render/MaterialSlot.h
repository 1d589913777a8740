#pragma once
#include <memory>
#include <utility>

#include "engine/render/Material.h"

namespace engine {

// A renderer's material: shared until the renderer asks for its own, then copied once. A copied slot
// (a renderer copied from a template) shares again, so copies never write into each other's material.
class MaterialSlot {
public:
    MaterialSlot() = default;
    MaterialSlot(const MaterialSlot& other) : material(other.material) {}
    MaterialSlot& operator=(const MaterialSlot& other) {
        material = other.material;
        owned = false;
        return *this;
    }

    [[nodiscard]] const MaterialPtr& Shared() const { return material; }
    void SetShared(MaterialPtr m) {
        material = std::move(m);
        owned = false;
    }
    // Sets the material and makes it this slot's own (no copy is made later).
    void SetOwned(MaterialPtr m) {
        material = std::move(m);
        owned = true;
    }
    // This slot's own material, copied from the shared one (or made from `kind`) on first access.
    [[nodiscard]] Material& Own(ShaderKind kind, const char* name) {
        if (!material) material = std::make_shared<Material>(name, kind);
        if (!owned) {
            material = std::make_shared<Material>(*material);
            owned = true;
        }
        return *material;
    }

private:
    MaterialPtr material;
    bool owned = false;
};

}  // namespace engine
