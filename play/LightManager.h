#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "framework/manager/MonoSingleton.h"

namespace Quillory::Manager {

// Lights the path a carried pen would snap to: one pooled line per stroke, its alpha pulsing between 0 and
// 0.5. At most one path is lit at a time.
class LightManager final : public QUARN::Manager::MonoSingleton<LightManager> {
public:
    // Authored: the template of one light line. When none is set, a plain soft white line is made.
    engine::Handle<engine::LineRenderer> linePrefab;

    // Lights path `pathIndex` of the current level; asking again for the lit path changes nothing.
    void SetLightPath(int pathIndex);
    // Switches the lit path off; nothing happens when nothing is lit.
    void RemoveLightPath();

    // The lit path's index, -1 when none.
    [[nodiscard]] int PathIndex() const { return pathIndex; }
    // The lit path's lines, one per stroke in stroke order; empty when nothing is lit.
    [[nodiscard]] const std::vector<engine::Handle<engine::LineRenderer>>& Lines() const { return lines; }
    [[nodiscard]] const std::vector<engine::tween::TweenHandle>& Tweens() const { return tweens; }

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    static int BaseColorPropertyID();
    engine::LineRenderer& LinePrefab();

    std::vector<engine::Handle<engine::LineRenderer>> lines;
    std::vector<engine::tween::TweenHandle> tweens;  // the fade of each line, at the line's index
    int pathIndex = -1;
};

}  // namespace Quillory::Manager
