#include "engine/core/GameObject.h"

#include "engine/core/Context.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene_, std::string name_) : name(std::move(name_)), owningScene(&scene_) {
    auto t = std::make_unique<Transform>();
    transformPtr = t.get();
    t->owner = this;
    t->created = true;
    components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = transformPtr; t; t = t->Parent())
        if (!t->gameObject().activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    // Routines die with their owner's activity, as they would on a phone's engine.
    if (!value && Context::HasCurrent()) Context::Current().routines.StopUnder(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = this;
    components.push_back(std::move(component));
    owningScene->Created(c);
}

void GameObject::AttachUncreated(std::unique_ptr<Component> component) {
    component->owner = this;
    components.push_back(std::move(component));
}

}  // namespace engine
