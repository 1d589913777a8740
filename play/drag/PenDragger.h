#pragma once
#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "play/Pen.h"
#include "play/drag/ObjectDragger.h"

namespace Quillory::Mono {

// Lets the player carry a pen from the rack (or from a path) and drop it on a path: the pen glides after the
// pointer, the path under it lights up, and a drop over a path snaps the pen to the path's start.
class PenDragger final : public engine::ComponentOf<PenDragger, ObjectDragger> {
public:
    static constexpr float SnapDistance = 0.5f;  // a path point closer than this to the spot below the pen
    static constexpr float SnapLift = 0.2f;      // a snapped pen stands this far above the path's start
    static constexpr float FollowRate = 10.0f;   // per second
    static constexpr float SnapSeconds = 1.0f;
    static constexpr float PickUpSeconds = 1.0f;
    static constexpr glm::vec3 PickUpEuler{-40.0f, -73.0f, 11.0f};  // how a carried pen leans, world degrees
    // The pens' own layer. Presses reach it; the search below a carried pen looks through it, so a pen
    // standing on a path does not hide the path from the one carried over it.
    static constexpr int PenLayer = 8;

    engine::Handle<Pen> pen;  // the pen on this object, found on creation

    PenDragger() { height = -1.0f; }

    // Lifts a pen that waits in the rack or stands on a path; ignores a running or finished one.
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    // Glides the pen after the pointer and lights the path under it.
    void OnDrag(const engine::PointerEventData& eventData) override;
    // Drops the pen on the path under it, or sends it back to the rack.
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    // Looks for a path under the pen; lights it, or with `isPutOnPath` places the pen on it. True if found.
    bool IsDragOnPath(bool isPutOnPath);

    void VisitReferences(engine::ReferenceVisitor& v) override { v.Visit(pen); }

protected:
    void OnCreate() override;

private:
    void PutOnPath(Pen& movePen, int pathIndex);
};

}  // namespace Quillory::Mono
