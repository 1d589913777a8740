/*
 * Finds where things stand in the level and on the screen, for code that aims a pointer at them.
 * Pens and paths come from the GameManager's current level and give world positions; FingerFor
 * turns such a position into the finger position that brings a carried pen over it. UiCentre
 * instead searches the scene's objects by name. Nothing is kept between calls, so each answer
 * holds for the present frame.
 */
#include "app/harness/PlayTargets.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "play/GameManager.h"
#include "play/drag/PenDragger.h"

namespace quillory {

using Quillory::Manager::GameManager;
using Quillory::Mono::Pen;

Pen* PenAt(int index) {
    const auto& pens = GameManager::Instance().CurPens();
    return index >= 0 && index < static_cast<int>(pens.size()) ? pens[static_cast<std::size_t>(index)].Get()
                                                               : nullptr;
}

// Prefers the middle of the box collider, moved from the pen's local space to the world; a pen
// without one is gripped at its own position.
glm::vec3 GripOf(const Pen& pen) {
    if (const auto* box = pen.GetComponent<engine::BoxCollider>())
        return pen.transform().TransformPoint(box->center);
    return pen.transform().Position();
}

// Picks the point of path k that lies farthest from the paths before it, judged by the nearest of
// their points. If its points have clearances 0.2, 0.7 and 0.7, the second wins, as a later one
// must be better by more than 0.0001. The index must be in range and the path's first stroke must
// have a point.
glm::vec3 AimPointOf(int k) {
    const auto& paths = *GameManager::Instance().CurLevelData().LevelPaths;
    glm::vec3 best = paths[static_cast<std::size_t>(k)].pathPositions.front().front();
    float bestClearance = -1;
    for (const auto& stroke : paths[static_cast<std::size_t>(k)].pathPositions)
        for (const glm::vec3& p : stroke) {
            float clearance = 1e9f;
            for (int j = 0; j < k; ++j)
                for (const auto& other : paths[static_cast<std::size_t>(j)].pathPositions)
                    for (const glm::vec3& q : other) clearance = std::min(clearance, glm::distance(p, q));
            if (clearance > bestClearance + 1e-4f) {
                bestClearance = clearance;
                best = p;
            }
            // The first path has none before it, so its first point is as good as any other.
            if (k == 0) return best;
        }
    return best;
}

glm::vec2 FingerFor(const engine::Context& ctx, const Pen* pen, const glm::vec3& target) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {};
    // Invert the dragger's aim (a tenth of the screen above the finger, slid onto its plane) by a few
    // corrections: each moves the finger by how far the aim misses on screen.
    const float height = pen && pen->GetComponent<Quillory::Mono::PenDragger>()
                             ? pen->GetComponent<Quillory::Mono::PenDragger>()->height
                             : target.y;
    // The pen flies on its plane: aim for the spot right above the target.
    const glm::vec3 want = camera->WorldToScreenPoint({target.x, height, target.z}, ctx.screen);
    // First guess, right below the wanted spot; without a pen there is nothing to correct by, and
    // it is returned as it is.
    glm::vec2 finger = glm::vec2(want) - glm::vec2(0, static_cast<float>(ctx.screen.height / 10));
    const glm::vec3 f = camera->transform().Forward();
    for (int i = 0; i < 6 && pen; ++i) {
        // Depends on where the pen is now, so the answer shifts as the pen flies and should be
        // asked for again each frame.
        const float depth = glm::distance(camera->transform().Position(), pen->transform().Position());
        const glm::vec3 w = camera->ScreenToWorldPoint(
            {finger.x, finger.y + static_cast<float>(ctx.screen.height / 10), depth}, ctx.screen);
        // Slides along the camera's view direction until y equals height. With w.y 5, height 1 and
        // f.y -0.8 the factor is 5, and 5 - 0.8 * 5 gives 1.
        const glm::vec3 aim = w + f * ((height - w.y) / f.y);
        const glm::vec3 aimScreen = camera->WorldToScreenPoint(aim, ctx.screen);
        finger += glm::vec2(want) - glm::vec2(aimScreen);
    }
    return finger;
}

std::optional<glm::vec2> UiCentre(const engine::Context& ctx, std::string_view name) {
    for (engine::GameObject* go : ctx.scene.Objects()) {
        // Hidden objects of the same name are passed over, and the first shown one with a
        // rectangle decides.
        if (go->name != name || !go->ActiveInHierarchy()) continue;
        auto* rect = go->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        glm::vec2 corners[4];
        rect->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    return std::nullopt;
}

}  // namespace quillory
