#include "framework/manager/ObjectPool.h"

#include <exception>

#include "engine/core/Context.h"
#include "framework/tools/ExceptionText.h"
#include "framework/tools/Extend.h"

namespace QUARN::Manager {
namespace {
using Util::Tools::Extend;

const char* const PoolRootName = "[ObjectPool]";

// Copies of a template whose engine added a bracketed suffix ("Pen (1)") go back to the template's queue.
std::string PoolName(const std::string& name) {
    const auto bracket = name.find('(');
    return bracket == std::string::npos ? name : name.substr(0, bracket);
}
}  // namespace

engine::GameObject* ObjectPool::Instantiate(const engine::GameObject& go) {
    const std::string& name = go.name;
    if (auto found = PoolMap.find(name); found != PoolMap.end()) {
        auto& queue = found->second;
        for (std::size_t visits = queue.size(); visits > 0; --visits) {
            engine::Handle<engine::GameObject> entry = queue.front();
            queue.pop_front();
            engine::GameObject* candidate = entry.Get();
            if (!candidate || candidate->IsDestroyed()) continue;  // destroyed elsewhere: drop it
            if (!candidate->ActiveSelf()) {
                candidate->SetActive(true);
                return candidate;
            }
            queue.push_back(entry);  // taken back into use behind our back: leave it
        }
    }
    try {
        engine::GameObject& copy = Extend::Instantiate(go);
        // The queue only held active objects, if any; the pool stops tracking them.
        PoolMap[name] = {};
        return &copy;
    } catch (const std::exception& error) {
        Extend::Error("CreateError[" + name + "] => " + Util::Tools::ExceptionText(error));
        return nullptr;
    }
}

engine::GameObject* ObjectPool::Instantiate(const engine::GameObject& go, const glm::vec3& position,
                                            const glm::quat& rotation) {
    engine::GameObject* taken = Instantiate(go);
    if (taken) {
        taken->transform().SetPosition(position);
        taken->transform().SetRotation(Util::Tools::SafeRotation(rotation));
    }
    return taken;
}

void ObjectPool::Destory(engine::GameObject& go) {
    const std::string poolName = PoolName(go.name);
    // No check for an object already queued: a second entry is passed over once the first is taken.
    PoolMap[poolName].push_back(engine::Handle<engine::GameObject>(&go));
    go.SetActive(false);
    go.transform().SetParent(&Holder(poolName).transform(), true);
}

void ObjectPool::Reset(const std::string& name) {
    auto& queue = PoolMap.at(name);
    for (const auto& entry : queue)
        if (engine::GameObject* go = entry.Get()) go->SetActive(true);
    queue.clear();
}

void ObjectPool::ClearAll() {
    for (auto& [name, queue] : PoolMap) {
        for (const auto& entry : queue)
            if (engine::GameObject* go = entry.Get()) Extend::Destory(*go);
        queue.clear();
    }
}

std::size_t ObjectPool::QueueLength(const std::string& name) const {
    const auto found = PoolMap.find(name);
    return found == PoolMap.end() ? 0 : found->second.size();
}

engine::GameObject& ObjectPool::ExistPool() {
    if (engine::GameObject* cached = root.Get(); cached && !cached->IsDestroyed()) return *cached;
    engine::Scene& scene = engine::Context::Current().scene;
    engine::GameObject* found = scene.Find(PoolRootName);
    if (!found) found = &Extend::DontDestory(scene.CreateObject(PoolRootName));
    root = found;
    return *found;
}

engine::GameObject& ObjectPool::Holder(const std::string& poolName) {
    engine::GameObject& poolRoot = ExistPool();
    // Compared child by child: a pool name may contain '/', which a path lookup would split.
    for (engine::Transform* child : poolRoot.transform().Children())
        if (!child->gameObject().IsDestroyed() && child->gameObject().name == poolName)
            return child->gameObject();
    engine::GameObject& holder = engine::Context::Current().scene.CreateObject(poolName);
    Extend::SetParent(holder, poolRoot.transform());
    return holder;
}

}  // namespace QUARN::Manager
