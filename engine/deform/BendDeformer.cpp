/*
 * Bends a mesh along one axis by recomputing its vertices from the saved flat shape, so repeated
 * calls never add up. OnCreate must have bound a mesh first; until then the setters store their
 * value and Bend returns at once.
 */
#include "engine/deform/BendDeformer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// The mesh and saved vertices stay empty, so the copy binds its own in OnCreate instead of writing
// into this one's.
BendDeformer::BendDeformer(const BendDeformer& other)
    : ComponentOf<BendDeformer>(other), BendSettings(other.Settings()) {}

void BendDeformer::SetTop(float value) {
    top = value;
    Bend();
}

void BendDeformer::SetBottom(float value) {
    bottom = value;
    Bend();
}

void BendDeformer::Refresh() {
    Bend();
}

void BendDeformer::OnCreate() {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    mesh = std::make_shared<Mesh>(*filter->mesh);
    filter->mesh = mesh;
    original = mesh->vertices;
    // Saved before the first bend, because Bend recalculates the mesh's bounds while its limits
    // must stay measured against the flat shape.
    originalBounds = mesh->GetBounds();
    Bend();
}

void BendDeformer::Bend() {
    if (!mesh) return;
    const int along = axis == Axis::X ? 0 : 2;
    const float centre = originalBounds.center[along];
    const float half = originalBounds.extents[along];
    // Limit units per mesh unit.
    const float k = extent > 0 && half > 0 ? extent / half : 1.0f;
    const float length = std::max(top - bottom, 0.0f);
    const float turn = glm::radians(angle);
    // Radius is arc length over angle: a length of 3.14 turned through 180 degrees gives 1.
    const float radius = length > 0 && turn != 0 ? length / turn : 0.0f;
    const float endCos = std::cos(turn), endSin = std::sin(turn);

    for (std::size_t i = 0; i < original.size(); ++i) {
        glm::vec3 v = original[i];
        const float s = (v[along] - centre) * k;
        if (s > bottom) {
            // Arc length from the peel line; the part beyond the curl runs straight on.
            const float t = s - bottom;
            float onArc = std::min(t, length);
            float u = bottom, lift = 0;
            if (radius > 0) {
                const float phi = onArc / radius;
                u += radius * std::sin(phi);
                lift += radius * (1.0f - std::cos(phi));
            } else {
                // Without a positive radius there is no arc. A zero length then makes a sharp
                // crease at the full angle, and a zero angle leaves the vertex where it was.
                onArc = 0;
            }
            // With radius 1 and 180 degrees, a vertex 4.14 past bottom spends 3.14 on the arc,
            // reaching lift 2, and the remaining 1 runs backwards to bottom - 1.
            const float straight = t - onArc;
            u += straight * endCos;
            lift += straight * endSin;
            v[along] = centre + u / k;
            v.y += lift / k;
        }
        mesh->vertices[i] = v;
    }
    mesh->RecalculateBounds();
    mesh->MarkChanged();
}

}  // namespace engine
