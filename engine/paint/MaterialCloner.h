#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Gives the renderer a material of its own on creation, so painting never shows through a shared material,
// and puts the PaintableTexture's copy into it. On removal the renderer gets its former material back
// (unless something else has replaced the clone meanwhile).
class MaterialCloner final : public ComponentOf<MaterialCloner> {
public:
    // The renderer's cloned material; null until created.
    [[nodiscard]] const MaterialPtr& Cloned() const { return cloned; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    MaterialPtr previous;
    MaterialPtr cloned;
};

}  // namespace engine
