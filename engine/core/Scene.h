#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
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

    // First active object with this name / tag, in creation order. Tags are indexed; names are not.
    [[nodiscard]] GameObject* Find(std::string_view name) const;
    [[nodiscard]] GameObject* FindWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // Every live object bearing `tag`, active or not, in creation order; no copy is made. Empty for
    // "Untagged", which is not indexed.
    [[nodiscard]] const std::vector<GameObject*>& ObjectsWithTag(std::string_view tag) const;

    template <class T>
    [[nodiscard]] T* FindComponent() const {
        if constexpr (std::is_final_v<T>) {
            const auto& list = ComponentsOfType(TypeKeyOf<T>());
            for (std::size_t i = 0; i < list.size(); ++i)
                if (!list[i]->destroyed && list[i]->gameObject().ActiveInHierarchy())
                    return static_cast<T*>(list[i]);
            return FindUnkeyed<T>();
        } else {
            for (const auto& list : {&objects, &pending})
                for (const auto& o : *list)
                    if (!o->destroyed && o->ActiveInHierarchy())
                        if (auto* c = o->template GetComponent<T>()) return c;
            return nullptr;
        }
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindComponents() const {
        std::vector<T*> out;
        if constexpr (std::is_final_v<T>) {
            const auto& list = ComponentsOfType(TypeKeyOf<T>());
            for (std::size_t i = 0; i < list.size(); ++i)
                if (!list[i]->destroyed && list[i]->gameObject().ActiveInHierarchy())
                    out.push_back(static_cast<T*>(list[i]));
            if (unkeyedCount == 0) return out;
            out.clear();
        }
        for (const auto& list : {&objects, &pending})
            for (const auto& o : *list)
                if (!o->destroyed && o->ActiveInHierarchy())
                    for (T* c : o->template GetComponents<T>()) out.push_back(c);
        return out;
    }
    // Calls `f(T&)` for every T (a final class) that is enabled, not destroyed and on an active object, in
    // creation order. Reads the type index: no walk over the scene, no copy.
    template <class T, class F>
    void ForEachActive(F&& f) const {
        static_assert(std::is_final_v<T>, "the type index holds exact classes");
        const auto& list = ComponentsOfType(TypeKeyOf<T>());
        for (std::size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i];  // by index: `f` may add more of them
            if (c->enabled && !c->destroyed && c->gameObject().ActiveInHierarchy()) f(*static_cast<T*>(c));
        }
    }
    // The components whose class has this key, live or destroyed this frame, in creation order.
    [[nodiscard]] const std::vector<Component*>& ComponentsOfType(const void* typeKey) const;

    [[nodiscard]] std::vector<GameObject*> Objects() const;  // every live object, creation order

    // Grows whenever an object's activity or parent changes, or objects join or leave: what is cached
    // about the hierarchy is stale once it moved.
    [[nodiscard]] std::uint64_t HierarchyRevision() const { return hierarchyRevision; }

    // Frame steps.
    void RunStartHooks();
    void RunUpdates(float dt);
    void Flush(float dt);  // end of the frame: destroys due objects and components, admits new objects

    [[nodiscard]] std::size_t ObjectCount() const { return objects.size() + pending.size(); }
    // Entries the last frame's start and step passes looked at: the live components, and those that went
    // inactive or disabled since the frame before.
    [[nodiscard]] std::size_t StepVisits() const { return stepVisits; }

private:
    friend class Component;
    friend class GameObject;
    friend class ObjectTag;
    friend class Transform;
    // Sorted by (object, attach order) when entries came out of order.
    struct OrderedList {
        std::vector<Component*> items;
        bool sorted = true;
        void Add(Component* c);
        void Sort();
        template <class Dead>
        void RemoveIf(Dead dead) {
            items.erase(std::remove_if(items.begin(), items.end(), dead), items.end());
        }
    };
    struct TagBucket {
        std::string tag;
        std::vector<GameObject*> objects;
    };
    template <class T>
    [[nodiscard]] T* FindUnkeyed() const {
        if (unkeyedCount == 0) return nullptr;
        for (const auto& list : {&objects, &pending})
            for (const auto& o : *list)
                if (!o->destroyed && o->ActiveInHierarchy())
                    if (auto* c = o->template GetComponent<T>()) return c;
        return nullptr;
    }
    void Created(Component& component);
    void Indexed(Component& component);  // a component was attached
    void Admit();                        // pending objects join the per-frame lists
    // The per-frame lists hold only live components (enabled, on an active admitted object); one that
    // may have become live joins them here, one that stopped being live leaves in the next pass.
    void Enlist(Component& component);
    void EnlistTree(GameObject& root);  // `root` became active in the hierarchy
    void Retagged(GameObject& object, const std::string& oldTag);
    void HierarchyChanged() { ++hierarchyRevision; }
    [[nodiscard]] TagBucket* Bucket(std::string_view tag) const;
    struct CopyMap;
    GameObject& CopyTree(const GameObject& original, Transform* parent, CopyMap& map,
                         std::vector<Component*>& copies);
    void DestroyNow(GameObject& object);
    bool ApplyDestroys(float dt);
    void RemoveDead();

    bool runsHooks;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<GameObject>> pending;
    bool hasDoomedComponents = false;
    bool hasDoomedObjects = false;
    bool hasDead = false;  // something was destroyed and awaits removal

    // Indexes, kept as objects and components come and go.
    mutable std::unordered_map<const void*, OrderedList> byType;
    std::size_t unkeyedCount = 0;  // components whose class has no type key
    OrderedList unstarted;         // admitted components not yet started
    OrderedList updating;          // admitted components that may have a per-frame step
    mutable std::vector<TagBucket> tags;
    std::uint64_t hierarchyRevision = 1;
    std::uint64_t nextAttach = 1;
    std::size_t stepVisits = 0;
};

}  // namespace engine
