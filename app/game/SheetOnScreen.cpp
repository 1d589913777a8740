/*
 * Measures how large a sheet's painted face appears on the screen. It takes the face's mesh, lays
 * it in the world as a level would, projects each vertex through the camera and returns the longer
 * side of the box around the results.
 */
#include "app/game/SheetOnScreen.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "scene/DrawPaper.h"

namespace quillory {

int SheetPixelsOnScreen(const engine::Camera& camera, const engine::Screen& screen,
                        const engine::Transform& anchor, const Quillory::Mono::Paper& sheet) {
    const Quillory::Mono::DrawPaper* face = sheet.drawPaper.Get();
    const auto* filter = face ? face->GetComponent<engine::MeshFilter>() : nullptr;
    if (!filter || !filter->mesh || filter->mesh->vertices.empty()) return 0;
    // The face within its template, then the template where a level puts it.
    const engine::Transform& root = sheet.transform();
    // Read from the right: out of the template's world into its root's space, then its own scale,
    // which WorldToLocal took out, then the anchor's turn and place.
    const glm::mat4 laid = glm::translate(glm::mat4(1.0f), anchor.Position()) *
                           glm::mat4_cast(anchor.Rotation()) *
                           glm::scale(glm::mat4(1.0f), root.LocalScale()) * root.WorldToLocal() *
                           face->transform().LocalToWorld();
    glm::vec2 low(INFINITY), high(-INFINITY);
    for (const glm::vec3& vertex : filter->mesh->vertices) {
        const glm::vec3 onScreen =
            camera.WorldToScreenPoint(glm::vec3(laid * glm::vec4(vertex, 1.0f)), screen);
        low = glm::min(low, glm::vec2(onScreen));
        high = glm::max(high, glm::vec2(onScreen));
    }
    const float span = std::max(high.x - low.x, high.y - low.y);
    // Rounded up, so a span of 300.5 gives 301. An infinite or NaN span has no int value, hence
    // the 0.
    return std::isfinite(span) ? static_cast<int>(std::ceil(span)) : 0;
}

}  // namespace quillory
