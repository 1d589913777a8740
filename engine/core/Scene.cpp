#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

Scene::Scene(bool runsHooks_) : runsHooks(runsHooks_) {}

Scene::~Scene() {
    // Children before parents is not needed: transforms hold raw links only, and all go together.
    for (auto* list : {&pending, &objects})
        for (auto& o : *list)
            for (auto& c : o->components)
                if (runsHooks && c->created && !c->destroyed) {
                    c->destroyed = true;
                    c->OnDestroy();
                }
    pending.clear();
    objects.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    pending.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& go = *pending.back();
    if (parent) go.transform().SetParent(parent, false);
    return go;
}

void Scene::Created(Component& component) {
    if (!runsHooks || component.created) return;
    component.created = true;
    component.OnCreate();
}

struct Scene::CopyMap final : ReferenceVisitor {
    std::unordered_map<HandleBase, HandleBase> map;
    void Visit(HandleBase& handle) override {
        auto it = map.find(handle);
        if (it != map.end()) handle = it->second;
    }
};

GameObject& Scene::CopyTree(const GameObject& original, Transform* parent, CopyMap& map,
                            std::vector<Component*>& copies) {
    GameObject& copy = CreateObject(original.name);
    copy.tag = original.tag;
    copy.layer = original.layer;
    if (!original.ActiveSelf()) copy.SetActive(false);
    Transform& t = copy.transform();
    t.SetLocalPosition(original.transform().LocalPosition());
    t.SetLocalRotation(original.transform().LocalRotation());
    t.SetLocalScale(original.transform().LocalScale());
    if (parent) t.SetParent(parent, false);
    map.map[HandleBase(&original)] = HandleBase(&copy);
    map.map[HandleBase(&original.transform())] = HandleBase(&t);
    for (const auto& c : original.Components()) {
        if (c.get() == &original.transform() || c->IsDestroyed()) continue;
        std::unique_ptr<Component> clone = c->Clone();
        map.map[HandleBase(c.get())] = HandleBase(clone.get());
        copies.push_back(clone.get());
        copy.AttachUncreated(std::move(clone));
    }
    for (Transform* child : original.transform().Children())
        if (!child->gameObject().IsDestroyed()) CopyTree(child->gameObject(), &t, map, copies);
    return copy;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
    CopyMap map;
    std::vector<Component*> copies;
    GameObject& root = CopyTree(original, nullptr, map, copies);
    if (parent) {
        root.transform().SetParent(parent, false);
    } else {
        root.transform().SetPosition(original.transform().Position());
        root.transform().SetRotation(original.transform().Rotation());
    }
    for (Component* c : copies) c->VisitReferences(map);
    for (Component* c : copies) Created(*c);
    return root;
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
    if (object.destroyed) return;
    const float delay = std::max(0.0f, delaySeconds);
    if (object.destroyDelay < 0 || delay < object.destroyDelay) object.destroyDelay = delay;
    hasDoomedObjects = true;
}

void Scene::Destroy(Component& component) {
    if (&component == &component.gameObject().transform()) {
        Destroy(component.gameObject());
        return;
    }
    component.doomed = true;
    hasDoomedComponents = true;
}

void Scene::DestroyNow(GameObject& object) {
    if (object.destroyed) return;
    object.destroyed = true;
    hasDead = true;
    for (Transform* child : std::vector<Transform*>(object.transform().Children())) DestroyNow(child->gameObject());
    for (auto& c : object.components) {
        if (c->destroyed) continue;
        c->destroyed = true;
        if (runsHooks && c->created) c->OnDestroy();
    }
}

