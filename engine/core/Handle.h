/*
 * Refers to an object by slot index and generation, and looks it up in the current context's
 * registry on each use instead of keeping a pointer. The typed Handle adds no data, only
 * constructors, access as T and comparisons that resolve first. Index 0 is the empty handle.
 */
#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"

namespace engine {

// A weak reference to an object or component: reads as empty once its target is destroyed.
class HandleBase {
public:
    HandleBase() = default;
    explicit HandleBase(const Object* object)
        : index(object ? object->SlotIndex() : 0), generation(object ? object->SlotGeneration() : 0) {}

    [[nodiscard]] Object* Resolve() const {
        const detail::Registry* registry = detail::Registry::Current();
        return registry ? registry->Resolve(index, generation) : nullptr;
    }
    [[nodiscard]] bool Alive() const { return Resolve() != nullptr; }
    void Reset() { index = generation = 0; }
    void Retarget(const Object* object) { *this = HandleBase(object); }

    // Compares the stored numbers, not the targets, so a handle whose target has died still
    // differs from an empty one.
    friend bool operator==(const HandleBase& a, const HandleBase& b) {
        return a.index == b.index && a.generation == b.generation;
    }

    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

template <class T>
class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : HandleBase(target) {}
    Handle(T& target) : HandleBase(&target) {}

    // The cast is unchecked: the object in the slot must really be a T.
    [[nodiscard]] T* Get() const { return static_cast<T*>(Resolve()); }
    // Neither this nor the dereference tests for null, so check the handle first when the target
    // may be gone.
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }
};

}  // namespace engine

template <>
struct std::hash<engine::HandleBase> {
    std::size_t operator()(const engine::HandleBase& h) const noexcept {
        // Built in 64 bits: size_t has only 32 in the web build.
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(h.index) << 32) ^ h.generation);
    }
};
