/*
 * Prepares a pen for each hand-out. OnCreate finds the brush parts among the children once;
 * Initialize then resets the state and puts the new colours and radius on whichever parts exist.
 */
#include "play/Pen.h"

#include "engine/core/GameObject.h"

namespace Quillory::Mono {

int Pen::BaseColorPropertyId() {
    static const int id = engine::PropertyToID("_BaseColor");
    return id;
}

engine::MaterialPropertyBlock& Pen::SharedPropertyBlock() {
    // One scratch block for every pen: a colour is written into it, then copied onto one renderer.
    static engine::MaterialPropertyBlock block;
    return block;
}

void Pen::VisitReferences(engine::ReferenceVisitor& v) {
    v.Visit(p3DPaintSphere);
    v.Visit(p3DHitNearby);
    for (auto& r : meshRenderers) v.Visit(r);
    v.Visit(center);
    for (auto& fx : penFXes) v.Visit(fx);
}

void Pen::OnCreate() {
    p3DPaintSphere = gameObject().GetComponentInChildren<engine::PaintSphere>(true);
    p3DHitNearby = gameObject().GetComponentInChildren<engine::HitEmitter>(true);
    penFXes.clear();
}

// The three tweens run separately, so all are killed; one left running could still move or turn a
// pen already in the hand.
void Pen::StopGoingHome() {
    homeHop.Kill();
    homeTurn.Kill();
    homeGlide.Kill();
}

void Pen::Initialize(const Quillory::Base::ColorData& data_, float radius) {
    penState = PenState::Perpare;
    data = data_;

    engine::MaterialPropertyBlock& block = SharedPropertyBlock();
    const int colorId = BaseColorPropertyId();
    if (!meshRenderers.empty() && meshRenderers[0]) {
        block.SetColor(colorId, data.inSideColor);
        meshRenderers[0]->SetPropertyBlock(block);
    }
    // With one renderer, or three or more, only the first is coloured.
    if (meshRenderers.size() == 2 && meshRenderers[1]) {
        // Overwrites the inside colour in the shared block, which is fine because the first
        // renderer has already taken its copy. Set the colour before each SetPropertyBlock, or the
        // previous pen's colour carries over.
        block.SetColor(colorId, data.outSideColor);
        meshRenderers[1]->SetPropertyBlock(block);
    }

    if (p3DPaintSphere) {
        // The brush takes the same colour as the first renderer, so the pen shows what it paints.
        p3DPaintSphere->color = data.inSideColor;
        p3DPaintSphere->radius = radius;
    }
    // Switched off at each hand-out, so a reused pen does not paint while it waits or is carried.
    if (p3DHitNearby) p3DHitNearby->SetEnabled(false);
}

}  // namespace Quillory::Mono
