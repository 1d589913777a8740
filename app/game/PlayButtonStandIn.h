#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace quillory {

// The draw-together mode's play button until the play panel takes over: shown when every pen stands on a
// path, withdrawn when one is picked up again; pressing it starts every pen.
class PlayButtonStandIn final : public engine::ComponentOf<PlayButtonStandIn> {
public:
    engine::Handle<engine::GameObject> button;
    void VisitReferences(engine::ReferenceVisitor& v) override { v.Visit(button); }

    // Builds the button under `canvas` and the stand-in that drives it.
    static PlayButtonStandIn& Create(engine::GameObject& canvas);

protected:
    void OnCreate() override;

private:
    void Show(bool show);
};

}  // namespace quillory
