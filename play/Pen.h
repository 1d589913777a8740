#pragma once
#include <functional>
#include <vector>

#include "content/PenColor.h"
#include "content/base/ColorData.h"
#include "content/base/Path.h"
#include "content/base/PenBase.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/paint/HitEmitter.h"
#include "engine/paint/PaintSphere.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "play/PenState.h"
#include "play/fx/FXFactory.h"
#include "play/fx/PenFX.h"

namespace Quillory::Mono {

// A pen: carried from the rack onto a path, then runs along it painting the sheet in its colour.
class Pen : public engine::ComponentOf<Pen, Quillory::Base::PenBase> {
public:
    PenState penState = PenState::Perpare;
    Quillory::Base::ColorData data;
    engine::Handle<engine::PaintSphere> p3DPaintSphere;  // found among the children on creation
    engine::Handle<engine::HitEmitter> p3DHitNearby;     // found among the children on creation
    // Authored: the first shows the paint colour, the second (only when there are exactly two) the body
    // colour.
    std::vector<engine::Handle<engine::MeshRenderer>> meshRenderers;
    engine::Handle<engine::Transform> center;    // authored: the part that turns between strokes
    FXFactory* factory = nullptr;                // authored: trail effects; none made while empty
    std::vector<engine::Handle<PenFX>> penFXes;  // live trail effects, oldest first
    // The rack's hop, glide and turn that bring the pen home; a pen picked up on its way stops them.
    engine::tween::TweenHandle homeHop, homeGlide, homeTurn;

    // Resets the pen for a new hand-out: waiting, coloured from `data`, brush of `radius`, not painting.
    void Initialize(const Quillory::Base::ColorData& data, float radius) override;

    // Runs the path stroke by stroke with the brush on, lifting and turning between strokes; when done,
    // calls endAction(PathIndex, data.penColor) once. Started on whoever owns the run (the game manager).
    using EndAction = std::function<void(int, PenColor)>;
    [[nodiscard]] engine::Routine DoPath(Quillory::Base::Path Path, int PathIndex, EndAction endAction);

    // Stops the way home where the pen stands: it is in a hand now.
    void StopGoingHome();

    void VisitReferences(engine::ReferenceVisitor& v) override;

protected:
    void OnCreate() override;
    // Leaves one trail effect per frame while drawing and steps the live ones.
    void OnUpdate(float dt) override;

private:
    // Hands each corner of a stroke to the brush as the pen passes it, so a fast pen paints its route.
    static void PassCorner(void* pen, const glm::vec3& point);
    static int BaseColorPropertyId();
    static engine::MaterialPropertyBlock& SharedPropertyBlock();
};

}  // namespace Quillory::Mono
