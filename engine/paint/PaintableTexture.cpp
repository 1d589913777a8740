#include "engine/paint/PaintableTexture.h"

#include "engine/core/GameObject.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void PaintableTexture::OnCreate() {
    const auto* renderer = GetComponent<MeshRenderer>();
    original = renderer && renderer->SharedMaterial() ? renderer->SharedMaterial()->GetTexture(slot) : nullptr;
    if (original) {
        current = std::make_shared<Texture>(original->Width(), original->Height());
        current->CopyFrom(*original);
        current->name = original->name + " (painted)";
    } else {
        current = std::make_shared<Texture>(defaultWidth, defaultHeight, defaultColor);
        current->name = "painted";
    }
    // Added after the cloner: show the copy in the material it cloned.
    if (auto* cloner = GetComponent<MaterialCloner>(); cloner && cloner->Cloned())
        cloner->Cloned()->SetTexture(slot, current);
}

void PaintableTexture::OnDestroy() {
    auto* cloner = GetComponent<MaterialCloner>();
    if (cloner && cloner->Cloned() && cloner->Cloned()->GetTexture(slot) == current)
        cloner->Cloned()->SetTexture(slot, original);
}

}  // namespace engine
