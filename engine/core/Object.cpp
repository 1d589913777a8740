#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace detail {
namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
struct RegistryData {
    std::vector<Slot> slots{Slot{}};  // slot 0 is the null handle
    std::vector<std::uint32_t> freeList;
};
RegistryData& Data() {
    static RegistryData data;
    return data;
}
}  // namespace

Registry& Registry::Get() {
    static Registry registry;
    return registry;
}

std::uint32_t Registry::Add(Object* object) {
    auto& d = Data();
    if (!d.freeList.empty()) {
        const std::uint32_t index = d.freeList.back();
        d.freeList.pop_back();
        d.slots[index].object = object;
        return index;
    }
    d.slots.push_back(Slot{object, 1});
    return static_cast<std::uint32_t>(d.slots.size() - 1);
}

void Registry::Remove(std::uint32_t index) {
    auto& d = Data();
    d.slots[index].object = nullptr;
    ++d.slots[index].generation;
    d.freeList.push_back(index);
}

Object* Registry::Resolve(std::uint32_t index, std::uint32_t generation) const {
    const auto& d = Data();
    if (index == 0 || index >= d.slots.size()) return nullptr;
    const Slot& s = d.slots[index];
    return s.generation == generation ? s.object : nullptr;
}

std::uint32_t Registry::Generation(std::uint32_t index) const { return Data().slots[index].generation; }
}  // namespace detail

Object::Object() : slot(detail::Registry::Get().Add(this)) {}
Object::Object(const Object&) : slot(detail::Registry::Get().Add(this)) {}
Object::~Object() { detail::Registry::Get().Remove(slot); }

std::uint32_t Object::SlotGeneration() const { return detail::Registry::Get().Generation(slot); }

}  // namespace engine
