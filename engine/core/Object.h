#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Object;

namespace detail {
// Every live scene object and component has a slot in its context's registry. A slot's generation grows
// when its owner dies, so a handle that remembers (index, generation) can tell that its target is gone.
// Each registry starts its generations in a range of its own, so a handle read in another context than
// its target's finds nothing rather than a stranger.
class Registry {
public:
    Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // The current context's registry. Throws std::logic_error when there is no context.
    static Registry& Get();
    // The same, or null without a context: a handle then reads as empty.
    [[nodiscard]] static Registry* Current() { return current; }
    static void MakeCurrent(Registry* registry) { current = registry; }
    std::uint32_t Add(Object* object);
    void Remove(std::uint32_t index);
    [[nodiscard]] Object* Resolve(std::uint32_t index, std::uint32_t generation) const {
        if (index == 0 || index >= slots.size()) return nullptr;
        const Slot& s = slots[index];
        return s.generation == generation ? s.object : nullptr;
    }
    [[nodiscard]] std::uint32_t Generation(std::uint32_t index) const { return slots[index].generation; }
    [[nodiscard]] std::size_t LiveCount() const { return slots.size() - 1 - freeList.size(); }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    static inline Registry* current = nullptr;
    std::uint32_t firstGeneration;
    std::vector<Slot> slots;  // slot 0 is the null handle
    std::vector<std::uint32_t> freeList;
};
}  // namespace detail

// Base of everything a handle can point at.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }  // identity is never copied
    virtual ~Object();

    [[nodiscard]] std::uint32_t SlotIndex() const { return slot; }
    [[nodiscard]] std::uint32_t SlotGeneration() const { return registry ? registry->Generation(slot) : 0; }

private:
    detail::Registry* registry;  // the context's it was made in; null outside any context
    std::uint32_t slot;
};

}  // namespace engine
