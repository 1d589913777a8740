#pragma once
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class PreferenceStore;

// Where a frame system runs within a frame (see docs/ENGINE.md for the whole order).
enum class FramePhase { Pointer = 0, Tweens = 1, Painting = 2, Effects = 3, Late = 4 };

// A service that takes part in every frame.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Step(float dt) = 0;
};

// Everything one running game owns: its scene, templates, clock, input, random source, store and log.
// Creating one makes it current; the game's static accessors (singletons, cached cameras) reach the
// current context, so a test that makes a fresh context starts from nothing.
class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    [[nodiscard]] static Context& Current();
    [[nodiscard]] static bool HasCurrent();

    // First, so it outlasts everything that holds a slot in it.
    detail::Registry handles;
    Log log;
    Time time;
    Random random;
    Input input;
    Screen screen;
    RoutineScheduler routines{log};
    Scene scene{true};       // the live scene
    Scene templates{false};  // authored templates: copied from, never stepped

    [[nodiscard]] PreferenceStore& Prefs() { return *prefs; }
    void SetPrefs(std::unique_ptr<PreferenceStore> store);

    // One instance of T per context, made on first use.
    template <class T>
    T& Service() {
        auto it = services.find(typeid(T));
        if (it == services.end()) {
            auto holder = std::make_shared<T>();
            it = services.emplace(typeid(T), holder).first;
        }
        return *static_cast<T*>(it->second.get());
    }
    template <class T>
    [[nodiscard]] bool HasService() const {
        return services.count(typeid(T)) != 0;
    }

    // Systems are stepped in phase order, then in the order they were added.
    void AddSystem(FramePhase phase, FrameSystem& system);

    // One frame of `realDt` seconds: time, start hooks, per-frame steps, routines, systems, flush.
    void Tick(float realDt);
    // Fixed-step driver for tests and headless runs.
    void RunFrames(int frames, float dt = 1.0f / 60.0f);

private:
    std::unique_ptr<PreferenceStore> prefs;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
    std::multimap<int, FrameSystem*> systems;
    Context* previous;
};

}  // namespace engine
