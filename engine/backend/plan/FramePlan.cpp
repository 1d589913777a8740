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
    std::vector<DrawItem> items;
    std::vector<const Camera*> cameras;
    const std::vector<GameObject*> objects = scene.Objects();
    for (GameObject* object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        for (const auto& component : object->Components()) {
            if (!component->Enabled() || component->IsDestroyed()) continue;
            const Component* c = component.get();
            if (const auto* camera = dynamic_cast<const Camera*>(c))
                cameras.push_back(camera);
            else if (const auto* renderer = dynamic_cast<const MeshRenderer*>(c))
                AddMesh(*renderer, items);
            else if (const auto* line = dynamic_cast<const LineRenderer*>(c))
                AddLine(*line, items);
            else if (const auto* effect = dynamic_cast<const ParticleEffect*>(c))
                AddParticles(*effect, items);
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].order = i;
        items[i].layer = [&] {
            if (items[i].renderer) return items[i].renderer->gameObject().layer;
            if (items[i].line) return items[i].line->gameObject().layer;
            return items[i].particles->gameObject().layer;
        }();
    }

    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : cameras) {
        CameraPass pass;
        pass.camera = camera;
        const glm::vec3 eye = camera->transform().Position();
        const glm::vec3 forward = camera->transform().Forward();
        for (const DrawItem& item : items) {
            if (!LayerVisible(camera->cullingMask, item.layer)) continue;
            DrawItem placed = item;
            // An orthographic view has no eye point to be near to: depth along the view is what orders it.
            placed.distance =
                camera->orthographic ? glm::dot(item.center - eye, forward) : glm::length(item.center - eye);
            (placed.transparent ? pass.transparent : pass.opaque).push_back(std::move(placed));
        }
        std::sort(pass.opaque.begin(), pass.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
            if (a.distance != b.distance) return a.distance < b.distance;
            return a.order < b.order;
        });
        std::sort(pass.transparent.begin(), pass.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
            if (a.distance != b.distance) return a.distance > b.distance;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            return a.order < b.order;
        });
        plan.passes.push_back(std::move(pass));
    }
    plan.canvases = RootCanvases(objects);
    return plan;
}

}  // namespace engine
