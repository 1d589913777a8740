#include "engine/core/Context.h"

#include <stdexcept>

#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {
namespace {
Context* current = nullptr;
}

Context::Context() : prefs(std::make_unique<MemoryPreferenceStore>()), previous(current) {
    current = this;
    detail::Registry::MakeCurrent(&handles);
}

Context::~Context() {
    // Objects go before the services they may call in their destruction hooks.
    scene.Clear();
    templates.Clear();
    services.clear();
    current = previous;
    detail::Registry::MakeCurrent(previous ? &previous->handles : nullptr);
}

Context& Context::Current() {
    if (!current) throw std::logic_error("no engine context");
    return *current;
}

bool Context::HasCurrent() {
    return current != nullptr;
}

void Context::SetPrefs(std::unique_ptr<PreferenceStore> store) {
    prefs = std::move(store);
}

void Context::AddSystem(FramePhase phase, FrameSystem& system) {
    systems.emplace(static_cast<int>(phase), &system);
}

void Context::Tick(float realDt) {
    time.Advance(realDt);
    const float dt = time.deltaTime;
    // Looked up afresh per group: a system made during the frame (a service on first use) still runs in
    // its phase this frame if that phase is yet to come.
    int done = -1;
    auto runUntil = [&](FramePhase limit) {
        const auto end = systems.upper_bound(static_cast<int>(limit));
        for (auto it = systems.upper_bound(done); it != end; ++it) it->second->Step(dt);
        done = static_cast<int>(limit);
    };
    runUntil(FramePhase::Pointer);
    scene.RunStartHooks();
    scene.RunUpdates(dt);
    routines.Step(dt);
    runUntil(FramePhase::Late);
    scene.Flush(dt);
    input.EndFrame();
}

void Context::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Tick(dt);
}

}  // namespace engine
