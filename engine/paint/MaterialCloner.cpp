#include "engine/paint/MaterialCloner.h"

#include "engine/core/GameObject.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void MaterialCloner::OnCreate() {
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer) return;
    previous = renderer->SharedMaterial();
    cloned = previous ? std::make_shared<Material>(*previous) : std::make_shared<Material>();
    renderer->SetMaterial(cloned);
    if (const auto* paintable = GetComponent<PaintableTexture>(); paintable && paintable->Current())
        cloned->SetTexture(paintable->slot, paintable->Current());
}

void MaterialCloner::OnDestroy() {
    auto* renderer = GetComponent<MeshRenderer>();
    // Given back as shared: a later OwnMaterial() copies it again instead of writing into it.
    if (renderer && cloned && renderer->SharedMaterial() == cloned) renderer->SetSharedMaterial(previous);
}

}  // namespace engine
