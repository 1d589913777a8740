#pragma once
#include <memory>
#include <mutex>
#include <type_traits>

#include "engine/core/Context.h"

namespace QUARN::Manager {

// Base of a plain class with one instance, made on the first read of Instance().
// T declares a private parameterless constructor and befriends Singleton<T>; a T that anyone could
// construct is refused when the program is built.
// The instance belongs to the current engine context, so a fresh context starts without one.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    [[nodiscard]] static T& Instance() {
        static_assert(!std::is_default_constructible_v<T>, "No NonPublic constructor without 0 parameter");
        static_assert(
            requires { new T(); }, "No NonPublic constructor without 0 parameter");
        // Every read takes the lock, not only the first.
        const std::lock_guard<std::mutex> guard(locker);
        std::unique_ptr<T>& _instance = engine::Context::Current().Service<Slot>().instance;
        if (!_instance) _instance.reset(new T());
        return *_instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    struct Slot {
        std::unique_ptr<T> instance;
    };
    static inline std::mutex locker;
};

}  // namespace QUARN::Manager
