#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/manager/IObjectPoolAction.h"
#include "framework/manager/PoolQueue.h"
#include "framework/manager/Singleton.h"
#include "framework/tools/SafeRotation.h"

namespace QUARN::Manager {

// Reuses scene objects made from templates. A pooled object bears its template's exact name, which is its
// pool name. Given-back objects wait inactive under "[ObjectPool]/<pool name>"; the queues only refer to
// them, so one destroyed elsewhere leaves a dead entry that a take skips and drops.
class ObjectPool : public Singleton<ObjectPool> {
public:
    // An active object made from `go`, a returned one when there is one; null when making it fails (logged).
    engine::GameObject* Instantiate(const engine::GameObject& go);
    // The same, then placed in world space. A rotation of four zeros reads as no turn.
    engine::GameObject* Instantiate(const engine::GameObject& go, const glm::vec3& position,
                                    const glm::quat& rotation);
    // Takes an object for the template object that carries `com`, places it, runs Wake() when T implements
    // IObjectPoolAction, and returns its T; null when `com` is null or the take fails.
    template <class T>
    T* Instantiate(const T* com, const glm::vec3& position, const glm::quat& rotation) {
        if (!com) return nullptr;
        engine::GameObject* go = Instantiate(com->gameObject());
        if (!go) return nullptr;
        T* taken = go->GetComponent<T>();
        if (!taken) return nullptr;
        taken->transform().SetPosition(position);
        taken->transform().SetRotation(Util::Tools::SafeRotation(rotation));
        if (auto* action = dynamic_cast<Interface::IObjectPoolAction*>(taken)) action->Wake();
        return taken;
    }

    // Gives an object back: into the queue of its name up to the first "(", deactivated, under its holder.
    void Destory(engine::GameObject& go);
    // Runs Recycle() when T implements IObjectPoolAction, then gives back the component's object.
    template <class T>
    void Destory(T* com) {
        if (!com) return;
        if (auto* action = dynamic_cast<Interface::IObjectPoolAction*>(com)) action->Recycle();
        Destory(com->gameObject());
    }

    // Empties the queue of `name`, activating every object in it where it stands.
    // Throws std::out_of_range when `name` has no queue.
    void Reset(const std::string& name);
    // Destroys every queued object; the names and holder objects stay.
    void ClearAll();

    // The queued entries of `name` (dead ones included), 0 when it has no queue.
    [[nodiscard]] std::size_t QueueLength(const std::string& name) const;
    [[nodiscard]] bool HasQueue(const std::string& name) const { return PoolMap.contains(name); }

private:
    friend class Singleton<ObjectPool>;
    ObjectPool() = default;

    engine::GameObject& ExistPool();
    engine::GameObject& Holder(const std::string& poolName);

    std::map<std::string, PoolQueue<engine::Handle<engine::GameObject>>> PoolMap;
    engine::Handle<engine::GameObject> root;  // cached, so a give-back need not search the scene
};

}  // namespace QUARN::Manager
