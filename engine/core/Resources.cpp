/*
 * Looks resources up by string_view without building a string, which the map's transparent
 * comparison allows; a missing path gives null, and removing it does nothing.
 */
#include "engine/core/Resources.h"

#include "engine/core/Context.h"

namespace engine {

Resources& Resources::Current() {
    return Context::Current().Service<Resources>();
}

void Resources::Remove(std::string_view path) {
    if (auto it = entries.find(path); it != entries.end()) entries.erase(it);
}

const Resources::Entry* Resources::Find(std::string_view path) const {
    auto it = entries.find(path);
    return it == entries.end() ? nullptr : &it->second;
}

}  // namespace engine
