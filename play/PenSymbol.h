#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "content/ColorSymbolCollection.h"
#include "content/PenColor.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"

namespace Quillory::Mono {

class Pen;

// The colour-blind symbol a pen wears while the switch is on: a round badge on its body, turned to face the
// main camera, showing the symbol of the pen's colour. Follows the pen's colour as it is handed out again.
class PenSymbol final : public engine::ComponentOf<PenSymbol> {
public:
    ColorSymbolCollection* symbols = nullptr;    // authored
    engine::Handle<engine::MeshRenderer> badge;  // authored: a square facing its local +Y, child of the pen
    glm::vec3 anchor{0.0f, 0.7f, 0.0f};          // where on the pen the badge sits, in the pen's space
    float lift = 0.6f;                           // how far towards the camera, so the body never hides it

    void VisitReferences(engine::ReferenceVisitor& v) override { v.Visit(badge); }

    // The symbol shown now, or Transparent while none is.
    [[nodiscard]] PenColor Shown() const { return shown; }

protected:
    void OnUpdate(float dt) override;

private:
    void Refresh(PenColor color);

    PenColor shown = PenColor::Transparent;
    PenColor color = PenColor::Transparent;  // the pen colour last seen
    std::uint64_t revision = 0;
};

// Gives a pen template its badge, `size` world units across, hidden until the switch is on.
PenSymbol& AddPenSymbol(Pen& pen, ColorSymbolCollection& symbols, float size);

}  // namespace Quillory::Mono
