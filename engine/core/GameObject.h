#pragma once
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject;
class Scene;

// An object's tag. Reads and compares like a string; setting it keeps the scene's tag index current.
class ObjectTag {
public:
    explicit ObjectTag(GameObject& owner_) : owner(&owner_) {}
    ObjectTag(const ObjectTag&) = delete;
    ObjectTag& operator=(const ObjectTag& other) { return *this = other.value; }
    ObjectTag& operator=(std::string text);
    ObjectTag& operator=(const char* text) { return *this = std::string(text); }

    operator const std::string&() const { return value; }
    [[nodiscard]] const std::string& str() const { return value; }
    [[nodiscard]] const char* c_str() const { return value.c_str(); }
    [[nodiscard]] bool empty() const { return value.empty(); }
    friend bool operator==(const ObjectTag& a, std::string_view b) { return a.value == b; }
    friend std::ostream& operator<<(std::ostream& out, const ObjectTag& tag) { return out << tag.value; }

private:
    GameObject* owner;
    std::string value = "Untagged";
};

// A named thing in a scene: a transform plus components. Owned by its scene.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    std::string name;
    ObjectTag tag{*this};
    int layer = 0;

    [[nodiscard]] Scene& scene() const { return *owningScene; }
    [[nodiscard]] Transform& transform() const { return *transformPtr; }

    [[nodiscard]] bool ActiveSelf() const { return activeSelf; }
    // Cached; an activity or parent change clears the cache of the subtree below it.
    [[nodiscard]] bool ActiveInHierarchy() const {
        if (!activeKnown) RefreshActive();
        return activeCached;
    }
    void SetActive(bool value);
    [[nodiscard]] bool IsDestroyed() const { return destroyed; }
    // Survives Scene::LoadFresh (only meaningful on a root object).
    [[nodiscard]] bool Persistent() const { return persistent; }
    void SetPersistent(bool value) { persistent = value; }

    // Adds a component; its creation hook runs at once (when the scene runs hooks).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        if constexpr (std::is_final_v<T>) {
            // A final class is matched by its key; only a component whose class has none needs the cast.
            for (const auto& c : components)
                if (!c->destroyed) {
                    const void* type = c->ExactType();
                    if (type == TypeKeyOf<T>()) return static_cast<T*>(c.get());
                    if (!type)
                        if (auto* t = dynamic_cast<T*>(c.get())) return t;
                }
            return nullptr;
        } else {
            for (const auto& c : components)
                if (!c->destroyed)
                    if (auto* t = dynamic_cast<T*>(c.get())) return t;
            return nullptr;
        }
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components)
            if (!c->destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transformPtr->Children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then up the parents.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (Transform* t = transformPtr; t; t = t->Parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Creation order within the process: earlier objects have smaller serials.
    [[nodiscard]] std::uint64_t Serial() const { return serial; }

private:
    friend class Scene;
    friend class Transform;
    friend class ObjectTag;
    void RefreshActive() const;
    void ForgetActive();  // this object and everything below it
    void Attach(std::unique_ptr<Component> component);
    void AttachUncreated(
        std::unique_ptr<Component> component);  // for copies: hooks run after the tree exists
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transformPtr->Children())
            child->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    Scene* owningScene;
    Transform* transformPtr = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::uint64_t serial;
    bool activeSelf = true;
    mutable bool activeKnown = false;
    mutable bool activeCached = true;
    bool admitted = false;  // in the scene's per-frame lists
    bool persistent = false;
    bool destroyed = false;
    float destroyDelay = -1;  // seconds left before a requested destroy, -1 when none
};

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace engine
