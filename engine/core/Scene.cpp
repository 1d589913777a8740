/*
 * Holds a scene's objects and takes their components through creation, start, update and
 * destruction. New objects wait in `pending` until Admit moves them to `objects` and enlists their
 * components for the start and update passes. Destroy only marks its target; Flush carries the
 * mark out, admits newcomers and then deletes the dead. In a frame RunStartHooks comes before
 * RunUpdates, which steps only started components and adds to the visit count the start pass
 * resets. The lists by type, by tag and for the two passes hold raw pointers, so they are purged
 * before anything is deleted.
 */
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
                if (runsHooks && c->created && !c->destroyed) c->Destroyed(true);
    // Nothing is freed until the loops above are through, so a destruction hook can still reach
    // the scene's other objects.
    pending.clear();
    objects.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    pending.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    // The object is on the heap behind a unique_ptr, so this reference outlives growth of
    // `pending` and the later move to `objects`.
    GameObject& go = *pending.back();
    if (parent) go.transform().SetParent(parent, false);
    return go;
}

// Comparing with the last item is enough, since it is the greatest while the list is sorted.
// Serial 7 after serial 5 leaves the flag alone; 5 after 7 clears it, and the next Sort puts
// things right.
void Scene::OrderedList::Add(Component* c) {
    if (!items.empty()) {
        const Component* last = items.back();
        if (last->gameObject().Serial() > c->gameObject().Serial() ||
            (last->owner == c->owner && last->attachSerial > c->attachSerial))
            sorted = false;
    }
    items.push_back(c);
}

void Scene::OrderedList::Sort() {
    if (sorted) return;
    std::sort(items.begin(), items.end(), [](const Component* a, const Component* b) {
        const auto sa = a->gameObject().Serial(), sb = b->gameObject().Serial();
        // Components of one object run in the order they were attached. Attach serials differ, so
        // the result does not depend on std::sort being stable.
        return sa != sb ? sa < sb : a->attachSerial < b->attachSerial;
    });
    sorted = true;
}

void Scene::Indexed(Component& component) {
    // Numbered before it joins a list, because Add and Sort compare by this number.
    component.attachSerial = nextAttach++;
    if (&component == &component.gameObject().transform()) return;
    if (const void* type = component.ExactType())
        byType[type].Add(&component);
    else
        ++unkeyedCount;
    Enlist(component);
}

// May be called again whenever a component could have become able to run: the two list flags
// prevent a second entry. A pass that drops a component clears its flag, so that it can be
// enlisted anew.
void Scene::Enlist(Component& c) {
    GameObject& o = *c.owner;
    if (!runsHooks || !o.admitted || c.destroyed || !c.enabled || &c == o.transformPtr) return;
    if (o.destroyed || !o.ActiveInHierarchy()) return;
    if (!c.started && !c.inStartList) {
        c.inStartList = true;
        unstarted.Add(&c);
    }
    if (!c.noUpdate && !c.inStepList) {
        c.inStepList = true;
        updating.Add(&c);
    }
}

void Scene::EnlistTree(GameObject& root) {
    if (!runsHooks || !root.ActiveInHierarchy()) return;
    // Starts at 1 because component 0 is the transform, which is not enlisted.
    for (std::size_t k = 1; k < root.components.size(); ++k) Enlist(*root.components[k]);
    for (Transform* child : root.transformPtr->Children()) EnlistTree(child->gameObject());
}

void Scene::Admit() {
    if (pending.empty()) return;
    for (auto& p : pending) {
        GameObject& o = *p;
        // Must come before Enlist, which turns away components of objects not yet admitted.
        o.admitted = true;
        if (runsHooks)
            for (std::size_t k = 1; k < o.components.size(); ++k) Enlist(*o.components[k]);
        objects.push_back(std::move(p));
    }
    pending.clear();
    HierarchyChanged();
}

// Returns the scene's own list, sorted on demand, not a copy: adding a component of this type or
// flushing changes it under the caller. Components destroyed but not yet removed may still be in
// it.
const std::vector<Component*>& Scene::ComponentsOfType(const void* typeKey) const {
    static const std::vector<Component*> none;
    auto it = byType.find(typeKey);
    if (it == byType.end()) return none;
    it->second.Sort();
    return it->second.items;
}

Scene::TagBucket* Scene::Bucket(std::string_view tag) const {
    for (TagBucket& b : tags)
        if (b.tag == tag) return &b;
    return nullptr;
}

// Expects `object.tag` to hold the new tag already. "Untagged" gets no bucket, which is why the
// tag searches scan all objects for it.
void Scene::Retagged(GameObject& object, const std::string& oldTag) {
    if (object.destroyed) return;
    if (TagBucket* old = Bucket(oldTag)) {
        auto& list = old->objects;
        list.erase(std::remove(list.begin(), list.end(), &object), list.end());
    }
    const std::string& tag = object.tag;
    if (tag == "Untagged") return;
    TagBucket* bucket = Bucket(tag);
    if (!bucket) bucket = &tags.emplace_back(TagBucket{tag, {}});
    auto& list = bucket->objects;
    // Keeps the bucket in serial order: an object with serial 5 goes between 2 and 9, however late
    // it got the tag.
    const auto at =
        std::upper_bound(list.begin(), list.end(), object.Serial(),
                         [](std::uint64_t serial, const GameObject* o) { return serial < o->Serial(); });
    list.insert(at, &object);
}

