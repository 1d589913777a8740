/*
 * Runs the frame of one game and tracks which context is current. Tick advances the clock first
 * and hands the resulting deltaTime to the scene, routines and systems; Pointer systems step
 * before the scene, the later phases after the routines. Removing a system during a tick only
 * nulls its entry in the shared list, and such entries are erased once the tick's work is done.
 */
#include "engine/core/Context.h"

#include <algorithm>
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
    systems.clear();
    services.clear();
    // Put back only now, so hooks and destructors run by the clears above still find this context
    // through Current(). Contexts nest, so the newest must be destroyed first.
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

void Context::Register(FramePhase phase, FrameSystem& system, std::unique_ptr<FrameSystem> owned) {
    // Removed entries hold null and never match, so a service taken out during a frame can be
    // added again in that same frame.
    if (std::any_of(systems.begin(), systems.end(),
                    [&](const SystemEntry& e) { return e.system == &system; }))
        throw std::logic_error("a frame system is added twice");
    systems.push_back(SystemEntry{phase, &system, std::move(owned)});
}

void Context::AddSystem(FramePhase phase, std::unique_ptr<FrameSystem> system) {
    if (!system) return;
    FrameSystem& ref = *system;
    Register(phase, ref, std::move(system));
}

void Context::RemoveSystem(FrameSystem& system) {
    for (SystemEntry& e : systems)
        if (e.system == &system) e.system = nullptr;
    if (!ticking) DropRemovedSystems();
}

void Context::DropRemovedSystems() {
    // Moved out first: a system's destructor may add or remove systems.
    std::vector<std::unique_ptr<FrameSystem>> gone;
    // A stepped service has no owned pointer here: its entry is erased below while the service
    // itself lives on.
    for (SystemEntry& e : systems)
        if (!e.system && e.owned) gone.push_back(std::move(e.owned));
    systems.erase(
        std::remove_if(systems.begin(), systems.end(), [](const SystemEntry& e) { return !e.system; }),
        systems.end());
}

std::size_t Context::SystemCount() const {
    return static_cast<std::size_t>(std::count_if(systems.begin(), systems.end(),
                                                  [](const SystemEntry& e) { return e.system != nullptr; }));
}

std::vector<const FrameSystem*> Context::SteppingOrder() const {
    std::vector<const FrameSystem*> order;
    // One pass per phase keeps the order of adding within it: added as Late L, Tweens A, Tweens B,
    // the result is A, B, L.
    for (int phase = static_cast<int>(FramePhase::Pointer); phase <= static_cast<int>(FramePhase::Late);
         ++phase)
        for (const SystemEntry& e : systems)
            if (e.system && static_cast<int>(e.phase) == phase) order.push_back(e.system);
    return order;
}

void Context::Tick(float realDt) {
    time.Advance(realDt);
    const float dt = time.deltaTime;
    ticking = true;
    // By index and phase by phase: a system added during the frame still runs in its phase this frame if
    // that phase is yet to come.
    auto run = [&](FramePhase first, FramePhase last) {
        for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase)
            for (std::size_t i = 0; i < systems.size(); ++i) {
                // The entry is looked up by index on each use, because a Step that adds a system
                // may reallocate the vector.
                if (static_cast<int>(systems[i].phase) != phase) continue;
                if (FrameSystem* system = systems[i].system) system->Step(dt);
            }
    };
    run(FramePhase::Pointer, FramePhase::Pointer);
    scene.RunStartHooks();
    scene.RunUpdates(dt);
    routines.Step(dt);
    run(FramePhase::Tweens, FramePhase::Late);
    scene.Flush(dt);
    input.EndFrame();
    ticking = false;
    if (std::any_of(systems.begin(), systems.end(), [](const SystemEntry& e) { return !e.system; }))
        DropRemovedSystems();
}

void Context::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Tick(dt);
}

}  // namespace engine
