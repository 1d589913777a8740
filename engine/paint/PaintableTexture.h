#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace engine {

// The texture the brushes paint: on creation, a copy of what the renderer's material shows under `slot`,
// so the authored picture itself is never painted. A MaterialCloner on the same object shows the copy.
class PaintableTexture final : public ComponentOf<PaintableTexture> {
public:
    std::string slot = "_MainTex";
    // Used when the material has no texture under `slot`.
    int defaultWidth = 512;
    int defaultHeight = 512;
    Color32 defaultColor{255, 255, 255, 255};

    // The paintable copy; null until created.
    [[nodiscard]] const TexturePtr& Current() const { return current; }
    // What the material showed before.
    [[nodiscard]] const TexturePtr& Original() const { return original; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    TexturePtr current;
    TexturePtr original;
};

}  // namespace engine