const std::vector<GameObject*>& Scene::ObjectsWithTag(std::string_view tag) const {
    static const std::vector<GameObject*> none;
    const TagBucket* bucket = Bucket(tag);
    return bucket ? bucket->objects : none;
}

void Scene::Created(Component& component) {
    if (!runsHooks || component.created) return;
    // Set before the hook, so a nested call returns at once and OnCreate runs no more than once.
    // Destruction hooks are also run only for components with this flag.
    component.created = true;
    component.OnCreate();
}

// Redirects handles from the copied tree to its copies. A handle to something outside the tree is
// not in the map and keeps its target.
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
        // The copy already has a transform of its own, filled in above.
        if (c.get() == &original.transform() || c->IsDestroyed()) continue;
        std::unique_ptr<Component> clone = c->Clone();
        map.map[HandleBase(c.get())] = HandleBase(clone.get());
        copies.push_back(clone.get());
        // Attached without its create hook: Instantiate runs the hooks once the whole tree is
        // there.
        copy.AttachUncreated(std::move(clone));
    }
    for (Transform* child : original.transform().Children())
        if (!child->gameObject().IsDestroyed()) CopyTree(child->gameObject(), &t, map, copies);
    return copy;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
    CopyMap map;
    std::vector<Component*> copies;
    // Copied without a parent first. If `parent` lies inside the original's tree, attaching the
    // copy earlier would let the walk over children find the copy itself.
    GameObject& root = CopyTree(original, nullptr, map, copies);
    if (parent) {
        root.transform().SetParent(parent, false);
    } else {
        // The copied local values were relative to the original's parent. With that parent at (10,
        // 0, 0), unrotated and unscaled, and a local position of (1, 0, 0), the copy has to move
        // to (11, 0, 0) to match. Scale stays the local one.
        root.transform().SetPosition(original.transform().Position());
        root.transform().SetRotation(original.transform().Rotation());
    }
    // All handles are redirected before the first create hook, so a hook sees the finished tree
    // and not parts of the original.
    for (Component* c : copies) c->VisitReferences(map);
    for (Component* c : copies) Created(*c);
    return root;
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
    if (object.destroyed) return;
    const float delay = std::max(0.0f, delaySeconds);
    // The earliest request wins: 5 seconds and then 2 gives 2, and a later 10 changes nothing. A
    // negative `destroyDelay` means that no destruction was asked for.
    if (object.destroyDelay < 0 || delay < object.destroyDelay) object.destroyDelay = delay;
    hasDoomedObjects = true;
}

void Scene::Destroy(Component& component) {
    // An object cannot exist without its transform, so destroying that destroys the object.
    if (&component == &component.gameObject().transform()) {
        Destroy(component.gameObject());
        return;
    }
    component.doomed = true;
    hasDoomedComponents = true;
}

void Scene::DestroyNow(GameObject& object) {
    if (object.destroyed) return;
    // Set first, so a hook that comes back to this object finds it done. This marks the tree and
    // runs its hooks, children before parents; RemoveDead frees the memory.
    object.destroyed = true;
    hasDead = true;
    // Walks a copy of the list, since hooks may change the children meanwhile.
    for (Transform* child : std::vector<Transform*>(object.transform().Children()))
        DestroyNow(child->gameObject());
    for (auto& c : object.components) {
        if (!c->destroyed) c->Destroyed(runsHooks && c->created);
    }
}

bool Scene::ApplyDestroys(float dt) {
    bool any = false;
    if (!hasDoomedObjects && !hasDoomedComponents) return false;
    // Cleared before the scan, so a Destroy called from a hook raises it again for the next round.
    hasDoomedObjects = false;
    for (auto* list : {&objects, &pending})
        for (std::size_t i = 0; i < list->size(); ++i) {
            // By index, because hooks may create objects and make the list grow.
            GameObject& o = *(*list)[i];
            if (o.destroyed || o.destroyDelay < 0) continue;
            if (o.destroyDelay > 0) {
                o.destroyDelay -= dt;
                // With a delay of 0.05 and steps of 0.02, 0.03 and then 0.01 are left, and the
                // third step destroys. The small tolerance keeps a rounding remainder from costing
                // another frame.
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
                    hasDead = true;
                    c.Destroyed(runsHooks && c.created);
                    any = true;
                }
    }
    return any;
}

void Scene::Flush(float dt) {
    // Repeat until quiet: a destruction hook may destroy or create more.
    bool first = true;
    // The limit ends a chain of hooks that keep creating or destroying; what is left over waits
    // for the next Flush.
    for (int round = 0; round < 64; ++round) {
        // Time counts in the first round only, or delays would run down faster in frames that need
        // several rounds.
        const bool destroyedAny = ApplyDestroys(first ? dt : 0.0f);
        first = false;
        const bool admitted = !pending.empty();
        // Before RemoveDead, which deletes from `objects` alone: an object that died while pending
        // has to be moved there first.
        Admit();
        if (hasDead) {
            hasDead = false;
            RemoveDead();
        }
        if (!destroyedAny && !admitted) break;
    }
}

