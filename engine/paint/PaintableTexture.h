#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace engine {

// The texture the brushes paint: on creation, a copy of what the renderer's material shows under `slot`,
// so the authored picture itself is never painted. A MaterialCloner on the same object shows the copy.
// Line work stays on top: texels of the picture darker than its paper keep showing over the paint, in
// proportion to how dark they are, so a painted sheet keeps its outlines crisp wherever the paint lands.
class PaintableTexture final : public ComponentOf<PaintableTexture> {
public:
    std::string slot = "_MainTex";
    // Used when the material has no texture under `slot`.
    int defaultWidth = 512;
    int defaultHeight = 512;
    Color32 defaultColor{255, 255, 255, 255};
    bool keepLines = true;

    // Where brushes paint: the copy itself, or, while line work is kept, a layer under the lines that Show
    // brings into the copy.
    [[nodiscard]] Texture& PaintLayer() { return layer ? *layer : *current; }
    // Brings the paint layer's changes within `rect` into the copy, lines on top.
    void Show(const IntRect& rect);

    // The paintable copy; null until created.
    [[nodiscard]] const TexturePtr& Current() const { return current; }
    // What the material showed before.
    [[nodiscard]] const TexturePtr& Original() const { return original; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void FindLines();

    TexturePtr current;
    TexturePtr original;
    TexturePtr layer;                  // null while no line work is kept
    Color32 paper;                     // the picture's lightest texel
    int paperDepth = 0, inkRange = 1;  // the paper's luma, and how far below it the darkest line lies
};

}  // namespace engine
