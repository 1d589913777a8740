#include "engine/core/Object.h"

#include "engine/core/Context.h"

namespace engine {
namespace detail {
namespace {
std::uint32_t registriesMade = 0;
}

// 4096 ranges of a million generations each: a slot would have to die a million times to reach the next.
Registry::Registry() : firstGeneration(((registriesMade++ & 0xfffu) << 20) | 1u), slots{Slot{}} {}

Registry& Registry::Get() {
    if (!current) return Context::Current().handles;  // throws: objects belong to a context
    return *current;
}

std::uint32_t Registry::Add(Object* object) {
    if (!freeList.empty()) {
        const std::uint32_t index = freeList.back();
        freeList.pop_back();
        slots[index].object = object;
        return index;
    }
    slots.push_back(Slot{object, firstGeneration});
    return static_cast<std::uint32_t>(slots.size() - 1);
}

void Registry::Remove(std::uint32_t index) {
    slots[index].object = nullptr;
    ++slots[index].generation;
    freeList.push_back(index);
}
}  // namespace detail

// Made outside any context (a bare value in a test, say), an object has no slot: handles to it read empty.
Object::Object() : registry(detail::Registry::Current()), slot(registry ? registry->Add(this) : 0) {}
Object::Object(const Object&) : Object() {}
Object::~Object() {
    if (registry) registry->Remove(slot);
}

}  // namespace engine
