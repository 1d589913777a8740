#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "scene/base/PenRack.h"

namespace Quillory::Mono {

class Pen;

// The rack: lines the waiting pens up in an evenly spaced row centred on its own position.
// Keeps no list of its own; every request recomputes the row from the pens' states.
class PenSoft final : public engine::ComponentOf<PenSoft, Base::PenRack> {
public:
    float space = 1.0f;  // distance between neighbouring slots along world X

    // The level's pens that wait (Perpare or End), in level order.
    [[nodiscard]] std::vector<Pen*> WaitPen() const;
    // Sends every waiting pen to its slot; the pens glide over the next 1.2 s.
    void Soft() override;
    // Lays out, waits 2 s, then runs the action (which may be empty).
    [[nodiscard]] engine::Routine Soft(std::function<void()> MoveAndRotateAction) override;
    void MoveAndRotate(engine::Transform& pen, const glm::vec3& position);

private:
    void CollectWaiting(std::vector<Pen*>& out) const;

    std::vector<Pen*> row;  // the row being laid out, kept so that laying out allocates nothing once warm
};

}  // namespace Quillory::Mono
