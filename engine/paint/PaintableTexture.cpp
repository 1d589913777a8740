#include "engine/paint/PaintableTexture.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void PaintableTexture::OnCreate() {
    const auto* renderer = GetComponent<MeshRenderer>();
    original =
        renderer && renderer->SharedMaterial() ? renderer->SharedMaterial()->GetTexture(slot) : nullptr;
    if (original) {
        current = std::make_shared<Texture>(original->Width(), original->Height());
        current->CopyFrom(*original);
        current->name = original->name + " (painted)";
    } else {
        current = std::make_shared<Texture>(defaultWidth, defaultHeight, defaultColor);
        current->name = "painted";
    }
    if (keepLines && original) FindLines();
    // Added after the cloner: show the copy in the material it cloned.
    if (auto* cloner = GetComponent<MaterialCloner>(); cloner && cloner->Cloned())
        cloner->Cloned()->SetTexture(slot, current);
}

namespace {
int Luma(const std::uint8_t* px) {
    return (px[0] * 77 + px[1] * 150 + px[2] * 29) >> 8;
}
}  // namespace

// Paper is the picture's lightest tone and the lines its darkest; a picture of one tone has no lines.
void PaintableTexture::FindLines() {
    const std::uint8_t* px = original->Data();
    const std::size_t count = static_cast<std::size_t>(original->Width()) * original->Height();
    int paperLuma = -1, ink = 255;
    for (std::size_t i = 0; i < count; ++i) {
        const int l = Luma(px + i * 4);
        if (l > paperLuma) {
            paperLuma = l;
            paper = {px[i * 4], px[i * 4 + 1], px[i * 4 + 2], px[i * 4 + 3]};
        }
        ink = std::min(ink, l);
    }
    if (paperLuma - ink < 16) return;
    paperDepth = paperLuma;
    inkRange = paperLuma - ink;
    layer = std::make_shared<Texture>(original->Width(), original->Height());
    layer->CopyFrom(*original);
}

// A texel of line work covers the paint by how far it is from paper towards ink. Mixing the paint with the
// line's own tone (the texel with its paper taken back out) by that cover comes to the picture's texel plus
// what the paint changed from paper, scaled by what the line leaves uncovered.
void PaintableTexture::Show(const IntRect& rect) {
    if (!layer || !current || !original) return;
    const IntRect area = rect.Intersect({0, 0, current->Width(), current->Height()});
    if (area.Empty()) return;
    const int width = current->Width();
    const std::uint8_t* from = layer->Data();
    const std::uint8_t* lines = original->Data();
    const TexelRows rows = current->Write(area);
    const int paperRgba[4] = {paper.r, paper.g, paper.b, paper.a};
    for (int y = area.y; y < area.y + area.h; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        std::uint8_t* to = rows.Row(y - area.y).data() - static_cast<std::size_t>(area.x) * 4;
        for (int x = area.x; x < area.x + area.w; ++x) {
            const std::size_t i = (row + x) * 4;
            const std::uint8_t* paint = from + i;
            const std::uint8_t* line = lines + i;
            std::uint8_t* shown = to + static_cast<std::size_t>(x) * 4;
            const int depth = paperDepth - Luma(line);
            if (depth <= 0) {
                std::memcpy(shown, paint, 4);
                continue;
            }
            const int open = 255 - std::min(255, depth * 255 / inkRange);
            for (int c = 0; c < 4; ++c) {
                const int change = (paint[c] - paperRgba[c]) * open;
                const int value = line[c] + (change >= 0 ? change + 127 : change - 127) / 255;
                shown[c] = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
            }
        }
    }
}

void PaintableTexture::OnDestroy() {
    auto* cloner = GetComponent<MaterialCloner>();
    if (cloner && cloner->Cloned() && cloner->Cloned()->GetTexture(slot) == current)
        cloner->Cloned()->SetTexture(slot, original);
}

}  // namespace engine
