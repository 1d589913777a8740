#pragma once
#include <cstdint>

namespace engine {

class Object;

namespace detail {
// Every live scene object and component has a slot here. A slot's generation grows when its owner dies,
// so a handle that remembers (index, generation) can tell that its target is gone.
class Registry {
public:
    static Registry& Get();
    std::uint32_t Add(Object* object);
    void Remove(std::uint32_t index);
    [[nodiscard]] Object* Resolve(std::uint32_t index, std::uint32_t generation) const;
    [[nodiscard]] std::uint32_t Generation(std::uint32_t index) const;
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
    [[nodiscard]] std::uint32_t SlotGeneration() const;

private:
    std::uint32_t slot;
};

}  // namespace engine
