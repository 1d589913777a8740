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
    int paper = 0, ink = 255;
    for (std::size_t i = 0; i < count; ++i) {
        const int l = Luma(px + i * 4);
        paper = std::max(paper, l);
        ink = std::min(ink, l);
    }
    if (paper - ink < 16) return;
    lines.assign(count, 0);
    tones.assign(count, Color32{});
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* texel = px + i * 4;
        const int depth = std::min(255, (paper - Luma(texel)) * 255 / (paper - ink));
        lines[i] = static_cast<std::uint8_t>(depth);
        if (depth > 0) {
            // The line's own colour: the texel with the paper it was blended with taken back out.
            const auto unmix = [&](int c) {
                return static_cast<std::uint8_t>(std::clamp(paper + (c - paper) * 255 / depth, 0, 255));
            };
            tones[i] = {unmix(texel[0]), unmix(texel[1]), unmix(texel[2]), 255};
        }
    }
    layer = std::make_shared<Texture>(original->Width(), original->Height());
    layer->CopyFrom(*original);
}

void PaintableTexture::Show(const IntRect& rect) {
    if (!layer || !current) return;
    const IntRect area = rect.Intersect({0, 0, current->Width(), current->Height()});
    if (area.Empty()) return;
    const int width = current->Width();
    const std::uint8_t* from = layer->Data();
    std::uint8_t* to = current->Data();
    for (int y = area.y; y < area.y + area.h; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        for (int x = area.x; x < area.x + area.w; ++x) {
            const std::size_t i = row + x;
            const std::uint8_t* paint = from + i * 4;
            std::uint8_t* shown = to + i * 4;
            const int cover = lines[i];
            if (cover == 0) {
                std::memcpy(shown, paint, 4);
                continue;
            }
            const Color32 tone = tones[i];
            const auto mix = [&](int p, int t) {
                return static_cast<std::uint8_t>((p * (255 - cover) + t * cover + 127) / 255);
            };
            shown[0] = mix(paint[0], tone.r);
            shown[1] = mix(paint[1], tone.g);
            shown[2] = mix(paint[2], tone.b);
            shown[3] = mix(paint[3], 255);
        }
    }
    current->MarkDirty(area);
}

void PaintableTexture::OnDestroy() {
    auto* cloner = GetComponent<MaterialCloner>();
    if (cloner && cloner->Cloned() && cloner->Cloned()->GetTexture(slot) == current)
        cloner->Cloned()->SetTexture(slot, original);
}

}  // namespace engine
