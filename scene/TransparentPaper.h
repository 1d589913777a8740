#pragma once
#include "engine/core/Component.h"
#include "engine/deform/BendDeformer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Quillory::Mono {

// The film over the paint layer. Tearing drives the bend deformer's limits from +range down past -range.
class TransparentPaper final : public engine::ComponentOf<TransparentPaper> {
public:
    engine::Handle<engine::BendDeformer> deform;
    float range = 7.0f;  // limits start at +range; torn once both are below -range
    float speed = 8.0f;  // limit units per second of tearing
    engine::Handle<engine::MeshRenderer> meshRenderer;  // set on creation: the renderer on this object
    static inline const int baseMapPropertyId = engine::PropertyToID("_BaseMap");

    void VisitReferences(engine::ReferenceVisitor& v) override {
        v.Visit(deform);
        v.Visit(meshRenderer);
    }

    // Shows `texture` on the film; leaves the deformer alone.
    void Initialize(const engine::TexturePtr& texture);
    // Both limits back to +range, and the film shown again.
    void ResetPaper();
    // Tears one frame further; true once the film is fully off (it is then hidden and SellUIBtn sent).
    bool Tear();
    // How far the tear has come: 0 with the film flat, 1 once it is off.
    [[nodiscard]] float TearProgress() const;

protected:
    void OnCreate() override;

private:
    // The lifted part reads as film coming off: more opaque and a cool grey toward its curl's underside.
    void ShadeLift();
};

}  // namespace Quillory::Mono
