#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Handle.h"

namespace engine {

class HitEmitter;
class PaintableMesh;

// Each frame, lets every active HitEmitter's brush paint every paintable surface within its sphere.
// Strokes stay continuous at any frame rate: a brush that touched a surface last frame paints the capsule
// swept since then; one that was out of reach paints a disc. Stepped in FramePhase::Painting.
class PaintingSystem final : public FrameSystem {
public:
    PaintingSystem();
    // This context's system (its Service).
    static PaintingSystem& For(Context& context);

    void Add(HitEmitter& emitter);
    void Remove(HitEmitter& emitter);
    void Add(PaintableMesh& surface);
    void Remove(PaintableMesh& surface);

    void Step(float dt) override;

private:
    // One brush on one surface: where it was, in texels, on the last frame it painted there.
    struct Contact {
        Handle<HitEmitter> emitter;
        Handle<PaintableMesh> surface;
        glm::vec2 last{0.0f};
        std::uint64_t frame = 0;
    };
    void PaintOn(HitEmitter& emitter, PaintableMesh& surface);
    Contact* LastContact(const HitEmitter& emitter, const PaintableMesh& surface);

    std::vector<Handle<HitEmitter>> emitters;
    std::vector<Handle<PaintableMesh>> surfaces;
    std::vector<Contact> contacts;
    std::uint64_t frame = 0;
};

}  // namespace engine
