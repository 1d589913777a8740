#include "engine/paint/PaintingSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/paint/BrushRaster.h"
#include "engine/paint/HitEmitter.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<Handle<T>>& list, T& item) {
    const Handle<T> handle(item);
    if (std::find(list.begin(), list.end(), handle) == list.end()) list.push_back(handle);
}

template <class T>
void RemoveFrom(std::vector<Handle<T>>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), Handle<T>(item)), list.end());
}

}  // namespace

PaintingSystem::PaintingSystem() {
    // A level has a handful of pens on one sheet; room for them up front keeps frames allocation-free.
    emitters.reserve(16);
    surfaces.reserve(8);
    contacts.reserve(32);
}

PaintingSystem& PaintingSystem::For(Context& context) {
    return context.Service<PaintingSystem>();
}

void PaintingSystem::Add(HitEmitter& emitter) {
    AddOnce(emitters, emitter);
}
void PaintingSystem::Remove(HitEmitter& emitter) {
    RemoveFrom(emitters, emitter);
}
void PaintingSystem::Add(PaintableMesh& surface) {
    AddOnce(surfaces, surface);
}
void PaintingSystem::Remove(PaintableMesh& surface) {
    RemoveFrom(surfaces, surface);
}

void PaintingSystem::Step(float /*dt*/) {
    ++frame;
    // Only last frame's contacts can continue a stroke; older ones would draw a streak across a lift.
    contacts.erase(std::remove_if(contacts.begin(), contacts.end(),
                                  [&](const Contact& c) { return c.frame + 1 < frame; }),
                   contacts.end());
    for (const auto& e : emitters) {
        HitEmitter* emitter = e.Get();
        if (!emitter) continue;
        if (emitter->IsActiveAndEnabled()) {
            for (const auto& s : surfaces) {
                PaintableMesh* surface = s.Get();
                if (surface && surface->IsActiveAndEnabled()) PaintOn(*emitter, *surface);
            }
        }
        emitter->ClearPassed();  // a disabled brush does not save up a route for later
    }
}

namespace {

// Where a brush centre lands on a surface's texture, in texels, with the brush radius in texels; false when
// the centre is out of the brush's reach of the surface.
bool Landing(const glm::vec3& world, float brushRadius, const PaintableMesh& surface, const Texture& texture,
             glm::vec2& texel, float& radius) {
    SurfacePoint hit;
    if (!surface.Project(world, hit) || hit.distance > brushRadius) return false;
    const glm::vec2 reach = glm::vec2(brushRadius) / hit.worldSize;  // the radius in UV units
    if (hit.uv.x < -reach.x || hit.uv.x > 1 + reach.x || hit.uv.y < -reach.y || hit.uv.y > 1 + reach.y)
        return false;
    const glm::vec2 size(texture.Width(), texture.Height());
    texel = hit.uv * size;
    // One radius for both directions: the mean texel density of the two sides.
    const glm::vec2 texelRadius = reach * size;
    radius = 0.5f * (texelRadius.x + texelRadius.y);
    return true;
}

}  // namespace

void PaintingSystem::PaintOn(HitEmitter& emitter, PaintableMesh& surface) {
    const PaintSphere* brush = emitter.Brush();
    if (!brush || !(brush->radius > 0)) return;
    auto* paintable = surface.GetComponent<PaintableTexture>();
    if (!paintable || !paintable->Current()) return;
    Texture& texture = paintable->PaintLayer();
    const Color32 color = ToColor32(brush->color);

    Contact* contact = LastContact(emitter, surface);
    bool touching = contact != nullptr;
    glm::vec2 from = touching ? contact->last : glm::vec2(0.0f);
    IntRect changed;
    // The route through this frame's passed points, then to where the brush stands; out of reach breaks it.
    const auto stepTo = [&](const glm::vec3& world) {
        glm::vec2 texel;
        float radius = 0;
        if (!Landing(world, brush->radius, surface, texture, texel, radius)) {
            touching = false;
            return false;
        }
        changed = changed.Union(PaintCapsule(texture, {touching ? from : texel, texel, radius, color}));
        from = texel;
        touching = true;
        return true;
    };
    for (std::size_t i = 0; i < emitter.PassedCount(); ++i) stepTo(emitter.Passed(i));
    const bool reached = stepTo(brush->transform().Position());
    paintable->Show(changed);
    if (!reached) return;
    if (!contact) {
        contacts.push_back({Handle<HitEmitter>(emitter), Handle<PaintableMesh>(surface)});
        contact = &contacts.back();
    }
    contact->last = from;
    contact->frame = frame;
}

PaintingSystem::Contact* PaintingSystem::LastContact(const HitEmitter& emitter,
                                                     const PaintableMesh& surface) {
    for (auto& c : contacts)
        if (c.emitter == &emitter && c.surface == &surface && c.frame + 1 == frame) return &c;
    return nullptr;
}

}  // namespace engine
