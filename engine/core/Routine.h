/*
 * Lets game code pause for a frame or for a time by being written as a coroutine. NextFrame and
 * WaitSeconds only record the wait in the promise and suspend; RoutineScheduler::Step reads it
 * there and decides whether to resume. A Routine owns its coroutine frame until Start takes it
 * through Release; from then on the scheduler must destroy it. RoutineHandle is only an id for
 * stopping a routine or asking about it.
 */
#pragma once
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {

class Component;
class GameObject;
class Log;

// A frame-stepped routine: a C++20 coroutine that waits with `co_await NextFrame{}` or
// `co_await WaitSeconds{s}` (scaled game time). It runs at once up to its first wait when started.
class Routine {
public:
    struct promise_type {
        enum class Wait { None, Frame, Seconds };
        Wait wait = Wait::None;
        float remaining = 0;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame alive, so the scheduler can still read
        // error and done() before destroying it.
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

private:
    Handle handle;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Frame;
    }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Seconds;
        // With 0.05 seconds and steps of 0.02, remaining goes to 0.03, 0.01, then below zero, so
        // the third step resumes. Zero seconds still waits for the next step.
        h.promise().remaining = seconds;
    }
    void await_resume() const noexcept {}
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id_) : id(id_) {}
    [[nodiscard]] std::uint64_t Id() const { return id; }
    // True for any id Start gave out, even when the routine has already ended; IsRunning answers
    // that.
    explicit operator bool() const { return id != 0; }

private:
    std::uint64_t id = 0;
};

// Steps every running routine once per frame, after the per-frame steps.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Log& log) : log(&log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    void StopUnder(const GameObject& root);  // every routine owned by a component in this subtree
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] std::size_t Count() const;

    void Step(float dt);

private:
    // Copying an entry copies the coroutine handle, not the frame, so the frame must be destroyed
    // through one copy only.
    struct Entry {
        std::uint64_t id;
        engine::Handle<Component> owner;
        Routine::Handle coroutine;
        bool dead = false;
    };
    bool Resume(Entry& entry);  // false when the routine has ended
    void Compact();

    Log* log;
    std::vector<Entry> entries;
    // Starts at 1 because 0 marks an empty RoutineHandle.
    std::uint64_t nextId = 1;
    // While set, the stop methods only mark entries dead, because Step is walking the list by
    // index; Compact removes them afterwards.
    bool stepping = false;
};

}  // namespace engine
