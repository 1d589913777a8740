/*
 * Decides what each camera draws and in which order, without drawing anything. PlanFrame gathers
 * the active components into one shared list, stamps each item with its layer and a scene-order
 * key, then copies the visible ones into each camera's pass and sorts them there. Items hold plain
 * pointers into the scene, so a plan is good only while those components live.
 */
#include "engine/backend/plan/FramePlan.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

bool LayerVisible(int cullingMask, int layer) {
    // Layers outside 0..31 have no bit in the mask, and shifting by them would be undefined, so
    // only the all-bits mask -1 lets them through. For the rest, mask 5 shows layers 0 and 2 but
    // not 1.
    if (layer < 0 || layer > 31) return cullingMask == -1;
    return ((static_cast<unsigned>(cullingMask) >> static_cast<unsigned>(layer)) & 1u) != 0;
}

namespace {

void AddMesh(const MeshRenderer& renderer, std::vector<DrawItem>& items) {
    const auto* filter = renderer.GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->vertices.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Mesh;
    item.renderer = &renderer;
    item.mesh = filter->mesh;
    item.model = renderer.transform().LocalToWorld();
    // The centre of the bounds, not the object's origin, is what gets sorted, so a mesh modelled
    // far from its pivot is still ordered by where it appears.
    item.center = glm::vec3(item.model * glm::vec4(filter->mesh->GetBounds().center, 1.0f));
    const Material* material = renderer.SharedMaterial().get();
    item.transparent = material && material->Transparent();
    item.renderQueue = material ? material->renderQueue : 0;
    item.sortingOrder = renderer.sortingOrder;
    items.push_back(std::move(item));
}

void AddLine(const LineRenderer& line, std::vector<DrawItem>& items) {
    if (line.PositionCount() < 2) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Line;
    item.line = &line;
    glm::vec3 sum(0.0f);
    for (const glm::vec3& p : line.Positions()) sum += p;
    // The plain average of the points, so closely spaced points pull the centre towards them. The
    // count check above also keeps this from dividing by zero.
    item.center = sum / static_cast<float>(line.PositionCount());
    item.transparent = true;
    item.renderQueue = line.SharedMaterial() ? line.SharedMaterial()->renderQueue : 0;
    item.sortingOrder = line.sortingOrder;
    items.push_back(std::move(item));
}

void AddParticles(const ParticleEffect& effect, std::vector<DrawItem>& items) {
    if (effect.Particles().empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Particles;
    item.particles = &effect;
    item.center = effect.transform().Position();
    item.transparent = true;
    items.push_back(std::move(item));
}

}  // namespace

FramePlan PlanFrame(const Scene& scene) {
    FramePlan plan;
    PlanFrame(scene, plan);
    // Makes the vector's size equal passCount, so a caller of this form may walk passes directly.
    plan.passes.resize(plan.passCount);
    return plan;
}

void PlanFrame(const Scene& scene, FramePlan& plan) {
    std::vector<DrawItem>& items = plan.gathered;
    std::vector<const Camera*>& cameras = plan.cameras;
    // Clearing keeps the capacity, which is what lets a reused plan avoid fresh allocations.
    items.clear();
    cameras.clear();
    scene.ForEachActive<Camera>([&](const Camera& camera) { cameras.push_back(&camera); });
    scene.ForEachActive<MeshRenderer>([&](const MeshRenderer& renderer) { AddMesh(renderer, items); });
    scene.ForEachActive<LineRenderer>([&](const LineRenderer& line) { AddLine(line, items); });
    scene.ForEachActive<ParticleEffect>([&](const ParticleEffect& effect) { AddParticles(effect, items); });
    // Scene order (object, then component) is the last tie-break, as a walk of the scene would give.
    for (DrawItem& item : items) {
        const Component& c = item.renderer ? static_cast<const Component&>(*item.renderer)
                             : item.line   ? static_cast<const Component&>(*item.line)
                                           : static_cast<const Component&>(*item.particles);
        const GameObject& object = c.gameObject();
        // Finds the component's position on its object. The loop compares slot + 1, so an empty
        // list cannot underflow and the search ends at the last slot at the latest.
        std::uint64_t slot = 0;
        while (slot + 1 < object.Components().size() && object.Components()[slot].get() != &c) ++slot;
        item.layer = object.layer;
        // The low 8 bits hold the slot and the rest the object's serial: serial 3, slot 2 gives
        // 770. Capping the slot at 255 keeps it from spilling into the serial.
        item.order = (object.Serial() << 8) | std::min<std::uint64_t>(slot, 255);
    }

    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->gameObject().Serial() < b->gameObject().Serial();
    });
    // Grows only. Shrinking would destroy the item vectors of the surplus passes and lose their
    // room, so passCount says how many are current.
    if (plan.passes.size() < cameras.size()) plan.passes.resize(cameras.size());
    plan.passCount = cameras.size();
    for (std::size_t p = 0; p < cameras.size(); ++p) {
        const Camera* camera = cameras[p];
        CameraPass& pass = plan.passes[p];
        pass.camera = camera;
        pass.opaque.clear();
        pass.transparent.clear();
        const glm::vec3 eye = camera->transform().Position();
        const glm::vec3 forward = camera->transform().Forward();
        for (const DrawItem& item : items) {
            if (!LayerVisible(camera->cullingMask, item.layer)) continue;
            auto& into = item.transparent ? pass.transparent : pass.opaque;
            // Each pass gets its own copy because distance depends on the camera.
            into.push_back(item);
            // An orthographic view has no eye point to be near to: depth along the view is what orders it.
            into.back().distance =
                camera->orthographic ? glm::dot(item.center - eye, forward) : glm::length(item.center - eye);
        }
        // std::sort is not stable, so without the comparison of order, items at equal distance
        // could swap places between frames and flicker.
        std::sort(pass.opaque.begin(), pass.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
            if (a.distance != b.distance) return a.distance < b.distance;
            return a.order < b.order;
        });
        // Sorting order decides only between items of equal queue and equal distance, such as
        // sprites on one plane in an orthographic view.
        std::sort(pass.transparent.begin(), pass.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
            if (a.distance != b.distance) return a.distance > b.distance;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            return a.order < b.order;
        });
    }
    RootCanvases(scene, plan.canvases);
}

}  // namespace engine
