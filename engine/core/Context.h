#pragma once
#include <memory>
#include <type_traits>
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

// Something that takes part in every frame, once it is added (AddSystem, StepService). Using a service
// never adds it: the order of the frame is the assembly's table, not the order of first use.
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
        if (it == services.end()) it = services.emplace(typeid(T), std::make_shared<T>()).first;
        return *static_cast<T*>(it->second.get());
    }
    template <class T>
    [[nodiscard]] bool HasService() const {
        return services.count(typeid(T)) != 0;
    }

    // Systems are stepped in phase order, then in the order they were added. The context owns what it is
    // given; a system removed during a frame is no longer stepped and goes at the end of that frame.
    template <class T, class... Args>
    T& AddSystem(FramePhase phase, Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        Register(phase, ref, std::move(system));
        return ref;
    }
    void AddSystem(FramePhase phase, std::unique_ptr<FrameSystem> system);
    // Steps the service T (made now if nobody used it yet) in `phase` from now on; the service stays the
    // context's. A service is added once: a second time is a logic error.
    template <class T>
    T& StepService(FramePhase phase) {
        static_assert(std::is_base_of_v<FrameSystem, T>, "only a frame system can be stepped");
        T& service = Service<T>();
        Register(phase, service, nullptr);
        return service;
    }
    // Stops stepping `system`; one the context owns is destroyed (at once between frames).
    void RemoveSystem(FrameSystem& system);
    [[nodiscard]] std::size_t SystemCount() const;
    // The systems in the order a frame steps them.
    [[nodiscard]] std::vector<const FrameSystem*> SteppingOrder() const;

    // One frame of `realDt` seconds: time, start hooks, per-frame steps, routines, systems, flush.
    void Tick(float realDt);
    // Fixed-step driver for tests and headless runs.
    void RunFrames(int frames, float dt = 1.0f / 60.0f);

private:
    std::unique_ptr<PreferenceStore> prefs;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
    struct SystemEntry {
        FramePhase phase;
        FrameSystem* system;                 // null once removed
        std::unique_ptr<FrameSystem> owned;  // what AddSystem was given; services own theirs
    };
    void Register(FramePhase phase, FrameSystem& system, std::unique_ptr<FrameSystem> owned);
    void DropRemovedSystems();
    std::vector<SystemEntry> systems;
    bool ticking = false;
    Context* previous;
};

}  // namespace engine
