/*
 * Keeps an object's tag, activity and component list in step with the scene that owns it. The
 * object's own state changes first and the scene is told afterwards. Activity is cached: asking
 * works up through the parents, a change clears downwards.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Context.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
std::uint64_t nextSerial = 1;
}

ObjectTag& ObjectTag::operator=(std::string text) {
    if (text == value) return *this;
    std::string old = std::move(value);
    value = std::move(text);
    owner->owningScene->Retagged(*owner, old);
    return *this;
}

GameObject::GameObject(Scene& scene_, std::string name_)
    : name(std::move(name_)), owningScene(&scene_), serial(nextSerial++) {
    auto t = std::make_unique<Transform>();
    transformPtr = t.get();
    t->owner = this;
    t->created = true;
    components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::RefreshActive() const {
    const Transform* parent = transformPtr->Parent();
    // An object that is itself switched off never asks its parent, so it can hold a known false
    // below a parent whose cache is unknown. The early return in ForgetActive may pass it by:
    // false stays right until its own SetActive(true) clears it.
    activeCached = activeSelf && (!parent || parent->gameObject().ActiveInHierarchy());
    activeKnown = true;
}

void GameObject::ForgetActive() {
    if (!activeKnown) return;  // nothing below was asked since the last change either
    activeKnown = false;
    for (Transform* child : transformPtr->Children()) child->gameObject().ForgetActive();
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    ForgetActive();
    owningScene->HierarchyChanged();
    if (value) owningScene->EnlistTree(*this);
    // Routines die with their owner's activity, as they would on a phone's engine.
    if (!value && Context::HasCurrent()) Context::Current().routines.StopUnder(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = this;
    components.push_back(std::move(component));
    // Owner and list entry are in place before Created, so a creation hook can already reach its
    // object and siblings.
    owningScene->Indexed(c);
    owningScene->Created(c);
}

void GameObject::AttachUncreated(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& c = *component;
    components.push_back(std::move(component));
    owningScene->Indexed(c);
}

}  // namespace engine
