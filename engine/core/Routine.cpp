#include "engine/core/Routine.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries)
        if (e.coroutine) e.coroutine.destroy();
}

bool RoutineScheduler::Resume(Entry& entry) {
    Routine::Handle h = entry.coroutine;
    h.promise().wait = Routine::promise_type::Wait::None;
    h.resume();
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& e) {
            log->Error(std::string("routine failed: ") + e.what());
        } catch (...) {
            log->Error("routine failed");
        }
        return false;
    }
    return !h.done();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    // A routine cannot run on an inactive object: it would be stopped at once anyway.
    if (!owner.gameObject().ActiveInHierarchy() || owner.gameObject().IsDestroyed()) {
        log->Warn("routine not started: its object '" + owner.gameObject().name + "' is inactive");
        h.destroy();
        return {};
    }
    const std::uint64_t id = nextId++;
    Entry entry{id, engine::Handle<Component>(&owner), h};
    if (!Resume(entry)) {
        // A routine can end before its first wait; its frame goes at once unless we are inside Step.
        h.destroy();
        return RoutineHandle(id);
    }
    entries.push_back(entry);
    return RoutineHandle(id);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries)
        if (e.id == handle.Id()) e.dead = true;
    if (!stepping) Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& e : entries)
        if (e.owner.Get() == &owner) e.dead = true;
    if (!stepping) Compact();
}

void RoutineScheduler::StopUnder(const GameObject& root) {
    for (auto& e : entries) {
        Component* owner = e.owner.Get();
        if (!owner || owner->transform().IsChildOf(root.transform())) e.dead = true;
    }
    if (!stepping) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& e : entries)
        if (e.id == handle.Id()) return !e.dead;
    return false;
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.dead; }));
}

void RoutineScheduler::Step(float dt) {
    stepping = true;
    const std::size_t n = entries.size();  // routines started during this step wait for the next frame
    for (std::size_t i = 0; i < n; ++i) {
        if (entries[i].dead) continue;
        Component* owner = entries[i].owner.Get();
        if (!owner || owner->IsDestroyed() || owner->gameObject().IsDestroyed() ||
            !owner->gameObject().ActiveInHierarchy()) {
            entries[i].dead = true;
            continue;
        }
        auto& promise = entries[i].coroutine.promise();
        if (promise.wait == Routine::promise_type::Wait::Seconds) {
            promise.remaining -= dt;
            if (promise.remaining > 1e-5f) continue;
        }
        Entry copy = entries[i];  // Resume may start routines and grow the list
        if (!Resume(copy)) entries[i].dead = true;
    }
    stepping = false;
    Compact();
}

void RoutineScheduler::Compact() {
    // Keeps the order without the scratch buffer a stable partition would allocate. A frame is released
    // once: destroying it may run code that stops routines and compacts again.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].dead && entries[i].coroutine) std::exchange(entries[i].coroutine, {}).destroy();
    std::erase_if(entries, [](const Entry& e) { return e.dead; });
}

}  // namespace engine