void Scene::RemoveDead() {
    // The indexes first: they still point at what is about to go.
    const auto dead = [](const Component* c) { return c->destroyed; };
    for (auto& [type, list] : byType) list.RemoveIf(dead);
    unstarted.RemoveIf(dead);
    updating.RemoveIf(dead);
    for (TagBucket& b : tags)
        b.objects.erase(std::remove_if(b.objects.begin(), b.objects.end(),
                                       [](const GameObject* o) { return o->destroyed; }),
                        b.objects.end());
    // Counted down while the dead components still exist; the scan is skipped when there are none
    // without a type key.
    if (unkeyedCount > 0)
        for (const auto& o : objects)
            for (const auto& c : o->components)
                if (c->destroyed && !c->ExactType() && c.get() != o->transformPtr) --unkeyedCount;
    HierarchyChanged();
    // Unlink and delete what is dead, children with their parents.
    for (auto& o : objects) {
        if (!o->destroyed) {
            auto& cs = o->components;
            // The first element, the transform, stays as long as its object lives.
            cs.erase(std::remove_if(cs.begin() + 1, cs.end(), [](const auto& c) { return c->destroyed; }),
                     cs.end());
            continue;
        }
        Transform& t = o->transform();
        // Only a living parent needs its child list mended; a dead one is deleted along with it.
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
            // Roots decide for their whole tree: a persistent root keeps its children, and the
            // flag on a child has no effect here.
            if (!o.transform().Parent() && !o.persistent) DestroyNow(o);
        }
    Flush(0);
}

// Unlike LoadFresh, this takes persistent objects too. Children already destroyed with their
// parent are passed over by DestroyNow.
void Scene::Clear() {
    for (auto* list : {&objects, &pending})
        for (std::size_t i = 0; i < list->size(); ++i) DestroyNow(*(*list)[i]);
    Flush(0);
}

// Objects still pending are found as well, after the admitted ones; inactive and destroyed ones
// are not.
GameObject* Scene::Find(std::string_view name) const {
    for (const auto* list : {&objects, &pending})
        for (const auto& o : *list)
            if (!o->destroyed && o->name == name && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    if (tag != "Untagged") {
        for (GameObject* o : ObjectsWithTag(tag))
            if (!o->destroyed && o->ActiveInHierarchy()) return o;
        return nullptr;
    }
    for (const auto* list : {&objects, &pending})
        for (const auto& o : *list)
            if (!o->destroyed && o->tag == tag && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    if (tag != "Untagged") {
        for (GameObject* o : ObjectsWithTag(tag))
            if (!o->destroyed && o->ActiveInHierarchy()) out.push_back(o);
        return out;
    }
    for (const auto* list : {&objects, &pending})
        for (const auto& o : *list)
            if (!o->destroyed && o->tag == tag && o->ActiveInHierarchy()) out.push_back(o.get());
    return out;
}

// Inactive and pending objects are included, unlike in the searches above, which leave out
// inactive ones.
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
    Admit();
    unstarted.Sort();
    // Those that cannot start yet (disabled, inactive) leave the list until they can. By index: a start
    // hook may add components, which start in this same pass.
    stepVisits = 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < unstarted.items.size(); ++i) {
        Component& c = *unstarted.items[i];
        ++stepVisits;
        if (c.doomed && !c.destroyed) {
            // Live entries are moved forward in place. `kept` cannot pass `i`, so no unread entry
            // is overwritten: if only the third of three stays, it moves to index 0 and the list
            // shrinks to 1.
            unstarted.items[kept++] = &c;  // goes at the end of this frame
            continue;
        }
        if (c.started || c.destroyed || !c.enabled || c.owner->destroyed || !c.owner->ActiveInHierarchy()) {
            c.inStartList = false;
            continue;
        }
        c.inStartList = false;
        // Both flags are settled before the hook, so an Enlist called from within OnStart does not
        // queue the component again.
        c.started = true;
        c.OnStart();
    }
    unstarted.items.resize(kept);
}

void Scene::RunUpdates(float dt) {
    if (!runsHooks) return;
    updating.Sort();
    // What is no longer live leaves as it is passed; classes without a step are not offered one again.
    // By index: a step may add components (they step from the next frame, once started).
    std::size_t kept = 0;
    for (std::size_t i = 0; i < updating.items.size(); ++i) {
        Component& c = *updating.items[i];
        ++stepVisits;
        if (c.noUpdate || !c.enabled || c.destroyed || c.owner->destroyed || !c.owner->ActiveInHierarchy()) {
            c.inStepList = false;
            continue;
        }
        // Kept before its step runs: a component that disables itself in OnUpdate stays listed
        // until the next pass drops it.
        updating.items[kept++] = &c;
        // One that has not started yet keeps its place and is stepped once a start pass has
        // reached it.
        if (c.started) c.OnUpdate(dt);
    }
    updating.items.resize(kept);
}

}  // namespace engine
