/*
 * Finds the topmost user-interface element at a screen point among areas that owners register.
 * Both setters go through AreaOf, which keeps one stamped area per owner, and ElementAt ranks
 * those areas with Above. Owners are held by handle, so a destroyed one is skipped in lookups
 * until the next registration drops its area.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

bool Usable(const Object& owner) {
    if (const auto* component = dynamic_cast<const Component*>(&owner))
        return component->IsActiveAndEnabled();
    if (const auto* object = dynamic_cast<const GameObject*>(&owner))
        return !object->IsDestroyed() && object->ActiveInHierarchy();
    return true;
}

}  // namespace

bool EventSystem::Above(const Area& a, const Area& b) {
    // Order 5 beats order 0 whatever the stamps; at equal order, stamp 7 beats stamp 3.
    return a.order != b.order ? a.order > b.order : a.stamp > b.stamp;
}

EventSystem& EventSystem::Get() {
    return Context::Current().Service<EventSystem>();
}

EventSystem::Area& EventSystem::AreaOf(const Object& owner) {
    areas.erase(std::remove_if(areas.begin(), areas.end(), [](const Area& a) { return !a.owner.Alive(); }),
                areas.end());
    const Handle<Object> handle(const_cast<Object*>(&owner));
    for (Area& area : areas)
        if (area.owner == handle) return area;
    Area& area = areas.emplace_back();
    area.owner = handle;
    area.stamp = nextStamp++;
    return area;
}

void EventSystem::SetHitRect(const Object& owner, const ScreenRect& rect, int order) {
    Area& area = AreaOf(owner);
    area.rect = rect;
    // A set test takes precedence over the rectangle, so an earlier one must go for the new
    // rectangle to count.
    area.test = nullptr;
    area.order = order;
}

void EventSystem::SetHitTest(const Object& owner, HitTest test, int order) {
    Area& area = AreaOf(owner);
    area.test = std::move(test);
    area.order = order;
}

void EventSystem::Remove(const Object& owner) {
    const Handle<Object> handle(const_cast<Object*>(&owner));
    areas.erase(std::remove_if(areas.begin(), areas.end(), [&](const Area& a) { return a.owner == handle; }),
                areas.end());
}

Object* EventSystem::ElementAt(const glm::vec2& position) const {
    Object* best = nullptr;
    const Area* bestArea = nullptr;
    // A hit test must not register or remove areas, because the loop and bestArea point into the
    // vector.
    for (const Area& area : areas) {
        Object* owner = area.owner.Get();
        if (!owner || !Usable(*owner)) continue;
        // An area that cannot beat the current best is skipped before its test runs. One that
        // ranks higher but answers null changes nothing, so gaps in a top canvas let lower
        // elements through.
        if (bestArea && !Above(area, *bestArea)) continue;
        Object* element = area.test ? area.test(position) : (area.rect.Contains(position) ? owner : nullptr);
        if (!element) continue;
        best = element;
        bestArea = &area;
    }
    return best;
}

bool EventSystem::IsPointerOverUI() const {
    return IsPointerOverUI(Context::Current().input.pointerPosition);
}

}  // namespace engine
