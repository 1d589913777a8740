#include "play/drag/PenDragTemplate.h"

#include "engine/physics/BoxCollider.h"
#include "play/drag/PenDragger.h"

namespace Quillory::Mono {
namespace {

// The pen stands on its tip (the origin) along local +Y, 1.5 units long and about 0.25 thick; the box is
// a little fatter so a finger finds it. It starts just above the tip, so the path search, which casts down
// from the tip, stays clear of it even without the pen layer.
constexpr glm::vec3 BoxCenter{0.0f, 0.82f, 0.0f};
constexpr glm::vec3 BoxSize{0.5f, 1.5f, 0.5f};
// A carried pen's tip hovers this high over the desk, clear of the sheet.
constexpr float CarryHeight = 0.5f;

}  // namespace

void AddDragging(engine::GameObject& penTemplateRoot) {
    penTemplateRoot.layer = PenDragger::PenLayer;
    auto& box = penTemplateRoot.AddComponent<engine::BoxCollider>();
    box.center = BoxCenter;
    box.size = BoxSize;
    auto& dragger = penTemplateRoot.AddComponent<PenDragger>();
    dragger.height = CarryHeight;
}

}  // namespace Quillory::Mono