bool Scene::ApplyDestroys(float dt) {
    bool any = false;
    if (!hasDoomedObjects && !hasDoomedComponents) return false;
    hasDoomedObjects = false;
    for (auto* list : {&objects, &pending})
        for (std::size_t i = 0; i < list->size(); ++i) {
            GameObject& o = *(*list)[i];
            if (o.destroyed || o.destroyDelay < 0) continue;
            if (o.destroyDelay > 0) {
                o.destroyDelay -= dt;
                if (o.destroyDelay > 1e-6f) {
                    hasDoomedObjects = true;  // still waiting: look again next frame
                    continue;
                }
            }
            DestroyNow(o);
            any = true;
        }
    if (hasDoomedComponents) {
        hasDoomedComponents = false;
        for (auto* list : {&objects, &pending})
            for (std::size_t i = 0; i < list->size(); ++i)
                for (std::size_t k = 0; k < (*list)[i]->components.size(); ++k) {
                    Component& c = *(*list)[i]->components[k];
                    if (!c.doomed || c.destroyed) continue;
                    c.destroyed = true;
                    hasDead = true;
                    if (runsHooks && c.created) c.OnDestroy();
                    any = true;
                }
    }
    return any;
}

void Scene::Flush(float dt) {
    // Repeat until quiet: a destruction hook may destroy or create more.
    bool first = true;
    for (int round = 0; round < 64; ++round) {
        const bool destroyedAny = ApplyDestroys(first ? dt : 0.0f);
        first = false;
        const bool admitted = !pending.empty();
        for (auto& p : pending) objects.push_back(std::move(p));
        pending.clear();
        if (hasDead) {
            hasDead = false;
            RemoveDead();
        }
        if (!destroyedAny && !admitted) break;
    }
}

void Scene::RemoveDead() {
    // Unlink and delete what is dead, children with their parents.
    for (auto& o : objects) {
        if (!o->destroyed) {
            auto& cs = o->components;
            cs.erase(std::remove_if(cs.begin() + 1, cs.end(), [](const auto& c) { return c->destroyed; }), cs.end());
            continue;
        }
        Transform& t = o->transform();
        if (t.parent && !t.parent->gameObject().destroyed) {
            auto& siblings = t.parent->children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
        }
    }
    objects.erase(std::remove_if(objects.begin(), objects.end(), [](const auto& o) { return o->destroyed; }),
                  objects.end());
}

void Scene::LoadFresh() {
    for (auto* list : {&objects, &pending})
        for (std::size_t i = 0; i < list->size(); ++i) {
            GameObject& o = *(*list)[i];
            if (!o.transform().Parent() && !o.persistent) DestroyNow(o);
        }
    Flush(0);
}

void Scene::Clear() {
    for (auto* list : {&objects, &pending})
        for (std::size_t i = 0; i < list->size(); ++i) DestroyNow(*(*list)[i]);
    Flush(0);
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto* list : {&objects, &pending})
        for (const auto& o : *list)
            if (!o->destroyed && o->name == name && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto* list : {&objects, &pending})
        for (const auto& o : *list)
            if (!o->destroyed && o->tag == tag && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto* list : {&objects, &pending})
        for (const auto& o : *list)
            if (!o->destroyed && o->tag == tag && o->ActiveInHierarchy()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::Objects() const {
    std::vector<GameObject*> out;
    for (const auto* list : {&objects, &pending})
        for (const auto& o : *list)
            if (!o->destroyed) out.push_back(o.get());
    return out;
}

void Scene::RunStartHooks() {
    if (!runsHooks) return;
    // Objects made between frames join this frame.
    for (auto& p : pending) objects.push_back(std::move(p));
    pending.clear();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject& o = *objects[i];
        // Most objects are bare transforms (path points, holders): skip them before the hierarchy walk.
        if (o.components.size() == 1 || o.destroyed || !o.ActiveInHierarchy()) continue;
        for (std::size_t k = 0; k < o.components.size(); ++k) {
            Component& c = *o.components[k];
            if (c.started || !c.enabled || c.destroyed || c.doomed) continue;
            c.started = true;
            c.OnStart();
        }
    }
}

void Scene::RunUpdates(float dt) {
    if (!runsHooks) return;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject& o = *objects[i];
        if (o.components.size() == 1 || o.destroyed || !o.ActiveInHierarchy()) continue;
        for (std::size_t k = 0; k < o.components.size(); ++k) {
            Component& c = *o.components[k];
            if (!c.started || !c.enabled || c.destroyed) continue;
            c.OnUpdate(dt);
            if (o.destroyed) break;
            if (!o.ActiveInHierarchy()) break;
        }
    }
}

}  // namespace engine
