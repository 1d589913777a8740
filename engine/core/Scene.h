#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Owns its objects. New objects join the per-frame lists at the end of the frame, and destroying only
// marks; both are applied in Flush, so nothing iterates a list that changes under it.
class Scene {
public:
    // A scene that does not run hooks holds templates: its components are never created, started or stepped.
    explicit Scene(bool runsHooks = true);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] bool RunsHooks() const { return runsHooks; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    // A deep copy of a tree, from this or another scene, into this scene. Handles inside the copied tree
    // point to the copy's own parts; handles to anything outside stay. The copies' creation hooks run last.
    // Without a parent the copy is placed at the original's world placement at the top level.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

    // Applied at the end of the frame (after `delaySeconds` of scaled time when given).
    void Destroy(GameObject& object, float delaySeconds = 0);
    void Destroy(Component& component);

    // Destroys every top-level object that is not persistent (and its children), at once.
    void LoadFresh();
    // Destroys every object, persistent ones too, at once.
    void Clear();

    // First active object with this name / tag, in creation order.
    [[nodiscard]] GameObject* Find(std::string_view name) const;
    [[nodiscard]] GameObject* FindWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    [[nodiscard]] T* FindComponent() const {
        for (const auto& list : {&objects, &pending})
            for (const auto& o : *list)
                if (!o->destroyed && o->ActiveInHierarchy())
                    if (auto* c = o->template GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindComponents() const {
        std::vector<T*> out;
        for (const auto& list : {&objects, &pending})
            for (const auto& o : *list)
                if (!o->destroyed && o->ActiveInHierarchy())
                    for (T* c : o->template GetComponents<T>()) out.push_back(c);
        return out;
    }
    [[nodiscard]] std::vector<GameObject*> Objects() const;  // every live object, creation order

    // Frame steps.
    void RunStartHooks();
    void RunUpdates(float dt);
    void Flush(float dt);  // end of the frame: destroys due objects and components, admits new objects

    [[nodiscard]] std::size_t ObjectCount() const { return objects.size() + pending.size(); }

private:
    friend class GameObject;
    void Created(Component& component);
    struct CopyMap;
    GameObject& CopyTree(const GameObject& original, Transform* parent, CopyMap& map, std::vector<Component*>& copies);
    void DestroyNow(GameObject& object);
    bool ApplyDestroys(float dt);
    void RemoveDead();

    bool runsHooks;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<GameObject>> pending;
    bool hasDoomedComponents = false;
    bool hasDoomedObjects = false;
    bool hasDead = false;  // something was destroyed and awaits removal
};

}  // namespace engine
