#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

// A key per C++ type, compared as a pointer: the scene's indexes and GetComponent match exact types
// with it instead of walking the class tree.
template <class T>
struct TypeKeyHolder {
    static constexpr char key = 0;
};
template <class T>
[[nodiscard]] constexpr const void* TypeKeyOf() {
    return &TypeKeyHolder<T>::key;
}

// Lets the copy pass reach every handle field of a component, so references into a copied tree can be
// pointed at the copy's own parts.
class ReferenceVisitor {
public:
    virtual ~ReferenceVisitor() = default;
    virtual void Visit(HandleBase& handle) = 0;
};

// Something a component keeps only while it lives (a message listener bound to it, say). The component lets
// it go as soon as its destruction applies, right after OnDestroy, so nothing bound to it is reached later.
class Owned {
public:
    virtual ~Owned() = default;
};

// A piece of behaviour or data attached to a scene object.
// Hooks, all called on the main thread:
//   OnCreate   - once, when the component is added (for copies: after the whole copied tree exists);
//   OnStart    - once, before its first OnUpdate;
//   OnUpdate   - every frame while the component is enabled and its object active; dt is scaled seconds;
//   OnDestroy  - once, at the end of the frame in which it (or its object) was destroyed.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    [[nodiscard]] GameObject& gameObject() const { return *owner; }
    [[nodiscard]] Transform& transform() const;

    [[nodiscard]] bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, not destroyed, and on an object that is active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;
    [[nodiscard]] bool IsDestroyed() const { return destroyed; }

    // A deep copy of this component's settings; the engine attaches it to the copied object.
    [[nodiscard]] virtual std::unique_ptr<Component> Clone() const = 0;
    // Visit every handle field that may point inside the object's own tree.
    virtual void VisitReferences(ReferenceVisitor&) {}

    // The key of this component's own class (TypeKeyOf<Class>()), or null for a class that does not say.
    [[nodiscard]] virtual const void* ExactType() const { return nullptr; }

    // Runs a routine owned by this component: it stops when this object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    // Keeps `owned` until this component is destroyed. A copy of the component starts without it.
    void Own(std::unique_ptr<Owned> owned);

    template <class T>
    T* GetComponent() const;

protected:
    virtual void OnCreate() {}
    virtual void OnStart() {}
    // Reached only by a class that has no per-frame step: the scene then stops offering it one.
    virtual void OnUpdate(float /*dt*/) { noUpdate = true; }
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    void Destroyed(bool runHook);  // marks it destroyed, runs OnDestroy if asked, lets go of what it owns
    GameObject* owner = nullptr;
    std::vector<std::unique_ptr<Owned>> owned;
    bool enabled = true;
    bool started = false;
    bool created = false;
    bool destroyed = false;
    bool doomed = false;             // removal requested, applied at the end of the frame
    bool noUpdate = false;           // its class keeps the empty per-frame step
    bool inStartList = false;        // in the scene's list of components to start
    bool inStepList = false;         // in the scene's list of components to step
    std::uint64_t attachSerial = 0;  // attach order across the scene: the order of the per-frame lists
};

// Supplies Clone() by copy-construction.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    [[nodiscard]] std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    [[nodiscard]] const void* ExactType() const override { return TypeKeyOf<Derived>(); }
};

}  // namespace engine
